#include "support/SystemTest.h"

namespace fs = std::filesystem;
using namespace host;
using namespace standin;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BulkImportTest : public SystemTest {
protected:
    // Grids are on by default so that an import has elements to count; tests that need an import
    // without them set this back to 0.
    BulkImportTest() { settings[Setting::Grids] = 1; }

    /// Five markers and five dimensions.
    static constexpr std::size_t kGridElements = 10;
};

TEST_F(BulkImportTest, RunsTheToolFourTimesAndLeavesOnlyTheProjectChanged) {
    // In Shift-JIS both 表 and ソ end in the byte 0x5C, the backslash, so splitting the path byte by
    // byte would cut the name apart. The long folder name stretches the path towards the 255-byte
    // cut checked below.
    dataFile = folder / std::string(200, 'd') / "表ソ model.db";
    fs::create_directory(dataFile.parent_path());
    // Old text in each field shows that the import also blanks the fields it has no value for.
    host.project.info.fill("old");
    const CommandReport report = Import();

    ExpectCompletedInFull(report);
    EXPECT_THAT(ClosingMessage(report), testing::MatchesRegex("変換が完了しました。\r\n\r\n　変換時間：([0-9]+秒)?"));
    EXPECT_EQ(report.messages.at(0).caption, "KALDUR 連携 for Archicad 26");
    EXPECT_THAT(report.undoSteps, ElementsAre("CreateProfile", "CreateElement"));

    const std::string temp = PathToModuleText(tempFolder) + "\\";
    const std::string job = PathToModuleText(dataFile);
    // The second launch gets the job's own path, but the third gets a copy in the temporary
    // folder, so the conversion works on the copy.
    EXPECT_THAT(TakeCommandLines(),
                ElementsAre("S1/" + temp + "JobName.tmp/10 20 1600 900",
                            "S2/" + temp + "ConvSetFile.tmp/" + job + "/10 20 1600 900",
                            "S3/" + temp + "表ソ model.db/" + temp + "ZRKKALDUR1\\", "S4/" + temp + "ZRKKALDUR1\\"));
    // Folders may stay behind, but no file may.
    for (const auto& entry : fs::recursive_directory_iterator(tempFolder)) {
        EXPECT_TRUE(entry.is_directory()) << entry.path();
    }
    EXPECT_TRUE(fs::exists(dataFile));
    EXPECT_THAT(host.project.info, ElementsAre("", "サンプルビル", "", "", "", "", "", "", "", "", "", "",
                                               FromAnsi(ToAnsi(job).substr(0, 255)), "", "", ""));
}

// The job lies where the import puts and removes its own copy, so the bytes are compared
// afterwards. The path is passed with forward slashes, the same character that separates the
// arguments on the tool's command line.
TEST_F(BulkImportTest, AJobInTheTemporaryFolderSurvivesAndSlashesInItsNameShiftNothing) {
    dataFile = tempFolder / "model.db";
    model.SaveAs(dataFile);
    const std::string bytes = ReadFile(dataFile);
    ExpectCompletedInFull(ImportJob(dataFile.string()));
    EXPECT_EQ(ReadFile(dataFile), bytes);
}

TEST_F(BulkImportTest, CancellingChangesAndSaysNothingWhateverAnEarlierRunLeft) {
    ImportInFull();
    const std::string before = ProjectText();

    // A usable job name is left over from before, so an empty answer must count as a cancel and
    // not fall back to it.
    WriteFile(tempFolder / "JobName.tmp", ToAnsi(PathToModuleText(dataFile)));
    EXPECT_EQ(ClosingMessage(ImportJob("")), "");
    EXPECT_EQ(ClosingMessage(ImportJob("  ")), "");

    settings[Setting::Accepted] = 0;
    EXPECT_EQ(ClosingMessage(Import()), "");

    // The tool ends without an answer, and a file that asks for deletion is lying about.
    WriteFile(tempFolder / "ConvSetFile.tmp", "1" + std::string(22, '\n') + "1\n");
    fs::remove(folder / "settings.txt");
    EXPECT_EQ(ClosingMessage(RunMenu(kBulkImport)), "");

    EXPECT_EQ(ProjectText(), before);
}

