/*
 * Plays the game through a shown screen and checks that sprites, input, sounds and saved games
 * agree with the solver's own state. A layer owns the solver and hands it each frame's time, while
 * the fixture puts a one-stage file in place, opens the screen and starts the game. Tests then
 * touch the board at world points and settle it between turns, because a new move is taken only
 * once the board is at rest. The fixture's solver and map helpers reach through the current
 * screen, so they can be used only after it has been opened.
 */
#include "Rig.h"
#include "board/HeadlessPlay.h"
#include "board/view/GameMapBoard.h"
#include "board/view/JewelFrames.h"
#include "engine/base/Report.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "kit/widgets/Builders.h"
#include "support/AppTest.h"

namespace orb {
namespace {

using testing::ElementsAre;

/// The least of a play screen.
class BoardScreen : public Layer, public QuietHost {
public:
    BoardScreen() { scheduleUpdate(); }

    Node* getBoardContainer() override { return m_container; }
    Node* getOverlayLayer() override { return m_overlay; }
    void update(float dt) override { solver.onTimer(dt); }

private:
    Node* m_container = add(ClippingNode::create(Rect(0, 0, kBoardPixels, kBoardPixels)), kBoardOrigin);
    Node* m_overlay = add(Node::create());

public:
    // Declared after the two node pointers, since members are built in that order: the solver
    // takes this host in its constructor and may ask for either node from then on.
    StageSolver solver{*this};
};

class Screen : public AppTest {
protected:
    void SetUp() override {
        needGl();
        launch();
        loadSheets(SheetGroup::Play);
    }

    StageSolver& solver() { return m_screen->solver; }
    MapData& map() { return *solver().getCurrentMap(); }

    // The file holds exactly one stage, and the app's count is set to match. The mode goes into
    // the host's static field because initGame takes no argument for it.
    void install(const StageRecord& stage, GameMode mode) {
        m_assets.write(stageFileName(mode), writeStageFile(std::array{stage}));
        app().m_stageFileCount = 1;
        BoardHost::m_gamemode = mode;
    }
    // Puts up a new screen with a solver of its own, so references taken earlier from solver() or
    // map() do not follow. Seeding comes after the screen is built and right before initGame, so
    // draws made while building cannot shift the game.
    bool open(std::uint32_t seed = 7) {
        m_screen = show(makeRef<BoardScreen>());
        vtutils::srand(seed);
        return solver().initGame();
    }
    void start(const StageRecord& stage, GameMode mode = GAMEMODE_STAGE, std::uint32_t seed = 7) {
        install(stage, mode);
        ASSERT_TRUE(open(seed));
        solver().startGame();
        settle();
    }
    // Runs until the player may move or the game has ended. The tutorial and the offer to continue
    // wait for an answer, so both are answered within the polled condition, whenever they come up.
    void settle() {
        const auto answerAndCheck = [this] {
            if (map().getTurnState() == TurnState::Tutorial) solver().setTutorEnd();
            if (map().getTurnState() == TurnState::EndInfo) solver().declineContinue();
            return solver().canUserInput() || solver().isEnded();
        };
        ASSERT_TRUE(runUntil(answerAndCheck, 600));
    }

    static Vec2 at(GridPos cell) { return kBoardOrigin + cell.center(); }

    /// The sprites on view whose frame name starts like that.
    std::vector<Sprite*> sprites(std::string_view prefix, const Node* root = nullptr) {
        // Without a root the walk starts at the screen. An invisible node hides its whole subtree,
        // a sprite without a frame is passed over though its children are still searched, and a
        // parent is listed before its children.
        std::vector<Sprite*> found;
        for (Node* child : (root ? root : m_screen)->getChildren()) {
            if (!child->isVisible()) continue;
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->name.starts_with(prefix))
                found.push_back(sprite);
            std::ranges::copy(sprites(prefix, child), std::back_inserter(found));
        }
        return found;
    }

