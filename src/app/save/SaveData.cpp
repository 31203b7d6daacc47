/*
 * Holds the record of one save: single values in a keyed store, stage results in a vector for each
 * mode, and a bounded list of credited purchases. Wallet, unlocks and achievement counters go
 * through getAppData and setAppData, which convert to and from hundredths. The setters for stage
 * values go through setResultField, so that the range checks sit in result and setResult alone. A
 * flag reads as true only if its stored number is exactly 1.
 */
#include "app/save/SaveData.h"

#include <algorithm>

#include "app/save/SaveInfoData.h"
#include "app/save/SaveKeys.h"
#include "kit/codec/UVarEncrypt.h"

namespace orb {
namespace {

// Whole amounts; the store holds them in hundredths, so 100 gold is kept as 10000.
constexpr std::pair<WalletSlot, int> kStartingWallet[] = {
    {WalletSlot::Gold, 100},    {WalletSlot::Hand, 3},      {WalletSlot::Touch, 3}, {WalletSlot::Rainbow, 3},
    {WalletSlot::NextShow, 10}, {WalletSlot::AutoPlay, 10}, {WalletSlot::Color, 3},
};

constexpr int kOnlineStages = 1;
constexpr int kArcadeSlots = 3;

// Each mode has the single level 0. The callers rely on this test before they use `mode` as an
// index.
bool isLevel(int mode, int level) {
    return mode >= 0 && mode < SaveData::kModeCount && level == 0;
}

}  // namespace

SaveData::SaveData(StageCounts& counts) : m_counts(counts), m_store(std::make_unique<UVarEncrypt>()) {}

SaveData::~SaveData() = default;

void SaveData::setStartingValues() {
    for (const auto& [slot, amount] : kStartingWallet) setAmount(slot, amount);
    // Opens the first stage of every mode: the last argument lands in StageResult::open, so 1
    // means open, whatever the setter's name suggests.
    for (int mode = 0; mode < kModeCount; ++mode) setSingleStageLocked(mode, 0, 0, 1);
}

int SaveData::amount(WalletSlot slot) const {
    // The cast cuts off a fraction: a stored 250 is 2.5 and comes out as 2.
    return static_cast<int>(getAppData(AppDataGroup::Wallet, static_cast<int>(slot)));
}

void SaveData::setAmount(WalletSlot slot, std::int64_t amount) {
    setAppData(AppDataGroup::Wallet, static_cast<int>(slot), static_cast<double>(amount));
}

void SaveData::addAmount(WalletSlot slot, std::int64_t change) {
    // Starts from the whole amount, so a stored fraction is lost here. The sum is limited only by
    // toStoredAppData, at kMaxAmount either side of zero; a change larger than the balance makes
    // it negative.
    setAppData(AppDataGroup::Wallet, static_cast<int>(slot), amount(slot) + static_cast<double>(change));
}

bool SaveData::isUnlocked(UnlockSlot item) const {
    // The comparison is exact, because `true` is stored as 100 and 100 / 100 gives 1 without
    // rounding.
    return getAppData(AppDataGroup::ItemUnlock, static_cast<int>(item)) == 1;
}

void SaveData::setUnlocked(UnlockSlot item, bool unlocked) {
    setAppData(AppDataGroup::ItemUnlock, static_cast<int>(item), unlocked);
}

int SaveData::counter(AchievementCounter counter) const {
    return static_cast<int>(getAppData(AppDataGroup::Achievement, static_cast<int>(counter)));
}

bool SaveData::raiseCounter(AchievementCounter which) {
    const int count = counter(which);
    // At the limit the counter stays put and the caller gets false; the step from 32766 to 32767
    // still succeeds.
    if (count >= kMaxAchievementCount) return false;
    setAppData(AppDataGroup::Achievement, static_cast<int>(which), count + 1);
    return true;
}

double SaveData::getAppData(AppDataGroup group, int slot) const {
    return fromStoredAppData(m_store->GetVarInt32(save_key::appData(static_cast<int>(group), slot)));
}

void SaveData::setAppData(AppDataGroup group, int slot, double value) {
    m_store->SetVarInt32(save_key::appData(static_cast<int>(group), slot), toStoredAppData(value));
}

int SaveData::getQuestIndex(int mode, int level) const {
    return m_store->GetVarInt32(save_key::questIndex(mode, level));
}

void SaveData::setQuestIndex(int mode, int level, int value) {
    m_store->SetVarInt32(save_key::questIndex(mode, level), value);
}

int SaveData::stageCount(int mode, int level) const {
    if (!isLevel(mode, level)) return 0;
    // Indexed by mode, so kModeCount must not exceed the three entries. The first is read afresh
    // on each call and follows the number of open stages; the others are fixed.
    return std::array{m_counts.m_openStageCount, kOnlineStages, kArcadeSlots}[mode];
}

StageResult SaveData::result(int mode, int level, int stage) const {
    // The vector reaches only as far as the highest stage ever written. Anything beyond it, or out
    // of range, reads as a default result.
    if (!isLevel(mode, level) || stage < 0 || stage >= std::ssize(m_results[mode])) return {};
    return m_results[mode][stage];
}

void SaveData::setResult(int mode, int level, int stage, const StageResult& result) {
    // Writes out of range are dropped silently. The upper limit also keeps a wild stage number
    // from growing the vector without bound.
    if (!isLevel(mode, level) || stage < 0 || stage >= kMaxStageCount) return;
    std::vector<StageResult>& results = m_results[mode];
    // Writing stage 4 into an empty vector makes five entries, of which 0 to 3 hold defaults.
    if (stage >= std::ssize(results)) results.resize(stage + 1);
    results[stage] = result;
}

// Reads the whole result, changes one field and writes it back, so the other fields survive. It
// needs no range check: for a bad position result gives defaults and setResult discards them.
template <typename T>
void SaveData::setResultField(int mode, int level, int stage, T StageResult::*field, T value) {
    StageResult changed = result(mode, level, stage);
    changed.*field = value;
    setResult(mode, level, stage, changed);
}

void SaveData::setSingleStageStarPoint(int mode, int level, int stage, int stars) {
    setResultField(mode, level, stage, &StageResult::stars, stars);
}

void SaveData::setSingleStageScore(int mode, int level, int stage, std::int64_t score) {
    setResultField(mode, level, stage, &StageResult::score, score);
}

void SaveData::setSingleStageLocked(int mode, int level, int stage, int open) {
    setResultField(mode, level, stage, &StageResult::open, open);
}

void SaveData::setSingleStagePlayCnt(int mode, int level, int stage, int count) {
    setResultField(mode, level, stage, &StageResult::playCount, count);
}

void SaveData::setSingleStageCleared(int mode, int level, int stage, int cleared) {
    setResultField(mode, level, stage, &StageResult::cleared, cleared);
}

template <typename T>
std::int64_t SaveData::total(int mode, int level, T StageResult::*field) const {
    // Unsigned, so that absurd scores in a record from outside wrap instead of overflowing.
    std::uint64_t sum = 0;
    // The number of stages is the bound, not the vector's length: results past the last counted
    // stage are left out, and stages never written add their defaults.
    const int count = stageCount(mode, level);
    // A negative value still subtracts, since it wraps on the way in and back on the way out: 5
    // and -1 give 4.
    for (int stage = 0; stage < count; ++stage) sum += result(mode, level, stage).*field;
    return static_cast<std::int64_t>(sum);
}

std::int64_t SaveData::getSingleStageScoreLevelTotalPoint(int mode, int level) const {
    return total(mode, level, &StageResult::score);
}

int SaveData::getSingleStageStarLevelTotalPoint(int mode, int level) const {
    return static_cast<int>(total(mode, level, &StageResult::stars));
}

int SaveData::getSingleStageClearedLevelTotal(int mode, int level) const {
    return static_cast<int>(total(mode, level, &StageResult::cleared));
}

std::string SaveData::getSaveName() const {
    // Until a name has been set, the local user's name stands in.
    return m_store->GetVarString(save_key::kName, kLocalUserName);
}

void SaveData::setSaveName(std::string_view name) {
    m_store->SetVarString(save_key::kName, name);
}

bool SaveData::getSaveSvrNameOn() const {
    return m_store->GetVarInt32(save_key::kNameBound) == 1;
}

void SaveData::setSaveSvrNameOn(bool on) {
    m_store->SetVarInt32(save_key::kNameBound, on);
}

std::int64_t SaveData::getSaveIdx() const {
    return m_store->GetVarInt64(save_key::kSaveCounter);
}

void SaveData::setSaveIdx(std::int64_t counter) {
    m_store->SetVarInt64(save_key::kSaveCounter, counter);
}

int SaveData::getFileVersion() const {
    return m_store->GetVarInt32(save_key::kFileVersion);
}

void SaveData::setFileVersion(int version) {
    m_store->SetVarInt32(save_key::kFileVersion, version);
}

int SaveData::getWin() const {
    return m_store->GetVarInt32(save_key::kWins);
}

void SaveData::setWin(int count) {
    m_store->SetVarInt32(save_key::kWins, count);
}

int SaveData::getDraw() const {
    return m_store->GetVarInt32(save_key::kDraws);
}

void SaveData::setDraw(int count) {
    m_store->SetVarInt32(save_key::kDraws, count);
}

int SaveData::getLose() const {
    return m_store->GetVarInt32(save_key::kLosses);
}

void SaveData::setLose(int count) {
    m_store->SetVarInt32(save_key::kLosses, count);
}

// In milliseconds, like the clock that checkItemZeroTime compares it with.
std::int64_t SaveData::getItemZeroTime() const {
    return m_store->GetVarInt64(save_key::kItemZeroTime);
}

void SaveData::setItemZeroTime(std::int64_t time) {
    m_store->SetVarInt64(save_key::kItemZeroTime, time);
}

// The midnight at the end of the day last opened, in milliseconds. changeDay moves it forward and
// skips a day that it already covers.
std::int64_t SaveData::getDayChangeTime() const {
    return m_store->GetVarInt64(save_key::kDayChangeTime);
}

void SaveData::setDayChangeTime(std::int64_t time) {
    m_store->SetVarInt64(save_key::kDayChangeTime, time);
}

std::int64_t SaveData::getLoginTime() const {
    return m_store->GetVarInt64(save_key::kLoginTime);
}

void SaveData::setLoginTime(std::int64_t time) {
    m_store->SetVarInt64(save_key::kLoginTime, time);
}

int SaveData::getAttendanceCnt() const {
    return m_store->GetVarInt32(save_key::kAttendance);
}

void SaveData::setAttendanceCnt(int count) {
    m_store->SetVarInt32(save_key::kAttendance, count);
}

// changeDay clears this for a new day. checkLogIn sets it when the clock has gone back, which
// withholds the gift.
bool SaveData::getDayGetend() const {
    return m_store->GetVarInt32(save_key::kDayGiftTaken) == 1;
}

void SaveData::setDayGetend(bool taken) {
    m_store->SetVarInt32(save_key::kDayGiftTaken, taken);
}

bool SaveData::getReviewClicked() const {
    return m_store->GetVarInt32(save_key::kReviewClicked) == 1;
}

void SaveData::setReviewClicked(bool clicked) {
    m_store->SetVarInt32(save_key::kReviewClicked, clicked);
}

// Tells only what was stored and does not look at the end time; treasureEventCheck compares that
// and clears the flag.
bool SaveData::getEventOn() const {
    return m_store->GetVarInt32(save_key::kEventOn) == 1;
}

void SaveData::setEventOn(bool on) {
    m_store->SetVarInt32(save_key::kEventOn, on);
}

// The stage of the event's first chest, five past the player's progress when the event began. It
// stays after the end, because the distance to the next event is measured from it.
int SaveData::getEventStartStage() const {
    return m_store->GetVarInt32(save_key::kEventStartStage);
}

void SaveData::setEventStartStage(int stage) {
    m_store->SetVarInt32(save_key::kEventStartStage, stage);
}

// A percentage. A record without one starts at the default, to which treasureEventCheck also
// returns when an event begins.
int SaveData::getEventStartRate() const {
    return m_store->GetVarInt32(save_key::kEventStartRate, kDefaultEventStartRate);
}

void SaveData::setEventStartRate(int percent) {
    m_store->SetVarInt32(save_key::kEventStartRate, percent);
}

std::int64_t SaveData::getEventEndTime() const {
    return m_store->GetVarInt64(save_key::kEventEndTime);
}

void SaveData::setEventEndTime(std::int64_t time) {
    m_store->SetVarInt64(save_key::kEventEndTime, time);
}

int SaveData::getNotiGiftCnt(int counter) const {
    return m_store->GetVarInt32(save_key::notiGift(counter));
}

void SaveData::setNotiGiftCnt(int counter, int count) {
    m_store->SetVarInt32(save_key::notiGift(counter), count);
}

// Counted from 0 within the event; treasureEventCheck resets all chests when a new event starts.
bool SaveData::getEventStageCleared(int chest) const {
    return m_store->GetVarInt32(save_key::chestCleared(chest)) == 1;
}

void SaveData::setEventStageCleared(int chest, bool cleared) {
    m_store->SetVarInt32(save_key::chestCleared(chest), cleared);
}

void SaveData::setCreditedPurchases(std::vector<std::int64_t> purchases) {
    m_creditedPurchases = std::move(purchases);
    // The minimum keeps the unsigned difference from wrapping: with three entries and a limit of
    // five it is 3 - 3, not 3 - 5.
    const std::size_t extra = m_creditedPurchases.size() - std::min(m_creditedPurchases.size(), kCreditedPurchaseCount);
    // New purchases are appended, so the oldest stand at the front and go first.
    m_creditedPurchases.erase(m_creditedPurchases.begin(),
                              m_creditedPurchases.begin() + static_cast<std::ptrdiff_t>(extra));
}

// Knows only the purchases still in the list, at most the latest kCreditedPurchaseCount.
bool SaveData::isCredited(std::int64_t purchase) const {
    return std::ranges::find(m_creditedPurchases, purchase) != m_creditedPurchases.end();
}

// Does not look for duplicates; a repeated purchase would take up a second place and push an older
// one out sooner. isCredited answers that beforehand.
void SaveData::addCreditedPurchase(std::int64_t purchase) {
    std::vector<std::int64_t> purchases = m_creditedPurchases;
    purchases.push_back(purchase);
    // Goes through the setter so that the list is trimmed in one place.
    setCreditedPurchases(std::move(purchases));
}

}  // namespace orb
