/*
 * Carries the host's calls into the game, by setting a flag or preference or by going through the
 * AppManager to its main layer. The manager is looked up afresh on each call that needs it and
 * tested for null, and the sound calls wait for g_bAppInitEnd as well.
 */
#include "shell/NativeMethods.h"

#include <utility>

#include "app/AppFlags.h"
#include "app/AppManager.h"
#include "engine/scene/Director.h"
#include "kit/layers/VtLayer.h"

namespace orb {
namespace {

constexpr int kKoreaCode = 1;

AppManager* launchedManager() {
    return g_bAppInitEnd ? AppManager::existing() : nullptr;
}

void setAudible(bool audible) {
    if (AppManager* manager = launchedManager()) {
        manager->setMusicOn(audible);
        manager->setSoundOn(audible);
    }
}

}  // namespace

void NativeVtPlayGameMessageEnd(std::string reply) {
    AppManager::setGameMessage(std::move(reply));
}

void NativeContinueGame(bool mayContinue) {
    continueAndroidAgree = mayContinue;
}

void NativeSetSoundMuteOn() {
    setAudible(false);
}

void NativeSetSoundMuteOff() {
    setAudible(true);
}

void NativeSetSoundResume() {
    // Reads and clears the flag in one step, so only the first call after a spell in the
    // background resumes the sound.
    if (!std::exchange(g_pauseApp, false)) return;
    if (AppManager* manager = launchedManager()) manager->soundResume();
}

void NativeGoEnd() {
    director().requestEnd();
}

void NativeCountryCode(int code) {
    m_bIsKor = code == kKoreaCode;
}

void NativeSetCloudReset(bool reset) {
    DevicePreferences().setCloudRest(reset);
}

bool NativeGetCloudReset() {
    return DevicePreferences().getCloudRest();
}

void NativeSetPause() {
    if (VtLayer* layer = runningMainLayer()) layer->onPause();
}

void NativeVideoSet(bool available) {
    if (AppManager* manager = AppManager::existing()) manager->onChangeState(available);
}

void NativeVideoReward(int amount) {
    if (AppManager* manager = AppManager::existing()) manager->onReward(amount);
}

VtLayer* runningMainLayer() {
    AppManager* manager = AppManager::existing();
    // Having a manager is not enough: until a scene runs, the answer is null.
    return manager && director().getRunningScene() ? manager->getMainLayer() : nullptr;
}

}  // namespace orb
