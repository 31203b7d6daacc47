/*
 * Keeps each device setting under its own fixed key in the engine's preferences, with no copy in
 * memory: a getter reads the store and a setter writes and flushes at once. Numbered settings
 * build their key from a prefix and the number. The key texts are the stored format, so changing
 * one makes the value already on a device unreachable.
 */
#include "app/device/DevicePreferences.h"

#include <fmt/core.h>

#include "engine/files/Preferences.h"

namespace orb {
namespace {

// The argument's type picks the overload, and so how the value is stored. Pass a real bool for a
// flag, because an int would go through setInt while the getter uses getBool.
void store(std::string_view key, bool value) {
    preferences().setBool(key, value);
    preferences().flush();
}

void store(std::string_view key, int value) {
    preferences().setInt(key, value);
    preferences().flush();
}

}  // namespace

bool DevicePreferences::getMusicOn() const {
    // Music and sound are on until the player turns them off, hence the explicit default here and
    // in getSoundOn.
    return preferences().getBool("music_on", true);
}

void DevicePreferences::setMusicOn(bool on) {
    store("music_on", on);
}

bool DevicePreferences::getSoundOn() const {
    return preferences().getBool("snd_on", true);
}

void DevicePreferences::setSoundOn(bool on) {
    store("snd_on", on);
}

bool DevicePreferences::getAgree() const {
    return preferences().getBool("agree");
}

void DevicePreferences::setAgree(bool agreed) {
    store("agree", agreed);
}

bool DevicePreferences::getReviewOk() const {
    return preferences().getBool("rvwk");
}

void DevicePreferences::setReviewOk(bool accepted) {
    store("rvwk", accepted);
}

bool DevicePreferences::getCloudRest() const {
    return preferences().getBool("clorest");
}

void DevicePreferences::setCloudRest(bool reset) {
    store("clorest", reset);
}

bool DevicePreferences::getYoutubeShowOn() const {
    return preferences().getBool("ytbshwn");
}

void DevicePreferences::setYoutubeShowOn(bool on) {
    store("ytbshwn", on);
}

bool DevicePreferences::getVerIng() const {
    return preferences().getBool("vrfyxprded");
}

void DevicePreferences::setVerIng(bool verifying) {
    store("vrfyxprded", verifying);
}

// This is the device's half of the answer; AppManager::getTutorEnd also accepts the slot's record.
// Tutorial 3 is kept under "TTRLCND3".
bool DevicePreferences::getTutorLocalEnd(int tutorial) const {
    return preferences().getBool(fmt::format("TTRLCND{}", tutorial));
}

void DevicePreferences::setTutorLocalEnd(int tutorial, bool done) {
    store(fmt::format("TTRLCND{}", tutorial), done);
}

bool DevicePreferences::getAchivRegistered(int achievement) const {
    return preferences().getBool(fmt::format("USERACHIV{}", achievement));
}

void DevicePreferences::setAchivRegistered(int achievement, bool done) {
    store(fmt::format("USERACHIV{}", achievement), done);
}

// countLaunch turns this on at the first launch.
bool DevicePreferences::getStageOpenOn() const {
    return preferences().getBool("STAGE_OPEN_ON");
}

void DevicePreferences::setStageOpenOn(bool on) {
    store("STAGE_OPEN_ON", on);
}

bool DevicePreferences::getSavedPopEnd() const {
    return preferences().getBool("SVD_POP_END");
}

void DevicePreferences::setSavedPopEnd(bool settled) {
    store("SVD_POP_END", settled);
}

// countLaunch raises this once per launch, and takes a count of 0 or less as the first launch,
// which also creates the user id.
int DevicePreferences::getPlayCnt() const {
    return preferences().getInt("plcnt");
}

void DevicePreferences::setPlayCnt(int count) {
    store("plcnt", count);
}

// Number 0 is reserved for the total over the tutorials, which getTutorTotalPlayCnt reads from
// "TTRPLYCNT0".
int DevicePreferences::getTutorPlayCnt(int tutorial) const {
    return preferences().getInt(fmt::format("TTRPLYCNT{}", tutorial));
}

void DevicePreferences::setTutorPlayCnt(int tutorial, int count) {
    store(fmt::format("TTRPLYCNT{}", tutorial), count);
}

int DevicePreferences::getReviewPlayCnt() const {
    return preferences().getInt("reviewplay");
}

void DevicePreferences::setReviewPlayCnt(int count) {
    store("reviewplay", count);
}

int DevicePreferences::getFullAdPoint() const {
    return preferences().getInt("FULLADPNT");
}

void DevicePreferences::setFullAdPoint(int points) {
    store("FULLADPNT", points);
}

int DevicePreferences::getGameSpeed() const {
    return preferences().getInt("GMSPDIDX");
}

void DevicePreferences::setGameSpeed(int index) {
    store("GMSPDIDX", index);
}

// Until an id is stored, this gives one fixed text, the same on every device. It has 16
// characters, the length that countLaunch cuts from the end of a new UUID.
std::string DevicePreferences::getUUID() const {
    return preferences().getString("UUID", "4392623531238467");
}

void DevicePreferences::setUUID(std::string_view id) {
    // Text has no store overload, so the flush is repeated here to keep the write-through rule.
    preferences().setString("UUID", id);
    preferences().flush();
}

}  // namespace orb
