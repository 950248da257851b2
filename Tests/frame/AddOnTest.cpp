/*
 * Exercises the add-on from the host's side, first through the raw table of exported functions and
 * then through menu commands. The first test loads the library itself and calls the same exports
 * before and after handing over the host's function table. The menu tests use a fixture whose
 * RunMenu reports the messages a command showed, while TakeCommandLines yields the launches of the
 * external tool.
 */
#include "platform/os/Clock.h"
#include "support/SystemTest.h"

namespace fs = std::filesystem;
using namespace host;
using namespace standin;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(AddOn, DoesNothingWithoutTheHostsTableAndComplainsWhenNotReleased) {
    // The host outlives the inner scope because its debug output is read after the library has
    // been unloaded.
    Host host;
    {
        const SharedLibrary library(GetAddOnFile());
        HostAddOnExports exports{};
        reinterpret_cast<void (*)(HostAddOnExports*)>(library.Find("GetExportedFuncAddrs"))(&exports);
        EXPECT_EQ(exports.interfaceVersion, 0x1A0001U);
        EXPECT_EQ(exports.hostVersion, 26000U);

        HostAddOnDescription description;
        EXPECT_EQ(exports.describe(description), 0);
        EXPECT_EQ(exports.registerMenus(nullptr), HostError::MissingImports);
        EXPECT_EQ(exports.installHandlers(&host), HostError::MissingImports);
        EXPECT_EQ(exports.release(), HostError::MissingImports);

        reinterpret_cast<HostStatus (*)(const HostFunctionTable*)>(library.Find("SetImportedFuncAddrs"))(
            &GetFunctionTable());
        EXPECT_EQ(exports.describe(description), 1);
        EXPECT_EQ(ToUtf8(description.name), "KALDUR 連携 for Archicad for Archicad 26");
        EXPECT_EQ(exports.registerMenus(nullptr), HostError::None);
        EXPECT_EQ(exports.installHandlers(&host), HostError::None);
    }
    // The earlier release call failed for lack of imports and none followed, so leaving the scope
    // has to produce the complaint.
    EXPECT_THAT(host.debugOutput, testing::MatchesRegex("Abnormal add-on termination \\(\".*ZRKKALDUR1.*\"\\)\n"));
}

using MenuTest = SystemTest;

TEST_F(MenuTest, OnlyAnUnknownCommandShowsTheUnknownMenuMessage) {
    EXPECT_THAT(RunMenu({kCommandMenu, 3}).messages, IsEmpty());
    // Covers an unknown item in the known menu and a menu number that is itself unknown.
    for (const HostMenuParameters command : {HostMenuParameters{kCommandMenu, 6}, {32500, 1}}) {
        const CommandReport report = RunMenu(command);
        ASSERT_EQ(report.messages.size(), 1U);
        EXPECT_EQ(report.messages[0].text, "不明なメニューが実行されました！");
        EXPECT_EQ(report.messages[0].caption, "KALDUR 連携 for Archicad 26");
    }
}

TEST_F(MenuTest, VersionInfoGetsTheWindowsRectangle) {
    EXPECT_THAT(RunMenu(kVersionInfo).messages, IsEmpty());
    EXPECT_THAT(TakeCommandLines(), ElementsAre("KALDUR1 10 20 1600 900"));
}

TEST_F(MenuTest, TheGuideGoesToTheViewer) {
    // The result is written under another name and then renamed, so the polling loop below cannot
    // see a half-written file.
    WriteFile(folder / "xdg-open", "#!/bin/sh\nhead -c 4 \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.seen\"\n");
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    // The folder goes in front so that this script is found first, while the rest of the path
    // still supplies head and mv.
    SetVariable("PATH", folder.Path().string() + ":" + GetVariable("PATH"));

    RunMenu(kOperationGuide);
    // The viewer may still be running when RunMenu returns, hence the wait of up to 30 seconds.
    for (const os::Stopwatch waited; !fs::exists(folder / "xdg-open.seen") && waited.Seconds() < 30;) {
        os::Pause(0.01);
    }
    EXPECT_EQ(ReadFile(folder / "xdg-open.seen"), "%PDF");
}

TEST_F(MenuTest, TheHintFollowsEveryBulkImportUntilTheUserSaysNo) {
    for (const os::Answer answer : {os::Answer::Yes, os::Answer::No}) {
        // The answer is captured by value because the handler stays installed after the loop
        // variable is gone.
        host.onMessage = [answer](const Message&) { return answer; };
        const CommandReport cancelled = RunMenu(kBulkImport);
        ASSERT_EQ(cancelled.messages.size(), 1U);
        EXPECT_THAT(cancelled.messages[0].text, testing::EndsWith("\n\n次回もこのダイアログを表示しますか？"));
        EXPECT_EQ(cancelled.messages[0].caption, "KALDUR 連携 for Archicad");
    }
    EXPECT_THAT(RunMenu(kBulkImport).messages, IsEmpty());
    EXPECT_EQ(
        ReadFile(folder / "config/SOFTWARE/VB and VBA Program Settings/KALDUR 連携 for Archicad 26/ShowMessage_3D"),
        "1\n");
}

TEST_F(MenuTest, ACommandThatArrivesDuringAnotherIsIgnored) {
    // Item 99 is unknown, so its message opens while that command is still active, and the handler
    // then sends a second command. Had that one run, a command line would be recorded.
    host.onMessage = [&](const Message&) {
        host.menuHandlers.at(kCommandMenu)(kVersionInfo);
        return os::Answer::Ok;
    };
    RunMenu({kCommandMenu, 99});
    EXPECT_THAT(TakeCommandLines(), IsEmpty());
}

} // namespace
