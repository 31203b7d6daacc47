/*
 * Runs the built programs as child processes and judges them from outside, by the state they
 * report, their exit status, their standard error and the files they leave. A test sends lines of
 * commands and then asks for the state, whose answer also shows that the commands before it have
 * run. finish() comes before errors() or a picture is read, because the files are complete only
 * once the process has ended.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "e2e/DriveProcess.h"
#include "engine/image/Image.h"
#include "support/VirtualDisplay.h"

namespace orb {
namespace {

using testing::HasSubstr;

TEST(Drive, EqualOptionsAndCommandsGiveEqualOutput) {
    // Each run has a new folder and a new process, so the two share nothing but their options and
    // commands.
    const auto session = [](const std::string& now) {
        const TempFolder folder;
        DriveProcess game({"--now", now});
        game.send("until menu\nwait 1\nback\nwait 1\ndrag 360 800 360 500\nwait 0.3");
        // A file's name may hold blanks.
        game.send("shot " + (folder.path() / "a  shot.png").string() + " ");
        const Json::Value state = game.state();
        EXPECT_EQ(game.finish(), 0);
        EXPECT_EQ(game.errors(), "");
        return std::pair(state, folder.read("a  shot.png"));
    };
    const auto [state, picture] = session("1700000000");
    EXPECT_EQ(state["scene"], "menu");
    EXPECT_GT(state["drawCalls"].asInt(), 0);
    const std::optional<Image> image = decodeImage(asBytes(picture));
    ASSERT_TRUE(image);
    EXPECT_EQ(Size(image->width, image->height), Size(720, 1280));
    // The whole state and the picture's bytes are compared, so a single differing number or pixel
    // fails.
    EXPECT_TRUE(session("1700000000") == std::pair(state, picture));
}

TEST(Drive, AnIdleBoardTakesFewDrawCalls) {
    constexpr int kMostDrawCalls = 30;
    const TempFolder folder;
    DriveProcess game;
    // Stage 11 has no tutorial over its board, and shows every item button.
    game.send("until menu\nplay 0 11\nuntil idle\nshot " + (folder.path() / "shot.png").string());
    EXPECT_EQ(game.state()["scene"], "play");
    EXPECT_LE(game.state()["drawCalls"].asInt(), kMostDrawCalls);
    EXPECT_EQ(game.finish(), 0);
}

TEST(Drive, APlayOfflineNeverLoadsTheHttpLibrary) {
    DriveProcess game;
    game.send("until menu\nplay 2 1\nuntil idle");
    EXPECT_EQ(game.state()["scene"], "play");
    // The process must still be running here, since its entry under /proc goes when it has ended
    // and been waited for.
    std::ifstream file(fmt::format("/proc/{}/maps", game.pid()));
    const std::string maps(std::istreambuf_iterator<char>(file), {});
    // This shows that the map was really read: an unreadable file would give an empty string,
    // which the check for libcurl would pass.
    EXPECT_THAT(maps, HasSubstr("libSDL2"));
    EXPECT_THAT(maps, testing::Not(HasSubstr("libcurl")));
    EXPECT_EQ(game.finish(), 0);
}

TEST(Drive, LanguageAndCountryChooseTheFirstScene) {
    // With no command before it, the state names the scene that the launch itself led to. Each
    // temporary process is killed at the end of its statement.
    EXPECT_EQ(DriveProcess().state()["scene"], "splash");
    EXPECT_EQ(DriveProcess({"--country", "DE"}).state()["scene"], "consent");
    EXPECT_EQ(DriveProcess({"--lang", "ko", "--country", "DE"}).state()["scene"], "agree");
}

TEST(Drive, APlayIsDescribedCellByCell) {
    DriveProcess game;
    game.send("until menu\nplay 0 1\nuntil idle");
    const Json::Value start = game.state();
    EXPECT_EQ(std::tuple(start["scene"], start["mode"], start["stage"], start["movesUsed"], start["score"]),
              std::tuple("play", 0, 1, 0, 0));
    for (const char* member : {"playState", "turnState", "opponentScore", "won"}) EXPECT_TRUE(start.isMember(member));
    // One entry for each cell of a 9 by 9 board.
    ASSERT_EQ(start["blocks"].size(), 81u);
    ASSERT_EQ(start["tiles"].size(), 81u);
    int jewels = 0;
    for (const Json::Value& block : start["blocks"]) {
        // An empty cell is null. The count after the loop keeps a board of nothing but nulls from
        // passing.
        if (block.isNull()) continue;
        ASSERT_EQ(block.size(), 2u);
        EXPECT_TRUE(block[0].asInt() >= 0 && block[0].asInt() < 7);
        ++jewels;
    }
    EXPECT_GT(jewels, 40);

    game.send("auto\nuntil result");
    const Json::Value end = game.state();
    EXPECT_EQ(std::tuple(end["won"], end["progress"]), std::tuple(true, 1));
    EXPECT_GT(end["movesUsed"].asInt(), 0);
    EXPECT_GT(end["score"].asInt(), 0);
    EXPECT_GT(end["playState"].asInt(), start["playState"].asInt());
    EXPECT_EQ(game.finish(), 0);
}

TEST(Drive, ABadCommandOrATimeOutEndsItWithAMessage) {
    // Each command gets its own process, because a failed one ends the game. `play 0 1` and `until
    // menu` work in other tests, and fail here because of the scene that this launch stops at.
    for (const char* command : {"jump", "tap 1", "tap 1 x", "wait nan", "wait -1", "until dawn", "play 0 1",
                                "shot /nowhere/shot.png", "until menu"}) {
        // The agreement waits for the player, so the menu never comes.
        DriveProcess game({"--lang", "ko"});
        game.send(command);
        // The ended process sends no line, and an empty line parses to a null value.
        EXPECT_TRUE(game.state().isNull()) << command;
        EXPECT_EQ(game.finish(), 1) << command;
        EXPECT_THAT(game.errors(), HasSubstr(command));
    }
}

TEST(Drive, ADamagedSaveIsKeptAndTheNextProcessStartsAfresh) {
    const TempFolder data;
    // The first run ends normally on this folder, so the damage is done to one that the game has
    // already used.
    EXPECT_EQ(DriveProcess({"--data", data.path()}).finish(), 0);
    data.write("vtsave0.sav", "scribble");

    DriveProcess game({"--data", data.path()});
    // 100 gold is what a new save holds, so nothing was taken from the damaged one.
    EXPECT_EQ(game.state()["gold"], 100);
    EXPECT_THAT(game.errors(), HasSubstr("vtsave0.sav.damaged"));
    EXPECT_EQ(data.read("vtsave0.sav.damaged"), "scribble");
}

TEST(Drive, AShotReplacesOnlyAFileAndRefusesAPipeOrALink) {
    const TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe.png";
    const std::filesystem::path link = folder.path() / "link.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The link leads to a file whose contents must survive. The pipe has no reader, so an ordinary
    // open for writing would block on it.
    std::filesystem::create_symlink(folder.write("elsewhere.png", "theirs"), link);
    for (const std::filesystem::path& target : {pipe, link}) {
        DriveProcess game;
        game.send("shot " + target.string());
        EXPECT_EQ(game.finish(), 1) << target;
        EXPECT_THAT(game.errors(), HasSubstr(target.string() + " is not a regular file")) << target;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(folder.read("elsewhere.png"), "theirs");

    DriveProcess game;
    // The file behind the link is now named directly, and this time it is replaced by a picture.
    game.send("shot " + (folder.path() / "elsewhere.png").string());
    EXPECT_EQ(game.finish(), 0);
    EXPECT_TRUE(decodeImage(asBytes(folder.read("elsewhere.png"))));
}

TEST(Drive, ASaveNeverWritesThroughAPlantedLinkAndALaunchSweepsStrayTemporaryFiles) {
    const TempFolder data;
    const TempFolder elsewhere;
    EXPECT_EQ(DriveProcess({"--data", data.path()}).finish(), 0);
    data.write("vtsi.sav.tmp", "cut short");

    DriveProcess game({"--data", data.path()});
    game.send("until menu");
    EXPECT_EQ(game.state()["scene"], "menu");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "vtsi.sav.tmp"));
    // The link is made after the launch, so that the sweep of temporary files at the start does
    // not meet it before the save does.
    const std::filesystem::path link = data.path() / "vtsave0.sav.tmp";
    std::filesystem::create_symlink(elsewhere.write("outside", "theirs"), link);
    // Emptied, so that finding contents at the end proves that the save was written.
    data.write("vtsave0.sav", "");
    // Going to the background saves the slot.
    game.send("background");
    game.state();
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.errors(), "");
    EXPECT_EQ(elsewhere.read("outside"), "theirs");
    // symlink_status looks at the link itself; a plain exists() would follow it to the outside
    // file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    EXPECT_NE(data.read("vtsave0.sav"), "");
}

TEST(Programs, AnswerHelpAndVersionAndRefuseADataFolderTheyCannotWrite) {
    const TempFolder folder;
    // The path leads through a regular file, so no folder can be made there, whoever runs the
    // test.
    const std::string impossible = folder.write("file", "x") / "saves";
    for (const char* program : {"orbvale", "orbvale-drive"}) {
        EXPECT_THAT(DriveProcess({"--version"}, program).readLine(), testing::StartsWith("Orbvale 1."));
        EXPECT_EQ(DriveProcess({"--help"}, program).finish(), 0);
        EXPECT_NE(DriveProcess({"--nonsense"}, program).finish(), 0);

        DriveProcess game({"--data", impossible}, program);
        EXPECT_EQ(game.finish(), 1);
        // The whole text is compared, so both programs must print the same prefix and nothing
        // more.
        EXPECT_EQ(game.errors(), "orbvale: cannot write to the data folder " + impossible + "\n");
    }
}

TEST(Programs, TheWindowFitsTheScreenKeepsItsSavesInTheDataFolderAndShutsDownWhenAsked) {
    const VirtualDisplay display;
    const TempFolder home;
    // Set before the spawn, because the child is given the environment as it is at that moment.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    DriveProcess game({}, "orbvale");
    // The search waits until the window is visible, and the click falls in the middle of its 360
    // by 640 area. sed leaves two numbers, the width first.
    Command window(
        "xdotool search --sync --onlyvisible --name '^Orbvale$' getwindowgeometry --shell %1 "
        "mousemove --window %1 180 320 click 1 | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p'");
    EXPECT_EQ(window.readNumber(), 360);
    EXPECT_EQ(window.readNumber(), 640);
    // 0 rather than 143 means that the program handled the signal and exited by itself.
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_EQ(game.errors(), "");
    EXPECT_FALSE(home.read("orbvale/vtsave0.sav").empty());
}

}  // namespace
}  // namespace orb
