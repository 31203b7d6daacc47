#include <fmt/core.h>
#include <json/value.h>
#include <filesystem>
#include <limits>

#include "app/AppManager.h"
#include "app/config/Settings.h"
#include "app/online/Commands.h"
#include "app/save/Coding.h"
#include "engine/base/Report.h"
#include "kit/util/Files.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr std::string_view kIndexFile = "vtsi.sav";
constexpr int kCurrentFileVersion = 1;

std::string slotFile(int slot) {
    return fmt::format("vtsave{}.sav", slot);
}

std::string readRecord(std::string_view file) {
    const Bytes text = scrambled(vtutils::loadFile(file).value_or(Bytes{}), settings().saveKey);
    return {text.begin(), std::ranges::find(text, 0)};
}

bool writeRecord(std::string_view file, std::string_view text) {
    if (vtutils::saveFile(file, scrambled(asBytes(text), settings().saveKey))) return true;
    report(fmt::format("could not save {}", vtutils::writableFilePath(file)));
    return false;
}

/// Gives a file that is about to be replaced a name of its own, such as "vtsave0.sav.damaged". False if there is none.
bool setAside(std::string_view file, std::string_view reason) {
    const std::string path = vtutils::writableFilePath(file);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return false;

    std::string kept = fmt::format("{}.{}", path, reason);
    for (int copy = 2; std::filesystem::exists(kept, error); ++copy) kept = fmt::format("{}.{}{}", path, reason, copy);
    std::filesystem::rename(path, kept, error);
    report(fmt::format("{} is {}; {} {}", path, reason, error ? "it could not be kept as" : "it is kept as", kept));
    return true;
}

void raiseSaveCounter(SaveData& record) {
    const std::int64_t counter = record.getSaveIdx();
    if (counter < std::numeric_limits<std::int64_t>::max()) record.setSaveIdx(counter + 1);
}

/// The login name in a slot record's text; nothing if the text is no such record.
std::optional<std::string> recordOwner(std::string_view text) {
    StageCounts unused;
    SaveData record(unused);
    return record.setfromJsonString(text) ? std::optional(record.getSaveName()) : std::nullopt;
}

}  // namespace

void AppManager::loadSaves() {
    if (!loadSaveDataInfo()) setAside(kIndexFile, "damaged");
    const bool isNew = m_saveInfoData->slotCount() == 0;
    if (isNew) {
        m_saveInfoData->setSlotCount(1);
        saveSaveDataInfo();
    }
    m_saveSlot = m_saveInfoData->currentSlot();
    m_userName = m_saveInfoData->getUserName(m_saveSlot);

    if (!loadSaveData()) {
        const std::string file = slotFile(m_saveSlot);
        if (!setAside(file, "damaged") && !isNew) report(vtutils::writableFilePath(file) + " is missing");
        initSaveData();
        saveSaveData();
        return;
    }
    if (m_saveData->getFileVersion() < kCurrentFileVersion) {
        m_saveData->setFileVersion(kCurrentFileVersion);
        saveSaveData();
    }
    if (m_saveData->getSaveSvrNameOn() && !vtutils::iequals(m_saveData->getSaveName(), m_userName)) adoptSlotByName();
    copyMatchCounts();
}

void AppManager::adoptSlotByName() {
    for (int slot = 0; slot < m_saveInfoData->slotCount(); ++slot) {
        const std::string text = loadSaveDataIndex(slot);
        if (const auto owner = recordOwner(text); owner && vtutils::iequals(*owner, m_userName)) {
            m_saveData->setfromJsonString(text);
            return;
        }
    }
    setAside(slotFile(m_saveSlot), "foreign");
    initSaveData();
    saveSaveData();
}

void AppManager::copyMatchCounts() {
    m_myInfo.m_win = m_saveData->getWin();
    m_myInfo.m_draw = m_saveData->getDraw();
    m_myInfo.m_lose = m_saveData->getLose();
}

void AppManager::initSaveData() {
    m_saveData = std::make_unique<SaveData>(static_cast<StageCounts&>(*this));
    m_saveData->setSaveName(m_saveInfoData->getUserName(m_saveSlot));
    m_saveData->setStartingValues();
    copyMatchCounts();
    for (int tutorial = 0; tutorial < kTutorialFlagCount; ++tutorial) {
        if (getTutorLocalEnd(tutorial)) setTutorLocalEnd(tutorial, false);
    }
}

bool AppManager::loadSaveDataInfo() {
    return m_saveInfoData->setfromJsonString(readRecord(kIndexFile));
}

bool AppManager::loadSaveData() {
    const std::string text = loadSaveDataIndex(m_saveSlot);
    return m_saveData->setfromJsonString(text) || recordOwner(text);
}

std::string AppManager::loadSaveDataIndex(int slot) const {
    return readRecord(slotFile(slot));
}

bool AppManager::saveSaveData() {
    raiseSaveCounter(*m_saveData);
    return writeRecord(slotFile(m_saveSlot), m_saveData->toJsonStr());
}

void AppManager::saveSaveDataInfo() {
    writeRecord(kIndexFile, m_saveInfoData->toJsonStr());
}

void AppManager::syncSavedGameData() {
    raiseSaveCounter(*m_saveData);
    sendGameCommand("changejavadata", m_saveData->toJsonStr());
}

void AppManager::saveAndSync() {
    saveSaveData();
    syncSavedGameData();
}

void AppManager::checkSaveFileIdName(std::string_view name, std::string_view recordText) {
    m_userName = name;
    m_saveInfoData->setUserIndexName(m_saveSlot, name);
    saveSaveDataInfo();
    if (m_saveData->setfromJsonString(recordText)) copyMatchCounts();
    saveAndSync();
}

bool AppManager::getTutorEnd(int tutorial) {
    const bool onDevice = getTutorLocalEnd(tutorial);
    const bool inRecord = m_saveData->getAppData(AppDataGroup::Tutorial, tutorial) == 1;
    if (onDevice != inRecord) setTutorEnd(tutorial, true, false);
    return onDevice || inRecord;
}

void AppManager::setTutorEnd(int tutorial, bool done, bool saveNow) {
    setTutorLocalEnd(tutorial, done);
    m_saveData->setAppData(AppDataGroup::Tutorial, tutorial, done);
    if (saveNow) saveAndSync();
}

}  // namespace orb
