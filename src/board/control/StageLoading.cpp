/*
 * Brings a stage or a saved arcade game from file to board. initGame tries the saved game first
 * and otherwise goes to resetGame, which finds the stage's record, decodes it and sets up the play
 * with its move limit. Both routes decode the whole record before setUpGame or setUpArcadeGame is
 * called, so a failed read never reaches them. During play, GameServices carries the solver's
 * requests to the app and the save data.
 */
#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "board/StageSolver.h"
#include "board/control/PlayServices.h"
#include "board/format/StageFile.h"
#include "board/view/GameMapBoard.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "kit/util/Files.h"

// Where a play meets the application: its view, sounds, save record and files.
namespace orb {
namespace {

struct ItemStock {
    std::string_view key;
    WalletSlot slot;
};

/// By ItemState.
constexpr std::array<ItemStock, 4> kItemStocks{{
    {"item_hand", WalletSlot::Hand},
    {"item_touch", WalletSlot::Touch},
    {"item_rainbow", WalletSlot::Rainbow},
    {"item_color", WalletSlot::Color},
}};

class GameServices final : public PlayServices {
public:
    std::unique_ptr<MapView> createView(MapData& map) override { return std::make_unique<GameMapBoard>(map); }
    void playSound(std::string_view name) override { app().playSoundEffect(name); }
    bool raiseCounter(AchievementCounter counter) override { return saveData().raiseCounter(counter); }

    void spendItem(ItemState item) override {
        // Turned away before the cast below, because kItemStocks has rows for the four real items
        // only.
        if (item == ItemState::None) return;
        const ItemStock& stock = kItemStocks[static_cast<int>(item)];
        sendTrackerInfo("PLAYSCENE", "ITEM", "USE", stock.key);
        saveData().addAmount(stock.slot, -1);
        // Comes after the deduction, so that the saved record already lacks the spent item.
        app().saveAndSync();
    }

    void markFirstTutorialDone() override {
        if (!app().getTutorEnd(0)) app().setTutorEnd(0, true, true);
    }
};

}  // namespace

StageSolver::StageSolver(BoardHost& host) : StageSolver(host, std::make_unique<GameServices>(), vtutils::generator()) {}

bool StageSolver::initGame() {
    // A missing or unreadable saved game makes loadArcadeGame false, and the play falls through to
    // a fresh stage.
    return (BoardHost::m_gamemode == GAMEMODE_ARCADE && app().m_arcadeSaved && loadArcadeGame()) || resetGame();
}

bool StageSolver::resetGame() {
    init(BoardHost::m_gamemode);
    // The index counts from 0 and the loader's number from 1: index 4 asks for stage 5, which is
    // looked up as 4 again.
    if (!loadStageDataFromAll(BoardHost::m_stageIdx + 1)) return false;
    offerFreeNextShow(BoardHost::m_stageIdx);
    return true;
}

bool StageSolver::loadStageDataFromAll(int number) {
    // Only stage mode loops. In the other modes an index past the end of the file finds no record
    // and the load fails.
    const StageLocation location =
        m_mode == GAMEMODE_STAGE ? locateStage(number - 1, app().m_stageFileCount) : StageLocation{number - 1};
    app().m_stageLoopLevel = location.loopLevel;
    const std::optional<Bytes> file = files().read(stageFileName(m_mode));
    const std::optional<StageRecord> stage = file ? readStageFromFile(*file, location.recordIndex) : std::nullopt;
    if (!stage) {
        reportBadAsset(stageFileName(m_mode), "stage " + std::to_string(number) + " cannot be read");
        return false;
    }
    setUpGame(m_mode, *stage, moveLimitFor(*stage, m_mode, location.loopLevel));
    return true;
}

bool StageSolver::loadArcadeGame() {
    const std::string_view name = arcadeFileName(BoardHost::m_stageIdx);
    const std::optional<Bytes> file = name.empty() ? std::nullopt : vtutils::loadFile(name);
    if (!file) return false;
    // A game is resumed once, and a damaged one is not offered again.
    vtutils::removeFile(name);
    const std::optional<ArcadeRecord> game = readArcadeRecord(*file);
    if (game) setUpArcadeGame(*game);
    return game.has_value();
}

bool StageSolver::saveArcadeGame() const {
    const std::string_view name = arcadeFileName(BoardHost::m_stageIdx);
    // The empty name of a slot outside 0 to 2 has to stop here, before it is used as a file name.
    if (m_mode != GAMEMODE_ARCADE || name.empty() || !getCurrentMap()) return false;
    return vtutils::saveFile(name,
                             writeArcadeRecord({m_stage.getLiveRecord(), m_counters.movesUsed, getCappedScore()}));
}

}  // namespace orb
