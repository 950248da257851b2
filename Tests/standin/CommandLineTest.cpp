/*
 * Runs the standin-host program through the shell and judges it by its exit status, its printed
 * text and the files it leaves behind. The fixture starts it in the scratch folder, so plain names
 * such as P.jsonl resolve there, and each run overwrites the captured output. A test therefore
 * lays out its data files first, then runs the command, then looks at the results.
 */
#include "host/ProjectFile.h"
#include "sample/Building.h"
#include "support/SystemTest.h"

#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace standin;
using namespace support;
using testing::HasSubstr;

namespace {

class CommandLineTest : public SystemTest {
protected:
    /// Runs in the scratch folder; gives the exit status.
    int RunHost(const std::string& arguments) {
        const fs::path program = os::ToNativePath(os::GetProgramFolder()) / "standin-host";
        // The quotes cover blanks in the two paths, but arguments go in as they are, so a caller
        // must quote names itself.
        const std::string command =
            "cd '" + folder.Path().string() + "' && '" + program.string() + "' " + arguments + " >output 2>&1";
        const int status = std::system(command.c_str());
        output = ReadFile(folder / "output");
        // std::system returns a wait status, from which the exit code has to be extracted.
        return WEXITSTATUS(status);
    }

    std::string output;
};

TEST_F(CommandLineTest, ImportsTheSampleIntoAFileThatLoadsAndSavesUnchanged) {
    // In Shift-JIS both 表 and ソ end in the byte 0x5C, a backslash, so byte-wise path handling
    // would cut the name there.
    sample::MakeSampleBuilding({}).SaveAs(folder / "表ソ model.db");
    WriteFile(tempFolder / "表ソ model.db", "somebody's");
    ASSERT_EQ(RunHost("import '表ソ model.db' --project P.jsonl"), 0) << output;
    EXPECT_THAT(output, HasSubstr("変換が完了しました。"));
    EXPECT_THAT(output, HasSubstr("       7  通り芯\n"));
    EXPECT_THAT(output, testing::Not(HasSubstr("host: ")));
    EXPECT_EQ(ReadFile(tempFolder / "表ソ model.db"), "somebody's");

    const std::string saved = ReadFile(folder / "P.jsonl");
    EXPECT_THAT(saved, HasSubstr(R"({"record":"story","index":1,"name":"2F","elevation":3.9,"height":3.5})"));
    std::istringstream stream(saved);
    host.project = ReadProject(stream, host.library);
    EXPECT_TRUE(ProjectText() == saved);
}

TEST_F(CommandLineTest, KeepsADataFileThatLiesWhereTheToolPutsItsOwn) {
    const fs::path data = tempFolder / "ZRKKALDUR1" / "Temp.db";
    fs::create_directories(data.parent_path());
    model.SaveAs(data);
    EXPECT_EQ(RunHost("import '" + data.string() + "' --project P.jsonl"), 0) << output;
    EXPECT_TRUE(fs::exists(data));
}

TEST_F(CommandLineTest, TheExitStatusTellsFailureFromBadUsage) {
    model.SaveAs(dataFile);
    WriteFile(folder / "cancel", "0\n");
    WriteFile(folder / "broken.jsonl", "{");
    // A missing data file is a failure, 1, but a missing settings file counts as bad usage, 2.
    const std::pair<const char*, int> cases[] = {
        {"version", 0},
        {"import model.db --project P.jsonl --settings cancel", 1},
        {"import missing.db --project P.jsonl", 1},
        {"import model.db --project broken.jsonl", 1},
        {"import model.db --project P.jsonl --settings missing", 2},
        {"import model.db", 2},
        {"", 2},
    };
    for (const auto& [arguments, status] : cases) {
        EXPECT_EQ(RunHost(arguments), status) << arguments << '\n' << output;
    }
    // The failed import must leave the unreadable project as it was.
    EXPECT_EQ(ReadFile(folder / "broken.jsonl"), "{");
}

} // namespace
