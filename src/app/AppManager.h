#pragma once

#include <json/forwards.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/IdleWorker.h"
#include "app/device/DevicePreferences.h"
#include "app/online/PlayerDataInfo.h"
#include "app/online/VtPlayGameListener.h"
#include "app/resources/SheetLoader.h"
#include "app/resources/SoundBank.h"
#include "app/resources/StringTable.h"
#include "app/save/SaveData.h"
#include "app/save/SaveInfoData.h"
#include "app/save/StageCounts.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"
#include "kit/KitServices.h"
#include "kit/util/Time.h"

namespace orb {

class LoadingLayer;
class RewardListener;
class VtLayer;

/// What every screen shares, from launch to shutdown; reach it through app(). The concerns that stand on their own are
/// its bases. Main thread only, but for setGameMessage.
class AppManager final : public StageCounts,
                         public DevicePreferences,
                         public SoundBank,
                         public StringTable,
                         public SheetLoader,
                         public VtPlayGameListener,
                         private KitServices {
public:
    /// Made on first use; null once it has been purged.
    static AppManager* sharedAppManager();
    /// Makes it even after a purge, for a process that launches the game more than once.
    static AppManager& launch();
    /// Null unless it exists already.
    static AppManager* existing();
    static void purgeSharedAppManager();

    AppManager();
    ~AppManager() override;

    /// The screen that hears when the game goes to the background and comes back.
    VtLayer* getMainLayer() const { return m_mainLayer; }
    void setMainLayer(VtLayer* layer) { m_mainLayer = layer; }
    void onChangeState(bool videoAvailable);
    void onReward(int amount);
    void vibrate(std::int64_t milliseconds);

    // The clock and the calendar: save/Calendar.cpp
    void tick(float dt);
    void setSvrTimeMs(int seconds);
    _timeData getTime() const { return vtutils::gettime(m_nowMs); }
    std::int64_t getLoginTime() const { return m_saveData->getLoginTime(); }
    void setLoginTime(std::int64_t time) { m_saveData->setLoginTime(time); }
    /// True on the first call of a new calendar day.
    bool checkLogIn();
    /// Arms the daily gift, once a day.
    void changeDay(const _timeData& now);
    void getDayGift() { m_saveData->setDayGetend(true); }
    /// Ends a treasure event that has run out, or may start one. The caller saves.
    void treasureEventCheck();
    bool checkItemZeroTime() const;
    static bool checkLogOnTimeOldDay(const _timeData& a, const _timeData& b);
    static bool checkLogOnTimeDiffDay(const _timeData& a, const _timeData& b) { return checkLogOnTimeOldDay(b, a); }

    // The save files: save/SaveFiles.cpp
    /// False, and reported, if the file could not be written.
    bool saveSaveData();
    void saveSaveDataInfo();
    /// Hands the slot record to the host for its cloud copy.
    void syncSavedGameData();
    /// saveSaveData, then syncSavedGameData: what follows most changes of gold, items or progress.
    void saveAndSync();
    /// False if the file is missing or holds no record.
    bool loadSaveData();
    bool loadSaveDataInfo();
    /// The text in a slot's file; empty if there is none.
    std::string loadSaveDataIndex(int slot) const;
    /// Replaces m_saveData by the record of a new player.
    void initSaveData();
    /// Takes the login name, and the cloud copy's record if it is the newer one.
    void checkSaveFileIdName(std::string_view name, std::string_view recordText);
    /// A tutorial is done when either the device or the slot record says so.
    bool getTutorEnd(int tutorial);
    void setTutorEnd(int tutorial, bool done, bool saveNow);

    // The list of downloaded pictures: device/DownloadList.cpp
    void addDownImgFiles(std::string_view name);
    /// Deletes the listed files and the list.
    void checkDownImgFiles();

    // The online-play channel: online/Replies.cpp
    /// Queues a reply of the service. Any thread, at any time.
    static void setGameMessage(std::string text);
    void gameMessageTimer();
    void VtPlayGameMessageEnd(std::string_view text);
    void addVtPlayGameListener(VtPlayGameListener* listener);
    /// Also during a dispatch.
    void removeVtPlayGameListener(VtPlayGameListener* listener);
    const std::vector<VtPlayGameListener*>& getVtPlayGameListener() const { return m_gameListeners; }

    // The manager's own part in it: online/OnlineHandlers.cpp
    void sendMyWinLose();
    void requestItemPriceData();
    void setItemPriceData(std::string_view json);
    void setItemPriceDataIos(std::string_view prices);

    // The reward server: server/RewardServer.cpp. `done` runs after a reply, never after a failure.
    void connectDoor(std::function<void()> done);
    void setVTDoorEndCallback(std::function<void()> done) { m_doorEndCallback = std::move(done); }
    /// Sends m_couponCode.
    void connectCoupon(std::function<void()> done);
    void setVTCouponEndCallback(std::function<void()> done) { m_couponEndCallback = std::move(done); }
    /// JSON as enciphered Base64 text, and back; an envelope that does not open gives an empty text.
    static std::string makeJsonData(const Json::Value& value);
    static std::string decriptJsonData(std::string_view envelope);

    // The workers: IdleWorker.cpp
    bool startPauseThread();
    void stopPauseThread();
    void startNotice();
    void readNotice();
    void checkAndroidAgree();

    /// The scale that undoes the screen's stretch.
    float m_layoutRatioX = 1;
    float m_layoutRatioY = 1;
    /// The local time, counted as if it were UTC.
    std::int64_t m_nowMs = 0;
    int m_gameSpeed = 0;

    /// Replaced by initSaveData: do not keep the pointer.
    std::unique_ptr<SaveData> m_saveData;
    std::unique_ptr<SaveInfoData> m_saveInfoData;
    int m_saveSlot = 0;
    std::string m_userName;

    RefPtr<LoadingLayer> m_loadingLayer;
    bool m_menuActive = false;
    bool m_playActive = false;
    /// The first menu of the process has done its login-day bookkeeping.
    bool m_firstMenuDone = false;
    /// The arcade game about to start is the stored one.
    bool m_arcadeSaved = false;

    RewardListener* m_rewardListener = nullptr;
    /// What videos have earned while there was no listener.
    int m_pendingReward = 0;

    PlayerDataInfo m_myInfo;
    PlayerDataInfo m_oppInfo;
    bool isMatchHost = false;
    bool m_signedIn = false;
    bool m_invited = false;
    bool m_invitedAtLogin = false;
    bool m_pricesReceived = false;
    /// While set, the service's replies wait.
    bool m_holdMessages = false;

    int m_doorGold = 0;
    std::string m_couponCode;
    /// 0 to 4 for the gift letters A to E, or -1.
    int m_couponType = -1;
    /// 0 for an accepted coupon, or the server's error code: 1 to 4, 98 or 99.
    int m_couponResult = 0;

    VTPauseThread m_pauseThread;
    VTStartThread m_startThread;
    bool m_noticeStarted = false;
    bool m_noticeReady = false;

private:
    void init();
    void measureLayout();
    void countStages();
    void startClock();
    void resetLoginDays();

    Vec2 layoutRatio() const override { return {m_layoutRatioX, m_layoutRatioY}; }
    void playClickSound(std::string_view key) override { playSoundEffect(key); }
    void recordDownload(std::string_view fileName) override { addDownImgFiles(fileName); }

    void loadSaves();
    void adoptSlotByName();
    void copyMatchCounts();

    static void setRepliesAccepted(bool accepted);
    void tellListeners(const std::function<void(VtPlayGameListener&)>& event);
    void onLoginSuccess() override;
    void onLoginInvited() override;
    void onInvited() override;
    void onMessage(const std::string& message) override;
    void onSetData(const std::string& event) override;

    void conSvr(std::string_view page, std::string body, void (AppManager::*onReply)(std::string_view));
    void connectDoorEnd(std::string_view reply);
    void connectCouponEnd(std::string_view reply);

    VtLayer* m_mainLayer = nullptr;
    std::vector<VtPlayGameListener*> m_gameListeners;
    std::function<void()> m_doorEndCallback;
    std::function<void()> m_couponEndCallback;
    Timers m_timers;
    Lifetime m_lifetime;
};

inline AppManager& app() {
    return *AppManager::sharedAppManager();
}

inline SaveData& saveData() {
    return *app().m_saveData;
}

inline SaveInfoData& saveInfo() {
    return *app().m_saveInfoData;
}

/// The string table's text for a key, with each "|" turned into a line break.
std::string localText(std::string_view key);

}  // namespace orb