TEST_F(BulkImportTest, AFailedReadIsReportedAndClearsNothing) {
    ImportInFull();
    const std::string before = ProjectText();
    settings[Setting::DeleteExisting] = 1;
    // The number of tool launches shows how far the run got before it stopped. As deletion is
    // switched on, clearing too early would show up in the project text.
    const auto expectFailure = [&](const CommandReport& report, const std::string& message, std::size_t toolRuns) {
        EXPECT_EQ(report.messages.at(0).text, message);
        EXPECT_EQ(report.messages.at(0).caption, "KALDUR 連携 for Archicad");
        EXPECT_EQ(report.messages.at(0).style, os::MessageStyle::Warning);
        EXPECT_TRUE(WasInterrupted(report));
        EXPECT_EQ(TakeCommandLines().size(), toolRuns);
        EXPECT_EQ(ProjectText(), before);
    };
    const std::string unreadable = "データの読み込みに失敗しました";
    // Discards the launches of the full import, so the counts below start from zero.
    TakeCommandLines();

    expectFailure(ImportJob("\\no\\such.db"), unreadable, 2);

    fs::create_directory(tempFolder / "folder.db"); // exists, but the tool cannot convert it
    // A success result from an earlier run must not be mistaken for the answer to this one.
    WriteFile(tempFolder / "ZRKKALDUR1" / "ReadResult", "OK");
    expectFailure(ImportJob("folder.db"), unreadable, 3);

    // The tool completes all four launches here, and the failure comes only when the converted
    // data is read.
    WriteFile(folder / "text.db", std::string(2000, 'x'));
    expectFailure(ImportJob(PathToModuleText(folder / "text.db")), unreadable, 4);

    model.Execute("DROP TABLE KEINODE");
    expectFailure(Import(), "節点情報を取得できませんでした！！", 4);
    EXPECT_FALSE(fs::exists(tempFolder / "model.db"));
}

TEST_F(BulkImportTest, OneUndoTakesBackTheElementsAndAnotherTheClearing) {
    frame.storyHeights = {4000};
    StartAfresh();
    ImportInFull();
    const std::vector<const Element*> first = ElementsOn("通り芯");
    // The identifier is copied now because the next import deletes the element that the pointer
    // refers to.
    const API_Guid oldMarker = first.at(0)->record.guid;

    settings[Setting::DeleteExisting] = 1;
    EXPECT_THAT(Import().undoSteps, ElementsAre("CreateProfile", "DeleteElement", "CreateElement"));
    EXPECT_EQ(host.project.Find(oldMarker), nullptr);
    // Five dimensions from the first import remain beside five new ones.
    EXPECT_EQ(ElementsOfType(HostElementType::Dimension).size(), 10U) << "dimensions are no part of the model";

    // The first undo removes the new markers while the old ones are still deleted. The second
    // brings back the five old markers, which with the five remaining dimensions make ten, under
    // their former identifiers.
    host.project.Undo();
    EXPECT_THAT(ElementsOn("通り芯"), IsEmpty());
    host.project.Undo();
    EXPECT_EQ(host.project.Elements().size(), kGridElements);
    EXPECT_NE(host.project.Find(oldMarker), nullptr);
}

TEST_F(BulkImportTest, ClearingGoesOnAfterAFailedDeletionAndRemovesTheOuterStories) {
    ImportInFull();
    host.project.stories.insert({{-2, {}}, {-1, {}}, {3, {}}, {4, {}}});
    settings[Setting::DeleteExisting] = 1;
    // With no new markers drawn, any left on the layer must be old: one of five survives the
    // failed deletion, matching the 1 in the closing message.
    settings[Setting::Grids] = 0;
    FailCalls("DeleteElements", 2);

    const CommandReport report = Import();
    EXPECT_THAT(ClosingMessage(report), testing::StartsWith("変換が完了しました。"));
    EXPECT_THAT(ClosingMessage(report), testing::EndsWith("\r\n\r\nご注意）\r\n   処理できなかった要素が1件あります"));
    EXPECT_EQ(ElementsOn("通り芯").size(), 1U);
    EXPECT_THAT(host.project.stories, ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2)));

    host.failCall = nullptr;
    ImportInFull(); // the count starts anew
}

TEST_F(BulkImportTest, AFailedStageInterruptsTheRun) {
    // The host calls fail one at a time, and the streamed name tells which one did not stop the
    // run.
    for (const char* call : {"RunUndoableCommand", "GSTO", "CSTO", "CPRN"}) {
        FailCalls(call);
        EXPECT_TRUE(WasInterrupted(Import())) << call;
    }
}

TEST_F(BulkImportTest, ProgressNamesEachStage) {
    std::vector<std::string> shown;
    host.onProgress = [&](const Progress& progress) {
        shown.push_back(progress.mainText + " " + progress.subText + " " + std::to_string(progress.bar));
    };
    int redraws = 0;
    // The failure hook serves as a counter here: it returns false, so no call fails.
    host.failCall = [&](std::string_view name, std::int64_t) {
        redraws += name == "RDRW" ? 1 : 0;
        return false;
    };
    settings[Setting::Grids] = 0;
    ImportInFull();
    // Within a stage the bar is a percentage, so floor 1 of 4 gives 25, but the last step jumps to
    // 1000 instead of 100.
    EXPECT_THAT(shown, ElementsAre("データ取得... モデルデータ取得... 0", "データ取得... モデルデータ取得... 1000",
                                   "フロア...0/100 フロア変換... 0", "フロア...1/4 フロア変換... 25",
                                   "フロア...2/4 フロア変換... 50", "フロア...3/4 フロア変換... 75",
                                   "フロア...4/4 フロア変換... 1000", "フロア...100/100 フロア変換... 1000"));
    EXPECT_EQ(redraws, 1);
}

} // namespace
