/*
 * Starts and stops the manager's worker threads, and lets timer methods poll a flag until it is
 * set, then unschedule themselves so that the follow-up runs once.
 */
#include "app/AppFlags.h"
#include "app/AppManager.h"
#include "app/resources/SceneFactories.h"
#include "engine/scene/Director.h"

namespace orb {
namespace {

constexpr float kNoticePollInterval = 0.5f;

}  // namespace

bool AppManager::startPauseThread() {
    return m_pauseThread.restart();
}

void AppManager::stopPauseThread() {
    m_pauseThread._stop();
}

void AppManager::startNotice() {
    m_noticeStarted = true;
    m_noticeReady = false;
    // restart clears both flags before the thread starts, so a poll cannot take the last run's
    // result for this one.
    m_startThread.restart();
    m_timers.schedule(this, &AppManager::readNotice, kNoticePollInterval);
}

void AppManager::readNotice() {
    if (!m_startThread.stopped) return;
    m_timers.unschedule(&AppManager::readNotice);
    m_noticeReady = m_startThread.noticeFound;
}

void AppManager::checkAndroidAgree() {
    if (!continueAndroidAgree) return;
    m_timers.unschedule(&AppManager::checkAndroidAgree);
    if (const SceneFactory& agreement = sceneFactories().agreement) director().runWithScene(agreement());
}

}  // namespace orb
