/*
 * Checks what the app leaves in its data folder between launches and how it copes when those files
 * are damaged, missing or bound to another name. Calling launch() again inside a test stands for a
 * restart: the files in m_data carry over and the state in memory has to come from them. The tests
 * alter files between launches, then compare what was reported, what saveData() holds and what the
 * files contain.
 */
#include "app/CoreTest.h"

namespace orb {
namespace {

using testing::HasSubstr;

class SaveFilesTest : public CoreTest {
protected:
    static void expectNewPlayer() {
        EXPECT_EQ(saveData().gold(), 100);
        EXPECT_EQ(saveData().amount(WalletSlot::Color), 3);
        EXPECT_EQ(saveData().amount(WalletSlot::AutoPlay), 10);
        for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(saveData().getSingleStageLocked(mode, 0, 0), 1);
        EXPECT_EQ(saveData().getSingleStageLocked(0, 0, 1), 0);
    }

    static void earn(int gold) {
        saveData().addGold(gold);
        app().saveAndSync();
    }
};

TEST_F(SaveFilesTest, TheFirstLaunchMakesTheFilesAndARelaunchReadsThem) {
    EXPECT_EQ(errorsOf(launch), "");
    expectNewPlayer();
    EXPECT_EQ(app().m_openStageCount, 1000);
    EXPECT_EQ(app().m_onlineStageCount, 20);
    EXPECT_TRUE(app().getStageOpenOn());
    const std::string id = app().getUUID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F-]{16}"));
    EXPECT_NE(id, "4392623531238467");
    EXPECT_EQ(storedRecord()["m_saveIdx"], 1);
    EXPECT_EQ(storedRecord("vtsi.sav")["saveidcnt"], 1);
    // The slot file is stored scrambled, so a member name must not be readable in its raw bytes.
    EXPECT_THAT(m_data.read("vtsave0.sav"), testing::Not(HasSubstr("m_saveIdx")));

    saveData().setQuestIndex(0, 0, 12);
    saveData().setLose(2);
    app().setStageOpenOn(false);
    earn(50);
    // The two copies carry different counters: the file holds 2 and the text handed to the host
    // holds 3.
    EXPECT_EQ(storedRecord()["m_saveIdx"], 2);
    EXPECT_EQ(parseJson(m_host.commands("changejavadata").at(0)["value"].asString()).value()["m_saveIdx"], 3);

