/*
 * Creates the game's one AppManager, starts its services and passes host events on to the reward
 * listener. The constructor only hooks the object up; init() does the rest, and its order matters,
 * ending with the repeating timers. After a purge sharedAppManager() returns null, while launch()
 * would build a new instance.
 */
#include "app/AppManager.h"

#include <algorithm>

#include "app/Core.h"
#include "app/Lasting.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "app/host/RewardListener.h"
#include "app/resources/LoadingLayer.h"
#include "engine/base/ByteIo.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "kit/net/ImageDownloader.h"
#include "kit/util/Random.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr float kMessageInterval = 0.02f;

/// Only the purge destroys it: at exit the engine may be gone before it.
Lasting<std::unique_ptr<AppManager>> s_instance;
// Stays true after a purge, so that a late call to sharedAppManager() does not bring the manager
// back.
bool s_wasLaunched = false;

// A file that cannot be read is taken as empty, and a count out of range is brought within 0 to
// kMaxStageCount.
int countInStageFile(std::string_view name) {
    const Bytes file = files().read(name).value_or(Bytes{});
    return std::clamp(ByteReader(file).i32(), 0, kMaxStageCount);
}

}  // namespace

AppManager* AppManager::sharedAppManager() {
    return s_wasLaunched ? existing() : &launch();
}

AppManager& AppManager::launch() {
    if (!existing()) {
        s_wasLaunched = true;
        // Stored before init(), which reaches code that asks for it.
        s_instance.value = std::make_unique<AppManager>();
        existing()->init();
    }
    return *existing();
}

AppManager* AppManager::existing() {
    return s_instance.value.get();
}

void AppManager::purgeSharedAppManager() {
    // The pointer is cleared before the object is destroyed, so existing() is already null while
    // the destructor runs.
    s_instance.value.reset();
}

AppManager::AppManager()
    : m_saveData(std::make_unique<SaveData>(static_cast<StageCounts&>(*this))),
      m_saveInfoData(std::make_unique<SaveInfoData>()),
      m_gameListeners{this} {
    setKitServices(this);
    setRepliesAccepted(true);
}

AppManager::~AppManager() {
    soundUnLoad();
    setRepliesAccepted(false);
    ImageDownloader::destroy();
    setKitServices(nullptr);
}

void AppManager::init() {
    measureLayout();
    setVerIng(false);
    // Must precede loadSaves(): counting later would overwrite an open stage count that a save had
    // set.
    countStages();
    startClock();
    vars().setInitVar();
    m_loadingLayer = createLayer<LoadingLayer>();
    soundLoad();
    stringLoad();
    vtutils::srand();
    loadSaves();
    requestItemPriceData();
    m_gameSpeed = getGameSpeed();
    setYoutubeShowOn(true);

    m_timers.schedule(this, &SoundBank::soundTimeElapse, kFrameTime);
    m_timers.schedule(this, &AppManager::tick, kFrameTime);
    m_timers.schedule(this, &AppManager::gameMessageTimer, kMessageInterval);
}

void AppManager::measureLayout() {
    const View& view = director().getView();
    // The smaller ratio lets the whole design fit. A frame 2 times the design's width and 3 times
    // its height gives 2; with view scales of 2 and 3 the layout ratios are 1 and 0.67.
    const float fit = std::min(view.frameSize.height / g_designSize.height, view.frameSize.width / g_designSize.width);
    m_layoutRatioX = fit / view.scaleX();
    m_layoutRatioY = fit / view.scaleY();
}

void AppManager::countStages() {
    m_openStageCount = m_stageFileCount = countInStageFile("raw/stage_all.dat");
    m_onlineStageCount = countInStageFile("raw/stage_m_all.dat");
}

void AppManager::onChangeState(bool videoAvailable) {
    if (m_rewardListener) m_rewardListener->onChangeState(videoAvailable);
}

void AppManager::onReward(int amount) {
    if (m_rewardListener) return m_rewardListener->onReward(amount);
    // With no listener the reward is kept for later. The bounds leave room for what is pending, so
    // the sum stays within kMaxAmount either way: at a limit of 100 with 90 pending, 30 adds only
    // 10.
    m_pendingReward += std::clamp(amount, -kMaxAmount - m_pendingReward, kMaxAmount - m_pendingReward);
}

void AppManager::vibrate(std::int64_t milliseconds) {
    vibrateJNI(milliseconds);
}

std::string localText(std::string_view key) {
    return vtutils::withLineBreaks(app().getstringData(key));
}

}  // namespace orb
