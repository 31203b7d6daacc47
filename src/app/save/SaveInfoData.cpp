#include "app/save/SaveInfoData.h"

#include <fmt/core.h>
#include <array>
#include <cmath>

#include "app/save/CountedList.h"
#include "kit/codec/UVarEncrypt.h"

namespace orb {
namespace {

constexpr int kSlotCountSlot = 0;
constexpr int kCurrentSlotSlot = 1;
/// Far more than the game makes; it keeps a damaged count from driving loops.
constexpr int kMaxSaveSlots = 100;
constexpr std::array kSlotsPerGroup{2, 1, kAttendanceDays, kAttendanceDays};
constexpr CountedList kNameList{"saveidcnt", "saveidnamelist"};

std::string appDataKey(SaveInfoGroup group, int slot) {
    return fmt::format("SVIFODT_MAINCD{}SUBCD{}", static_cast<int>(group), slot);
}

std::string nameKey(int slot) {
    return fmt::format("SVIFODT_UIDX_{}", slot);
}

}  // namespace

SaveInfoData::SaveInfoData() : m_store(std::make_unique<UVarEncrypt>()) {}

SaveInfoData::~SaveInfoData() = default;

std::string SaveInfoData::toJsonStr() const {
    Json::Value record;
    for (int group = 0; group < std::ssize(kSlotsPerGroup); ++group) {
        for (int slot = 0; slot < kSlotsPerGroup[group]; ++slot) {
            Json::Value& entry = kAppDataList.append(record);
            entry["maincode"] = group;
            entry["subcode"] = slot;
            entry["value"] = getAppData(static_cast<SaveInfoGroup>(group), slot);
        }
    }
    record[kNameList.countMember] = 0;
    for (int slot = 0; slot < slotCount(); ++slot) {
        Json::Value& entry = kNameList.append(record);
        entry["uid"] = slot;
        entry["uname"] = getUserName(slot);
    }
    return toStyledJson(record);
}

bool SaveInfoData::setfromJsonString(std::string_view text) {
    const std::optional<Json::Value> record = parseJson(text);
    if (!record || !record->isObject()) return false;
    for (const JsonView entry : kAppDataList.read(*record)) {
        const auto group = static_cast<SaveInfoGroup>(entry["maincode"].asInt());
        setAppData(group, entry["subcode"].asInt(), std::trunc(entry["value"].asDouble()));
    }
    for (const JsonView entry : kNameList.read(*record)) {
        setUserIndexName(entry["uid"].asInt(), entry["uname"].asString(kLocalUserName));
    }
    return true;
}

int SaveInfoData::slotCount() const {
    return std::clamp(static_cast<int>(getAppData(SaveInfoGroup::Slots, kSlotCountSlot)), 0, kMaxSaveSlots);
}

void SaveInfoData::setSlotCount(int count) {
    setAppData(SaveInfoGroup::Slots, kSlotCountSlot, count);
}

int SaveInfoData::currentSlot() const {
    return static_cast<int>(getAppData(SaveInfoGroup::Slots, kCurrentSlotSlot));
}

void SaveInfoData::setCurrentSlot(int slot) {
    setAppData(SaveInfoGroup::Slots, kCurrentSlotSlot, slot);
}

std::string SaveInfoData::getUserName(int slot) const {
    return m_store->GetVarString(nameKey(slot), kLocalUserName);
}

void SaveInfoData::setUserIndexName(int slot, std::string_view name) {
    m_store->SetVarString(nameKey(slot), name);
}

int SaveInfoData::loginDays() const {
    return static_cast<int>(getAppData(SaveInfoGroup::LoginDays, 0));
}

void SaveInfoData::setLoginDays(int days) {
    setAppData(SaveInfoGroup::LoginDays, 0, days);
}

void SaveInfoData::clearAttendance() {
    for (int day = 0; day < kAttendanceDays; ++day) {
        setAppData(SaveInfoGroup::Attendance, day, 0);
        setAppData(SaveInfoGroup::SecondMarks, day, 0);
    }
}

double SaveInfoData::getAppData(SaveInfoGroup group, int slot) const {
    return fromStoredAppData(m_store->GetVarInt32(appDataKey(group, slot)));
}

void SaveInfoData::setAppData(SaveInfoGroup group, int slot, double value) {
    m_store->SetVarInt32(appDataKey(group, slot), toStoredAppData(value));
}

}  // namespace orb
