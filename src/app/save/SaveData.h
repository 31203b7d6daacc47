#pragma once

#include <json/forwards.h>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/save/AppData.h"
#include "app/save/StageCounts.h"

namespace orb {

class UVarEncrypt;

struct StageResult {
    std::int64_t score = 0;
    int stars = 0;
    int open = 0;
    int playCount = 0;
    int cleared = 0;
};

/// The record of one save slot. Modes are 0 stage, 1 online match and 2 arcade, each with the one level 0; times are
/// milliseconds on the manager's clock.
class SaveData {
public:
    static constexpr int kModeCount = 3;
    static constexpr int kEventChestCount = 3;
    static constexpr int kDefaultEventStartRate = 50;

    /// Reading a text may raise the open stage count of `counts`, which must outlive the record.
    explicit SaveData(StageCounts& counts);
    ~SaveData();

    /// Gives an empty record what a new player starts with.
    void setStartingValues();

    std::string toJsonStr() const;
    /// Takes the text if it is a record whose save counter is higher than this one's, and says whether it did.
    bool setfromJsonString(std::string_view text);

    int gold() const { return amount(WalletSlot::Gold); }
    void addGold(std::int64_t change) { addAmount(WalletSlot::Gold, change); }
    int amount(WalletSlot slot) const;
    void setAmount(WalletSlot slot, std::int64_t amount);
    void addAmount(WalletSlot slot, std::int64_t change);
    bool isUnlocked(UnlockSlot item) const;
    void setUnlocked(UnlockSlot item, bool unlocked = true);
    int counter(AchievementCounter counter) const;
    /// Adds one; false if the counter has reached kMaxAchievementCount.
    bool raiseCounter(AchievementCounter counter);
    double getAppData(AppDataGroup group, int slot) const;
    void setAppData(AppDataGroup group, int slot, double value);

    /// The index of the furthest open stage.
    int getQuestIndex(int mode, int level) const;
    void setQuestIndex(int mode, int level, int value);

    int getSingleStageStarPoint(int mode, int level, int stage) const { return result(mode, level, stage).stars; }
    std::int64_t getSingleStageScore(int mode, int level, int stage) const { return result(mode, level, stage).score; }
    /// 1 for a stage that may be played, 0 for a locked one.
    int getSingleStageLocked(int mode, int level, int stage) const { return result(mode, level, stage).open; }
    int getSingleStagePlayCnt(int mode, int level, int stage) const { return result(mode, level, stage).playCount; }
    bool getSingleStageCleared(int mode, int level, int stage) const { return result(mode, level, stage).cleared == 1; }
    void setSingleStageStarPoint(int mode, int level, int stage, int stars);
    void setSingleStageScore(int mode, int level, int stage, std::int64_t score);
    void setSingleStageLocked(int mode, int level, int stage, int open);
    void setSingleStagePlayCnt(int mode, int level, int stage, int count);
    void setSingleStageCleared(int mode, int level, int stage, int cleared);

    std::int64_t getSingleStageScoreLevelTotalPoint(int mode, int level) const;
    int getSingleStageStarLevelTotalPoint(int mode, int level) const;
    int getSingleStageClearedLevelTotal(int mode, int level) const;
    std::int64_t getSingleStageScoreAllTotalPoint(int mode) const {
        return getSingleStageScoreLevelTotalPoint(mode, 0);
    }
    int getSingleStageStarAllTotalPoint(int mode) const { return getSingleStageStarLevelTotalPoint(mode, 0); }
    int getSingleStageClearedAllTotal(int mode) const { return getSingleStageClearedLevelTotal(mode, 0); }

    std::string getSaveName() const;
    void setSaveName(std::string_view name);
    /// The slot is bound to its login name.
    bool getSaveSvrNameOn() const;
    void setSaveSvrNameOn(bool on);
    /// The save counter: of two versions of a record, the one with the higher counter is the newer.
    std::int64_t getSaveIdx() const;
    void setSaveIdx(std::int64_t counter);
    int getFileVersion() const;
    void setFileVersion(int version);

    int getWin() const;
    void setWin(int count);
    int getDraw() const;
    void setDraw(int count);
    int getLose() const;
    void setLose(int count);

    std::int64_t getItemZeroTime() const;
    void setItemZeroTime(std::int64_t time);
    std::int64_t getDayChangeTime() const;
    void setDayChangeTime(std::int64_t time);
    std::int64_t getLoginTime() const;
    void setLoginTime(std::int64_t time);
    int getAttendanceCnt() const;
    void setAttendanceCnt(int count);
    /// Counter 1, the only one that is saved, is gold that the menu has yet to announce.
    int getNotiGiftCnt(int counter) const;
    void setNotiGiftCnt(int counter, int count);
    /// Today's gift has been taken.
    bool getDayGetend() const;
    void setDayGetend(bool taken);
    bool getReviewClicked() const;
    void setReviewClicked(bool clicked);

    bool getEventOn() const;
    void setEventOn(bool on);
    int getEventStartStage() const;
    void setEventStartStage(int stage);
    int getEventStartRate() const;
    void setEventStartRate(int percent);
    std::int64_t getEventEndTime() const;
    void setEventEndTime(std::int64_t time);
    bool getEventStageCleared(int chest) const;
    void setEventStageCleared(int chest, bool cleared);

    /// How many of the latest credited purchases a record remembers.
    static constexpr std::size_t kCreditedPurchaseCount = 32;
    /// The store's ids of the purchases whose gold is in this record, oldest first. A store hands a purchase over
    /// until it is confirmed, and a purchase remembered here is not credited again.
    const std::vector<std::int64_t>& getCreditedPurchases() const { return m_creditedPurchases; }
    void setCreditedPurchases(std::vector<std::int64_t> purchases);
    bool isCredited(std::int64_t purchase) const;
    /// Forgets the oldest one past kCreditedPurchaseCount.
    void addCreditedPurchase(std::int64_t purchase);

private:
    int stageCount(int mode, int level) const;
    StageResult result(int mode, int level, int stage) const;
    void setResult(int mode, int level, int stage, const StageResult& result);
    template <typename T>
    void setResultField(int mode, int level, int stage, T StageResult::*field, T value);
    template <typename T>
    std::int64_t total(int mode, int level, T StageResult::*field) const;

    void writeLists(Json::Value& record) const;
    void readLists(const Json::Value& record);
    std::string packStages() const;
    void unpackStages(std::string_view hex);

    StageCounts& m_counts;
    std::unique_ptr<UVarEncrypt> m_store;
    // Kept apart from the store: every save walks all of them, and 25,000 look-ups by encoded name would cost frames.
    std::array<std::vector<StageResult>, kModeCount> m_results;
    std::vector<std::int64_t> m_creditedPurchases;
};

}  // namespace orb
