/*
 * Exercises the operating system layer on real files, links, windows and a child process: text
 * conversion, paths, file operations, stored user values, message boxes and starting programs.
 * Names and texts are mostly Japanese, because the layer takes narrow strings in the ANSI code
 * page, where the second byte of a character can equal a backslash. Tests that touch the disk work
 * in a scratch folder, and build the narrow path from its native one with FromNativePath.
 */
#include "system/System.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/Unicode.h"
#include "support/Links.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using support::LinkFolder;
using support::ReadFile;
using support::ScratchFolder;
using support::WriteFile;

namespace os {
namespace {

TEST(CodePage, ConvertsBothWaysAndReplacesWhatHasNoForm) {
    // The second byte of both 表 (95 5C) and ソ (83 5C) is the code of a backslash, so a conversion
    // or a path search that goes byte by byte would split them. The half-width letter takes a
    // single byte.
    const std::string ansi = "a\\~\x95\x5C\x83\x5C\xB1\x87\x40"; // 表ソ, a half-width ア, ①
    EXPECT_EQ(AnsiToUtf16(ansi), u"a\\~表ソｱ①");
    EXPECT_EQ(Utf16ToAnsi(u"a\\~表ソｱ①"), ansi);
    EXPECT_EQ(Utf16ToAnsi(std::u16string{'1', 0xD55C, '2'}), "1?2") << "a Hangul syllable";
    // The lone lead byte still yields one unit after the 'a', and nothing is read past the end of
    // the string.
    EXPECT_EQ(AnsiToUtf16("a\x95").size(), 2U) << "a lone lead byte at the end";
    EXPECT_EQ(AnsiToUtf16(""), u"");
}

TEST(Unicode, MalformedTextIsReplacedAndNeverOverrun) {
    // One character for each UTF-8 length from one to four bytes; the last two units are a
    // surrogate pair, which must become a single four-byte sequence.
    const std::u16string wide = {'A', 0xE9, 0x8868, 0xD842, 0xDFB7};
    const std::string narrow = "A\xC3\xA9\xE8\xA1\xA8\xF0\xA0\xAE\xB7";
    EXPECT_EQ(Utf8ToUtf16(narrow), wide);
    EXPECT_EQ(Utf16ToUtf8(wide), narrow);
    // Too long a form, a surrogate, a stray continuation byte, a character cut short.
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF\xED\xA0\x80\x80\xE8\xA1"), std::u16string(4, 0xFFFD));
    // Half a surrogate pair has no UTF-8 form and becomes the three bytes of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, 0xD800)), "\xEF\xBF\xBD");
}

TEST(Paths, ASecondByteThatLooksLikeABackslashSeparatesNothing) {
    const ScratchFolder folder;
    WriteFile(folder / u"表ソ x" / u"能.txt", "found");
    EXPECT_EQ(ReadWholeFile(FromNativePath(folder.Path()) + "\\表ソ x\\能.txt"), "found");
    // A missing file gives no value at all, which callers can tell from an empty file.
    EXPECT_EQ(ReadWholeFile(FromNativePath(folder.Path()) + "\\表ソ x\\none"), std::nullopt);

    standin::SetTempFolder(folder / u"表ソ x");
    // The temporary folder comes back with a closing backslash, so a file name can be appended
    // directly.
    EXPECT_EQ(GetTempFolder(), FromNativePath(folder.Path()) + "\\表ソ x\\");
}

TEST(Files, AreFoundReadAndRemovedUnderJapaneseNames) {
    const ScratchFolder folder;
    const std::string bytes = "a\r\nb\x1A\n"; // text mode would change them
    WriteFile(folder / u"表 x" / u"ソ", bytes);
    const std::string path = FromNativePath(folder.Path()) + "\\表 x\\ソ";
    EXPECT_TRUE(PathExists(path));
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_FALSE(RemoveFile(FromNativePath(folder / u"表 x"))) << "a folder that is not empty";
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_FALSE(PathExists(path));
    // Removing counts as successful when the file is gone afterwards, whoever removed it.
    EXPECT_TRUE(RemoveFile(path)) << "nothing is there";
}

TEST(RenameFile, ReplacesAFileButNotAFolder) {
    const ScratchFolder folder;
    WriteFile(folder / u"表 new", "new");
    WriteFile(folder / u"表 old", "old");
    fs::create_directory(folder / u"表 folder");
    const std::string top = FromNativePath(folder.Path());
    EXPECT_TRUE(RenameFile(top + "\\表 new", top + "\\表 old"));
    EXPECT_EQ(ReadFile(folder / u"表 old"), "new");
    EXPECT_FALSE(PathExists(top + "\\表 new"));

    // A file that another program holds is retried for a while, but a folder at the target will
    // not go away, so that refusal has to come at once.
    const Stopwatch refused;
    EXPECT_FALSE(RenameFile(top + "\\表 old", top + "\\表 folder"));
    EXPECT_LT(refused.Seconds(), 0.5) << "a folder in the way is not waited for";
    EXPECT_FALSE(RenameFile(top + "\\表 new", top + "\\表 other")) << "nothing is there";
    // Neither refused call may have touched the source or its contents.
    EXPECT_EQ(ReadFile(folder / u"表 old"), "new");
}

TEST(IsSameFile, KnowsAFileUnderAnyNameAndTellsItFromItsCopy) {
    const ScratchFolder folder;
    WriteFile(folder / u"表" / "model.db", "data");
    WriteFile(folder / "copy" / "model.db", "data");
    LinkFolder(folder / u"表", folder / "link");
    fs::create_hard_link(folder / u"表" / "model.db", folder / "model.exe"); // Windows derives a mode from the name

    const std::string top = FromNativePath(folder.Path());
    // The same file by its plain path, through a parent step and a doubled separator, through a
    // linked folder, and by a hard link with another name. Comparing path texts would fail on the
    // last three.
    for (const char* name : {"\\表\\model.db", "\\copy\\..\\表\\\\model.db", "\\link\\model.db", "\\model.exe"}) {
        EXPECT_TRUE(IsSameFile(top + "\\表\\model.db", top + name)) << name;
    }
    // The copy has the same name and contents, so only the identity of the file on disk can tell
    // them apart. A missing file is not even the same as itself.
    EXPECT_FALSE(IsSameFile(top + "\\表\\model.db", top + "\\copy\\model.db"));
    EXPECT_FALSE(IsSameFile(top + "\\missing", top + "\\missing"));
}

TEST(DeleteFolderTree, RemovesEverythingAndKeepsTheFolderOnRequest) {
    const ScratchFolder folder;
    const fs::path current = fs::current_path();
    for (const bool keepFolder : {true, false}) {
        // Both rounds start from a full tree, as the first one has emptied the folder and kept it.
        WriteFile(folder / u"表" / "file", "");
        WriteFile(folder / u"表" / u"ソ" / "file", "");
        EXPECT_TRUE(DeleteFolderTree(FromNativePath(folder / u"表") + "\\", keepFolder));
        EXPECT_EQ(fs::exists(folder / u"表"), keepFolder);
        EXPECT_FALSE(fs::exists(folder / u"表" / u"ソ"));
    }
    EXPECT_FALSE(DeleteFolderTree(FromNativePath(folder / "missing"), false));
    // Deleting must not leave the process in another working folder.
    EXPECT_EQ(fs::current_path(), current);
}

TEST(DeleteFolderTree, FollowsNoLink) {
    const ScratchFolder folder;
    WriteFile(folder / "precious" / "file", "kept");
    fs::create_directory(folder / "work");
    LinkFolder(folder / "precious", folder / "work" / "link");
    LinkFolder(folder / "precious", folder / "linked");

    // A link cannot be emptied and kept without reaching into its target, so this request is
    // refused. Without keeping, the link itself is what gets removed, where the platform can do
    // that.
    EXPECT_FALSE(DeleteFolderTree(FromNativePath(folder / "linked") + "\\", true));
    EXPECT_EQ(DeleteFolderTree(FromNativePath(folder / "work") + "\\", false), support::CanRemoveLinks());
    EXPECT_EQ(DeleteFolderTree(FromNativePath(folder / "linked") + "\\", false), support::CanRemoveLinks());
    // The target of both links must survive all three calls.
    EXPECT_EQ(ReadFile(folder / "precious" / "file"), "kept");
}

TEST(UserValues, AreZeroUntilWritten) {
    const ScratchFolder folder;
    // Where this variable is honoured, the values land in the scratch folder. The folder's name in
    // the key also keeps the test apart from values stored elsewhere.
    standin::SetVariable("XDG_CONFIG_HOME", standin::PathToText(folder.Path()));
    const std::string key = "SOFTWARE\\表 " + folder.Path().filename().string();
    EXPECT_EQ(ReadUserValue(key, "Value"), 0U);
    // The number does not fit a signed 32-bit integer, so a signed conversion on the way would
    // show.
    WriteUserValue(key, "Value", 4000000000);
    EXPECT_EQ(ReadUserValue(key, "Value"), 4000000000U);
}

TEST(Windowing, MessageBoxesReachTheOwnerAndBringBackItsAnswer) {
    std::vector<standin::Message> shown;
    Answer answer = Answer::Ok;
    // The handler refers to `shown` and `answer`, which are therefore declared before the window
    // and outlive it. Changing `answer` later changes what the next box returns.
    const standin::MainWindow window({10, 20, 1610, 920}, [&](const standin::Message& message) {
        shown.push_back(message);
        return answer;
    });
    const Rect bounds = GetWindowBounds(window.Handle());
    EXPECT_EQ(std::tuple(bounds.left, bounds.top, bounds.right, bounds.bottom), std::tuple(10, 20, 1610, 920));
    EXPECT_EQ(GetWindowBounds(nullptr).right, 0);

    const std::pair<MessageStyle, Answer> cases[] = {
        {MessageStyle::Information, Answer::Ok},
        {MessageStyle::Warning, Answer::Ok},
        {MessageStyle::Question, Answer::Yes},
        {MessageStyle::Question, Answer::No},
    };
    for (const auto& [style, given] : cases) {
        shown.clear();
        answer = given;
        EXPECT_EQ(ShowMessageBox(window.Handle(), "表\r\n\nソ", "連携", style), given);
        // Pumping before the count shows that exactly one message arrives, with no second one left
        // in the queue.
        PumpMessages();
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].text, standin::FromAnsi("表\r\n\nソ"));
        EXPECT_EQ(shown[0].caption, standin::FromAnsi("連携"));
        EXPECT_EQ(shown[0].style, style);
    }
}

TEST(RunProgram, HandsOverTheParametersUntouchedAndWaits) {
    const ScratchFolder folder;
    standin::SetVariable("STANDIN_LOG", standin::PathToText(folder / "log"));
    // A shell would act on the dollar sign, semicolon, quotes, ampersand and star, so the text
    // arrives unchanged only if none interprets it.
    const std::string parameters = "表 $(false); \"a\\b\" & c/*";
    EXPECT_TRUE(RunProgram(nullptr, GetProgramFolder() + "Add-Ons\\\\ZRKKALDUR1\\\\KALDURinfo.exe", parameters));
    // The log is read right after the call, so it is complete only if RunProgram waited for the
    // program to end.
    EXPECT_EQ(ReadFile(folder / "log"), standin::FromAnsi(parameters) + "\n");
    EXPECT_FALSE(RunProgram(nullptr, GetProgramFolder() + "missing.exe", ""));
}

} // namespace
} // namespace os
