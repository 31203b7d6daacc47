/*
 * Prepares stages, launches the app on them and drives the real play scene for the tests built on
 * this fixture. A test may change m_stage until launchGame writes it out; open then brings in the
 * scene, and start carries on to the first move. Waiting means running the engine until a
 * condition holds or time runs out. The scene is looked up afresh on each access, because tests
 * leave and replace it.
 */
#include "play/PlayTest.h"

#include "app/resources/SceneFactories.h"
#include "board/format/StageFile.h"
#include "kit/layers/GxPopLayer.h"

namespace orb {
namespace {

// The play layer is expected as the scene's first child. Null means that another scene, such as
// the empty menu, is running.
PlayScene* runningPlay() {
    const auto& layers = director().getRunningScene()->getChildren();
    return layers.empty() ? nullptr : dynamic_cast<PlayScene*>(layers.front().get());
}

// Follows only the last child at each level, down through nested layers, so a popup with something
// else above it does not count as the top one.
const GxPopLayer* topPopup(const Node& layer) {
    const Node* top = layer.getChildren().back();
    if (const auto* popup = dynamic_cast<const GxPopLayer*>(top)) return popup;
    return dynamic_cast<const VtLayer*>(top) ? topPopup(*top) : nullptr;
}

}  // namespace

PlayTest::PlayTest() {
    needGl();
    m_stage.maxmove = kMoves;
    m_stage.t_mission_score = 9'000'000;
    m_stage.star2_score = 50'000;
    m_stage.star3_score = 100'000;
    MapRecord& map = m_stage.maps.emplace_back();
    for (const GridPos pos : kRowsUpward) {
        CellData& cell = map.addCellData(pos);
        cell.setBlockKind(BlockKind::Jewel, jewelCode(SpecialKind::None));
        // Only the row with the highest y makes new jewels.
        cell.bGenTile = pos.y == kBoardSide - 1;
    }
    // An empty scene is enough for reachesMenu, which looks only for the play scene's absence.
    sceneFactories().menu = [] { return Scene::create(); };
}

void PlayTest::launchGame() {
    std::vector<StageRecord> stages(kStageCount, m_stage);
    // stageIndex in the file counts from 1, while open() counts from 0: open with 20 plays the
    // record whose stageIndex is 21.
    for (int i = 0; i < kStageCount; ++i) stages[i].stageIndex = i + 1;
    const std::span<const StageRecord> all(stages);
    m_assets.write(stageFileName(GAMEMODE_STAGE), writeStageFile(all));
    m_assets.write(stageFileName(GAMEMODE_MULTI), writeStageFile(all.first(kOnlineStageCount)));
    m_assets.write(stageFileName(GAMEMODE_ARCADE), writeStageFile(all.first(1)));
    launch();
    // A fixed seed makes the boards repeat from run to run.
    vtutils::srand(1);
    loadSheets(SheetGroup::Menu);
    loadSheets(SheetGroup::Play);
}

void PlayTest::open(GameMode mode, int stageIndex) {
    // A test that needs the app or the save data before the scene comes calls launchGame itself;
    // this then keeps that app.
    if (!AppManager::existing()) launchGame();
    // As the loading layer would, since the menu gives them back.
    loadSheets(SheetGroup::Play);
    show(Node::create());
    // Both are static and have to be set before PlayScene::scene() builds the scene.
    PlayScene::m_gamemode = mode;
    PlayScene::m_stageIdx = stageIndex;
    director().replaceScene(PlayScene::scene(), 0.5f);
    runUntil([] { return !director().isSwitching(); });
}

void PlayTest::start(GameMode mode, int stageIndex) {
    open(mode, stageIndex);
    untilIdle();
}

void PlayTest::untilIdle() {
    // A fatal assertion returns from this helper only, so the calling test goes on after a
    // failure.
    ASSERT_TRUE(runUntil([] {
        if (ui().tutorial.layer->isVisible()) pressBack();
        return solver().canUserInput();
    }));
}

void PlayTest::untilState(PlayState wanted) {
    ASSERT_TRUE(runUntil([wanted] { return state() == wanted; }, 120));
}

bool PlayTest::reachesMenu() {
    // The fade has to be over as well. While the play scene stays, this takes the whole five
    // seconds to answer false.
    return runUntil([] { return !runningPlay() && !director().isSwitching(); }, 5);
}

void PlayTest::tap(Vec2 location) {
    EngineTest::tap(location);
    step(2);
}

void PlayTest::tap(const Node* node) {
    tap(node->convertToWorldSpace(node->getContentSize().center()));
}

void PlayTest::playMove() {
    const SwapBlockData swap = solver().getCurrentMap()->getLegalSwaps().at(0);
    drag(onScreen(swap.first->pos), onScreen(swap.second->pos));
    // The drag must have started a turn; otherwise the wait below would end at once and prove
    // nothing. That wait also accepts the continue offer, since input does not come back when the
    // last move is spent.
    ASSERT_FALSE(solver().canUserInput());
    ASSERT_TRUE(runUntil([] { return solver().canUserInput() || ui().continueOffer.layer->isVisible(); }));
}

void PlayTest::finish(bool won, std::int64_t score) {
    // Set before endGame, so that the result is drawn from this score.
    solver().counters().score = score;
    solver().endGame(won, false);
    untilState(PlayState::Result);
}

PlayScene& PlayTest::scene() {
    PlayScene* play = runningPlay();
    if (!play) throw std::logic_error("The play scene has gone");
    return *play;
}

std::string PlayTest::prompt() {
    const GxPopLayer* popup = topPopup(scene());
    return popup ? popup->getMessageLabel()->getString() : "";
}

int PlayTest::callsOf(std::string_view method) const {
    return static_cast<int>(std::ranges::count(m_host.calls, method, &RecordingHost::Call::method));
}

}  // namespace orb