    EXPECT_EQ(errorsOf(launch), "");
    EXPECT_EQ(saveData().gold(), 150);
    // The 1000 stages of the first launch plus the quest index of 12 set above.
    EXPECT_EQ(app().m_openStageCount, 1012);
    EXPECT_EQ(app().m_myInfo.m_lose, 2);
    EXPECT_EQ(storedRecord()["file_version"], 1);
    EXPECT_EQ(app().getPlayCnt(), 2);
    EXPECT_EQ(app().getUUID(), id);
    EXPECT_FALSE(app().getStageOpenOn());
}

TEST_F(SaveFilesTest, ADamagedSlotFileIsKeptAsideAndThePlayerStartsAfresh) {
    launch();
    const std::string whole = m_data.read("vtsave0.sav");
    // Scrambled with the right key but holding no record, so its content has to give it away.
    const std::string noRecord(asText(scrambled(asBytes("{}"), settings().saveKey)));
    const std::pair<std::string, std::string> cases[] = {{whole.substr(0, whole.size() / 2), "vtsave0.sav.damaged"},
                                                         {noRecord, "vtsave0.sav.damaged2"}};
    // The order matters: the first case takes the name ending in .damaged, so the second file has
    // to move on to .damaged2.
    for (const auto& [bytes, keptAs] : cases) {
        m_data.write("vtsave0.sav", bytes);
        EXPECT_THAT(errorsOf(launch), HasSubstr(keptAs));
        expectNewPlayer();
    }
    // Read after both launches, so a second file that overwrote the first would show.
    for (const auto& [bytes, keptAs] : cases) EXPECT_EQ(m_data.read(keptAs), bytes);

    std::filesystem::remove(m_data.path() / "vtsave0.sav");
    EXPECT_THAT(errorsOf(launch), HasSubstr("vtsave0.sav is missing"));
    // The launch before this one wrote a new slot file, so nothing is missing any more.
    EXPECT_EQ(errorsOf(launch), "");
    expectNewPlayer();
}

TEST_F(SaveFilesTest, LosingThePreferencesOrTheIndexKeepsTheSave) {
    launch();
    earn(900);
    app().setTutorEnd(3, true, true);
    for (const std::string_view lost : {Preferences::kFileName, std::string_view("vtsi.sav")}) {
        m_data.write(lost, "scribble");
        launch();
        EXPECT_EQ(saveData().gold(), 1000) << lost;
        EXPECT_TRUE(app().getTutorEnd(3));
        EXPECT_TRUE(app().getTutorLocalEnd(3));
        // Number 2 was not set, so a reader that answers true for every number fails here.
        EXPECT_FALSE(app().getTutorEnd(2));
    }
}

TEST_F(SaveFilesTest, ASaveThatCannotBeWrittenIsReported) {
    launch();
    std::filesystem::remove(m_data.path() / "vtsave0.sav");
    // A folder with a file in it now bears the save's name, and a plain file cannot replace it.
    m_data.write("vtsave0.sav/in-the-way", "x");
    EXPECT_THAT(errorsOf([] { app().saveSaveData(); }), HasSubstr("could not save"));
}

TEST_F(SaveFilesTest, ARecordBoundToAnotherNameGivesWayToThePlayersOwn) {
    const auto launchAs = [this](const char* name) {
        SaveInfoData index;
        index.setSlotCount(2);
        index.setUserIndexName(0, name);
        storeRecord("vtsi.sav", index.toJsonStr());
        // Slot 0 is bound to Ada by m_savenameon, whatever name the index gives it. ADA matches
        // despite the case, and the higher counter of slot 1 does not count. For bo the record
        // comes from slot 1. Cy matches neither, so a new player starts and Ada's record is kept
        // under a name ending in .foreign.
        storeRecord("vtsave0.sav", R"({"m_saveIdx": 3, "m_savenameon": true, "m_savename": "Ada", "m_win": 1})");
        storeRecord("vtsave1.sav", R"({"m_saveIdx": 9, "m_savename": "Bo", "m_win": 2})");
        launch();
        return app().m_myInfo.m_win;
    };
    EXPECT_EQ(launchAs("ADA"), 1);
    EXPECT_EQ(launchAs("bo"), 2);
    EXPECT_EQ(launchAs("Cy"), 0);
    expectNewPlayer();
    EXPECT_EQ(storedRecord("vtsave0.sav.foreign")["m_savename"], "Ada");
}

TEST_F(SaveFilesTest, TheCloudCopyIsTakenOnlyWhenItIsNewer) {
    launch();
    app().checkSaveFileIdName("Ada", R"({"m_saveIdx": 1, "m_win": 5})");
    EXPECT_EQ(saveData().getWin(), 0);
    EXPECT_EQ(storedRecord("vtsi.sav")["saveidnamelist"][0]["uname"], "Ada");
    app().checkSaveFileIdName("Ada", R"({"m_saveIdx": 40, "m_win": 5})");
    EXPECT_EQ(storedRecord()["m_win"], 5);
    // The counter goes on from the accepted copy's 40 and has risen twice by now.
    EXPECT_EQ(saveData().getSaveIdx(), 42);
}

TEST_F(SaveFilesTest, TheDownloadListDeletesItsFilesAndNothingOutsideTheFolder) {
    launch();
    const auto outside = m_assets.write("precious", "x");
    // Climbs out of m_data and into m_assets, which works as a path because the two folders lie
    // side by side.
    const std::string climbing = "../" + m_assets.path().filename().string() + "/precious";
    m_data.write("a.webp", "x");
    m_data.write("b.webp", "x");
    app().addDownImgFiles("a.webp");
    app().addDownImgFiles("b.webp");
    // Two names of six characters, each with one separator byte: 2 * 7 = 14.
    EXPECT_EQ(m_data.read("kdownlist.lst").size(), 14u);
    // A relative path, an absolute path, and a name whose comma would make the save file a second
    // entry of the list.
    for (const std::string& name : {climbing, outside.string(), std::string("c.webp,vtsave0.sav")}) {
        app().addDownImgFiles(name);
    }

    app().checkDownImgFiles();
    EXPECT_EQ(m_data.read("a.webp") + m_data.read("b.webp") + m_data.read("kdownlist.lst"), "");
    EXPECT_EQ(m_assets.read("precious"), "x");
    EXPECT_NE(m_data.read("vtsave0.sav"), "");
}

}  // namespace
}  // namespace orb