    void expectJewelsShownInPlace() {
        // Frame names are paired with cell indexes and both lists sorted, so the order of blocks
        // and nodes does not matter, while a missing, doubled, misplaced or wrongly coloured
        // sprite does.
        std::vector<std::pair<std::string, int>> expected, shown;
        for (const auto& block : map().getBlocks()) {
            if (block->isJewel()) expected.emplace_back(blockFrameName(*block), block->pos.index());
        }
        for (const Sprite* sprite : sprites("game/jewel_")) {
            const Vec2 corner = sprite->convertToWorldSpace({0, 0}) - kBoardOrigin;
            const GridPos cell{static_cast<int>(std::lround(corner.x / 80)),
                               static_cast<int>(std::lround(corner.y / 80))};
            // Rounding alone would accept a sprite up to half a cell off: 118 pixels gives 118 /
            // 80 = 1.475, so cell 1, whose corner is at 80. The distance check catches those 38
            // pixels.
            EXPECT_LT((corner - cell.corner()).length(), 0.1f);
            EXPECT_EQ(sprite->getOpacity(), kOpaque);
            shown.emplace_back(sprite->getSpriteFrame()->name, cell.index());
        }
        std::ranges::sort(expected);
        std::ranges::sort(shown);
        EXPECT_EQ(shown, expected);
    }

