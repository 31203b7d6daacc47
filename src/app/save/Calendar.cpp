/*
 * Keeps the game clock and derives from it the daily login, the treasure event and a waiting time.
 * startClock or setSvrTimeMs sets m_nowMs and tick moves it on; the checks compare it with times
 * in the save record and write their outcome back there.
 */
#include <algorithm>
#include <ctime>
#include <tuple>

#include "app/AppManager.h"
#include "engine/base/Clock.h"
#include "kit/util/Random.h"

namespace orb {
namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::uint64_t kItemZeroWaitMs = 2'700'000;

constexpr std::int64_t kEventLengthMs = 2 * kDayMs;
constexpr int kEventRateStep = 10;
/// From the player to the first chest, and from the last event's first chest to where a new event may start.
constexpr int kEventLead = 5;
/// Stages that the map must still have ahead.
constexpr int kEventRoom = 12;
constexpr int kCertain = 100;

}  // namespace

void AppManager::startClock() {
    const std::time_t now = wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // The zone offset turns UTC into local time, so that days change at local midnight; nine hours
    // east adds 32400 seconds.
    m_nowMs = (now + local.tm_gmtoff) * kSecondMs;
}

void AppManager::tick(float dt) {
    m_nowMs += static_cast<std::int64_t>(dt * kSecondMs);
}

void AppManager::setSvrTimeMs(int seconds) {
    // kSecondMs has 64 bits, so the product does not overflow an int.
    m_nowMs = seconds * kSecondMs;
}

bool AppManager::checkLogOnTimeOldDay(const _timeData& a, const _timeData& b) {
    // Year decides before month and month before day: 31 December comes before 1 January of the
    // next year.
    return std::tie(a.year, a.month, a.mday) < std::tie(b.year, b.month, b.mday);
}

bool AppManager::checkLogIn() {
    const _timeData last = vtutils::gettime(getLoginTime());
    const _timeData now = getTime();
    // The stored login time is left as it is, so this branch is taken again until the clock has
    // reached that day.
    if (checkLogOnTimeOldDay(now, last)) {
        // A clock that was set back earns nothing.
        m_saveData->setDayGetend(true);
        m_saveData->setEventOn(false);
        saveSaveData();
        resetLoginDays();
        return false;
    }
    if (!checkLogOnTimeDiffDay(now, last)) return false;

    setLoginTime(m_nowMs);
    changeDay(now);
    saveAndSync();
    // The second test catches a month whose first day was missed, as with logins on 30 March and 3
    // April.
    if (now.mday == 1 || now.month != last.month) resetLoginDays();
    return true;
}

void AppManager::resetLoginDays() {
    m_saveInfoData->setLoginDays(0);
    m_saveInfoData->clearAttendance();
    saveSaveDataInfo();
}

void AppManager::changeDay(const _timeData& now) {
    _timeData midnight{.mday = now.mday, .month = now.month, .year = now.year};
    const std::int64_t next = vtutils::_gettimems(midnight) + kDayMs;
    // The coming midnight is already stored if this day was opened before; going on would offer
    // the day's gift again.
    if (static_cast<std::uint64_t>(m_saveData->getDayChangeTime()) >= static_cast<std::uint64_t>(next)) return;
    m_saveData->setDayChangeTime(next);
    m_saveData->setDayGetend(false);
    saveAndSync();
}

void AppManager::treasureEventCheck() {
    SaveData& record = *m_saveData;
    if (record.getEventOn()) {
        if (m_nowMs >= record.getEventEndTime()) record.setEventOn(false);
        return;
    }
    const int progress = record.getQuestIndex(0, 0);
    // With 100 open stages, progress must be below 88. If the last event's first chest was at 25,
    // progress must also have reached 30.
    if (progress >= m_openStageCount - kEventRoom || progress - kEventLead < record.getEventStartStage()) return;

    const int rate = record.getEventStartRate();
    // Each miss adds ten points to the chance. The roll stays below 100, so at a rate of 100 the
    // event is certain to start.
    if (static_cast<int>(vtutils::rand() % kCertain) >= rate) return record.setEventStartRate(rate + kEventRateStep);

    record.setEventOn(true);
    record.setEventStartRate(SaveData::kDefaultEventStartRate);
    record.setEventStartStage(progress + kEventLead);
    record.setEventEndTime(m_nowMs + kEventLengthMs);
    for (int chest = 0; chest < SaveData::kEventChestCount; ++chest) record.setEventStageCleared(chest, false);
}

// True once more than 45 minutes have passed since the stored time.
bool AppManager::checkItemZeroTime() const {
    return static_cast<std::uint64_t>(m_nowMs) - m_saveData->getItemZeroTime() > kItemZeroWaitMs;
}

}  // namespace orb
