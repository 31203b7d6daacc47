/*
 * Sets up the menu for tests and gives them hands to work it. The constructor writes sample stage
 * files and puts an empty scene in place of the game; launchMenu then fixes the clock, starts the
 * app, lets the test prepare its save and opens the menu. After that, tests tap pictures, feed in
 * host replies and collect the commands sent to the recording host. Most helpers let a little time
 * pass, so their effects can be checked at once.
 */
#include "menu/MenuTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "app/resources/SceneFactories.h"
#include "board/format/StageFile.h"
#include "engine/base/Clock.h"
#include "services/consent/GdprManager.h"
#include "services/promotion/CrossManager.h"

namespace orb {
namespace {

constexpr float kSettleTime = 0.3f;

/// One-cell stages that go through the kinds of mission, two at a time.
std::vector<StageRecord> sampleStages(int count) {
    constexpr int kMissionKinds = 9;
    std::vector<StageRecord> stages(count);
    for (int index = 0; StageRecord & stage : stages) {
        stage.maps.emplace_back().addCellData({0, 0});
        // Kinds run from 1 to 9, and the product is taken before the remainder: stage 0 has kinds
        // 1 and 2, stage 4 has 1 + 8 % 9 = 9 and then 1 again.
        stage.missionindex_1 = static_cast<MissionKind>(1 + 2 * index % kMissionKinds);
        stage.missionindex_2 = static_cast<MissionKind>(1 + (2 * index + 1) % kMissionKinds);
        stage.t_mission_score = 250'000;
        stage.mission_removeblockcnt = {0, 0, 120, 0, 0, 0, 8};
        ++index;
    }
    return stages;
}

// These managers live longer than one test, so what they remember would otherwise reach the next
// one.
void purgeServices() {
    CrossManager::purgeCrossManager();
    GdprManager::purgeGdprManager();
}

}  // namespace

MenuTest::MenuTest() {
    // Without a fixed zone, local times would depend on the machine; tzset makes the change take
    // effect.
    setenv("TZ", "UTC", 1);
    tzset();
    m_assets.write(stageFileName(GAMEMODE_STAGE), writeStageFile(sampleStages(200)));
    m_assets.write(stageFileName(GAMEMODE_MULTI), writeStageFile(sampleStages(3)));
    // Counts the start of play instead of loading a board; playLoads waits for this count.
    sceneFactories().play = [this] {
        ++m_plays;
        return Scene::create();
    };
}

MenuTest::~MenuTest() {
    // The factory holds a pointer to this test and must not outlive it.
    sceneFactories() = {};
    purgeServices();
}

// The order matters: the clock is fixed before anything reads it, and the event rate is set to 0
// before prepare runs, so a test can still turn events on. What prepare changes is in place when
// the menu opens.
void MenuTest::launchMenu(const std::function<void()>& prepare, std::int64_t now) {
    fixWallClock(WallTime(std::chrono::seconds(now)));
    purgeServices();
    launch();
    loadSheets(SheetGroup::Menu);
    saveData().setEventStartRate(0);
    prepare();
    openMenu();
}

void MenuTest::openMenu() {
    director().closeScenes();
    const RefPtr<Scene> scene = MenuScene::scene();
    // The menu is the scene's first child. The pointer is good until the next openMenu, which
    // replaces the scene.
    m_menu = dynamic_cast<MenuScene*>(scene->getChildren().front().get());
    director().replaceScene(scene);
    step();
    m_plays = 0;
}

void MenuTest::reachStage(int stage) {
    // The count only grows, so reaching a lower stage later takes nothing away.
    app().m_openStageCount = std::max(app().m_openStageCount, stage + 1);
    saveData().setQuestIndex(0, 0, stage);
    // A stored 1 means open, despite the name.
    for (int open = 0; open <= stage; ++open) saveData().setSingleStageLocked(0, 0, open, 1);
}

bool MenuTest::playLoads() const {
    // Returns as soon as the scene is in place. Expecting false therefore means waiting out the
    // full 3 seconds.
    return runUntil([this] { return m_plays > 0 && !director().isSwitching(); }, 3);
}

void MenuTest::tapOn(std::string_view pictureOrText) {
    tap(placeOf(pictureOrText));
    wait(kSettleTime);
}

void MenuTest::back() {
    pressBack();
    wait(kSettleTime);
}

void MenuTest::reply(std::string_view command, std::string_view message, std::string_view code) {
    Json::Value text;
    text["cmd"] = std::string(command);
    text["ret_code"] = std::string(code);
    text["rmsg"] = std::string(message);
    AppManager::setGameMessage(toCompactJson(text));
    // The message is handled by a later frame, not inside the call above.
    wait(0.05f);
}

std::vector<std::string> MenuTest::takeCommands() {
    std::vector<std::string> names;
    for (const std::string& text : m_host.texts("vtPlayGameMessage")) {
        const std::string name = parseJson(text).value()["cmd"].asString();
        // This message is left out of the answer, but it is removed with the rest below.
        if (name != "changejavadata") names.push_back(name);
    }
    // Only these calls are forgotten; others stay recorded for countCalls.
    std::erase_if(m_host.calls, [](const auto& call) { return call.method == "vtPlayGameMessage"; });
    return names;
}

int MenuTest::countCalls(std::string_view method) const {
    return static_cast<int>(std::ranges::count(m_host.calls, method, &RecordingHost::Call::method));
}

}  // namespace orb