    BoardScreen* m_screen = nullptr;
};

TEST_F(Screen, ShowsExactlyTheGameThatIsPlayedWithoutIt) {
    // An ASSERT that fails inside start or settle leaves only that helper, so the loops ask
    // HasFailure themselves to stop at the first bad seed.
    for (std::uint32_t seed = 1; seed <= 25 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const StageRecord stage = makeWildStage(seed);
        HeadlessPlay unseen(stage, {.seed = seed});
        start(stage, GAMEMODE_STAGE, seed);
        while (!unseen.isOver() && !HasFailure()) {
            // Gives the sprites time to come to rest before their places are compared.
            wait(1.5f);
            expectJewelsShownInPlace();
            unseen.playAiMove();
            solver().autoPlayStep();
            settle();
            EXPECT_EQ(solver().getStage().getLiveRecord(), unseen.solver().getStage().getLiveRecord());
            EXPECT_EQ(solver().getScore(), unseen.solver().getScore());
            // Equal generator states mean that both games have drawn alike so far. A draw too many
            // on one side shows here even while the scores still agree.
            EXPECT_EQ(vtutils::generator(), unseen.solver().random());
        }
        EXPECT_TRUE(solver().isEnded());
        EXPECT_EQ(solver().isWon(), unseen.outcome().won);
        wait(2);
        EXPECT_THAT(sprites("effect/"), ElementsAre());
        EXPECT_THAT(sprites("blockeffect/"), ElementsAre());
    }
}

TEST_F(Screen, ADragSwapsOnceAndOnlyWhatCanMove) {
    const Picture board{"g/C g . g", "b b . b", "r r . r"};
    start(drawStillStage(board));
    // Neither direction swaps the g/C cell, a drag off the drawn columns finds no partner, and a
    // lone tap swaps nothing. No turn has begun, so input is still open without settling.
    drag(at({0, 2}), at({1, 2}));
    drag(at({1, 2}), at({0, 2}));
    drag(at({3, 0}), at({4, 0}));
    tap(at({3, 0}));
    EXPECT_TRUE(solver().canUserInput());

    // Three cells long, yet it swaps only with the neighbour at {2, 0}: r r . r becomes r r r .,
    // the line clears, and the still stage refills nothing, which leaves _ _ _ . in the bottom
    // row.
    drag(at({3, 0}), at({0, 0}));
    settle();
    EXPECT_THAT(pictureOf(map()), ElementsAre(board[0], board[1], "_ _ _ ."));
    EXPECT_EQ(solver().getMovesUsed(), 1);
}

TEST_F(Screen, AnItemIsSpentOnAJewelAndClosesTheBoardUntilItsTurnEnds) {
    saveData().setAmount(WalletSlot::Rainbow, 2);
    start(drawStillStage({"k . . . g", "b b . b #", "r r . r #"}));
    solver().setUseItemState(ItemState::Rainbow);
    // The cell holds k, not a jewel: the tap ends item mode but costs nothing, so the state has to
    // be set again below.
    tap(at({0, 2}));
    EXPECT_FALSE(solver().isItemMode());
    EXPECT_EQ(saveData().amount(WalletSlot::Rainbow), 2);

    solver().setUseItemState(ItemState::Rainbow);
    tap(at({4, 2}));
    // This swap would complete r r r, but it comes while the item's turn is running. The unchanged
    // bottom row below shows that it was refused.
    drag(at({3, 0}), at({2, 0}));
    settle();
    EXPECT_THAT(pictureOf(map()), ElementsAre("k _ _ _ _", "b b . b #", "r r . r #"));
    EXPECT_EQ(saveData().amount(WalletSlot::Rainbow), 1);
}

TEST_F(Screen, AnIdleBoardGlowsAHintAndThenShowsItsFlow) {
    start(drawStage({"r/+> r/> ./> r/>"}));
    // A glow is a child node of its jewel's sprite, so jewels with children are the ones that
    // glow.
    const auto glowing = [&] {
        return std::ranges::count_if(sprites("game/jewel_"),
                                     [](Sprite* jewel) { return !jewel->getChildren().empty(); });
    };
    // The waits add up from the settled board: the glow starts between 3.4 and 3.8 seconds, and
    // the direction sprite appears between 5.4 and 5.6.
    wait(3.4f);
    EXPECT_EQ(glowing(), 0);
    const Color4 before = pixelAt(capture(), at({0, 0}) + Vec2(0, 20));
    wait(0.4f);
    EXPECT_EQ(glowing(), 3);
    EXPECT_GT(pixelAt(capture(), at({0, 0}) + Vec2(0, 20)).b, before.b);
    const auto glowTexture = [&](int i) {
        return dynamic_cast<Sprite&>(*sprites("game/jewel_2")[i]->getChildren().at(0)).getTexture();
    };
    EXPECT_EQ(glowTexture(0), glowTexture(1));
    // Its texture holds only the part that shows, in the jewel's own place.
    Sprite& jewel = *sprites("game/jewel_2")[0];
    const Node& glow = *jewel.getChildren().at(0);
    EXPECT_EQ(glow.getContentSize(), jewel.getContentSize());
    EXPECT_EQ(glow.getPosition(), jewel.getContentSize().center());
    EXPECT_LT(glowTexture(0)->getSize().width, jewel.getContentSize().width);

    wait(1.6f);
    EXPECT_THAT(sprites("game/direction"), ElementsAre());
    wait(0.2f);
    ASSERT_EQ(sprites("game/direction").size(), 1u);
    // Allows 60 to 140 pixels right of the first cell's centre. With cells 80 wide, that range
    // takes in the second cell's centre.
    EXPECT_NEAR(sprites("game/direction")[0]->getPosition().x, at({0, 0}).x + 100, 40);

    // The swap would give r . r r, which is no line of three, so it is the drag itself and not a
    // removal that clears the glow and the direction sprite.
    drag(at({1, 0}), at({2, 0}));
    EXPECT_EQ(glowing(), 0);
    EXPECT_THAT(sprites("game/direction"), ElementsAre());
}

TEST_F(Screen, BothSoundsOfACombinationPlay) {
    struct Listener : PlayServices {
        std::unique_ptr<MapView> createView(MapData& map) override { return std::make_unique<GameMapBoard>(map); }
        void playSound(std::string_view name) override { ++sounds[std::string(name)]; }

        std::map<std::string, int> sounds;
    };
    for (const auto& [row, sound] :
         {std::pair{"r- g| .", "SND_GAME_SPECIAL_STRIPE"}, {"r- g* .", "SND_GAME_SPECIAL_STRIPE_BOMB"}}) {
        BoardScreen* screen = show(makeRef<BoardScreen>());
        // A second solver with its own services uses the screen only as host. The screen's update
        // drives the other solver, so this one gets its frames by hand in the polled condition.
        StageSolver play(*screen, std::make_unique<Listener>(), vtutils::generator());
        play.setUpGame(GAMEMODE_STAGE, drawStage({row}), 5);
        play.startGame();
        runUntil([&] {
            play.onTimer(kFrameTime);
            play.autoPlayStep();
            return play.isEnded();
        });
        // The two specials swapped with each other must give two plays. A sound that never played
        // reads as 0 here.
        EXPECT_EQ(static_cast<Listener&>(play.services()).sounds[sound], 2);
    }
}

TEST_F(Screen, AnArcadeGameIsResumedOnceAsItWasLeft) {
    const StageRecord stage = drawStillStage({"g g . g @ b*", "_/T3 m/X2 . ./G k r|", "r/W2 r . r g/C ."});
    start(stage, GAMEMODE_ARCADE);
    drag(at({3, 0}), at({2, 0}));
    settle();
    ASSERT_TRUE(solver().saveArcadeGame());
    const Picture left = pictureOf(map());
    // The saved turn has cleared r r r and taken the W2 of its first cell down to W1, so a resume
    // that merely reloaded the stage could not pass.
    ASSERT_EQ(left[2], "_/W1 _ _ . g/C .");

    app().m_arcadeSaved = true;
    ASSERT_TRUE(open());
    EXPECT_EQ(solver().getScore(), 120);
    EXPECT_EQ(solver().getMovesUsed(), 90);
    EXPECT_EQ(solver().getStage().maxmove, kArcadeMoveBudget);
    // Only the jewel at the second cell is left open, as any of four letters. The numbers T2 and
    // X1, one less than the T3 and X2 first drawn, must match exactly.
    EXPECT_THAT(pictureOf(map()),
                ElementsAre(left[0], testing::MatchesRegex(R"(_/T2 [.rgb]/X1 \. \./G k r\|)"), left[2]));

    // The first resume used up the save, so the same call now starts a new game at score 0.
    ASSERT_TRUE(open());
    EXPECT_EQ(solver().getScore(), 0);
}

TEST_F(Screen, ADamagedArcadeGameGivesWayToANewOne) {
    start(drawStage({"r r . r"}), GAMEMODE_ARCADE);
    // Sets a score that a new game does not start with, so a partly restored save would show.
    solver().counters().score = 500;
    ASSERT_TRUE(solver().saveArcadeGame());
    // Keeps only the first 70 bytes. Opening must still succeed with the board as drawn, and must
    // leave the save empty.
    m_data.write("arcade1.dat", m_data.read("arcade1.dat").substr(0, 70));
    app().m_arcadeSaved = true;
    ASSERT_TRUE(open());
    EXPECT_EQ(solver().getScore(), 0);
    EXPECT_THAT(pictureOf(map()), ElementsAre("r r . r"));
    EXPECT_EQ(m_data.read("arcade1.dat"), "");
}

TEST_F(Screen, AnUnreadableStageLeavesAHarmlessController) {
    start(drawStage({"r r . r"}));
    EXPECT_TRUE(solver().isNextShow());
    EXPECT_FALSE(solver().saveArcadeGame());
    // The stage's file is replaced by text that does not load, so resetGame fails and the file's
    // name is reported as bad exactly once.
    m_assets.write(stageFileName(GAMEMODE_STAGE), "not a stage file");
    EXPECT_FALSE(solver().resetGame());
    EXPECT_THAT(takeBadAssets(), ElementsAre(stageFileName(GAMEMODE_STAGE)));
    // With no stage loaded, these calls must leave the board closed and bare. The empty prefix
    // below matches every framed sprite, so none may remain on view.
    solver().startGame();
    solver().resumeGame();
    solver().giveUp();
    solver().autoPlayStep();
    wait(1);
    EXPECT_FALSE(solver().canUserInput());
    EXPECT_THAT(sprites(""), ElementsAre());
}

}  // namespace
}  // namespace orb
