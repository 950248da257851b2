// Imports whose job or settings file, as the conversion tool hands it over, has been damaged at random, in a way that
// each case's number repeats. Each must end soon, pass nothing that is not finite to the host, and either say how it
// ended or change nothing.
#include "sample/Building.h"
#include "siblings/Choices.h"
#include "support/FaultRun.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace standin;
using namespace support;

namespace {

// Four parts make 5,000 cases in a long run and 40 in a short one. The case number seeds the
// generator, so the short cases are also the first ones of the long run.
constexpr std::int64_t kParts = 4;
constexpr std::int64_t kLongRunCasesPerPart = 1250;
constexpr std::int64_t kShortRunCasesPerPart = 10;
constexpr std::chrono::seconds kAllowance{60};
constexpr double kMemoryBoundMegabytes = 4000;

/// What can stand on a line of the settings file.
const std::vector<std::string> kStrangeLines = {
    "",
    "0",
    "1",
    "2",
    "-1",
    "0.5",
    "1.9999",
    "-0",
    "1e308",
    "-1e308",
    "1e999",
    "nan",
    "inf",
    "-inf",
    "NaN",
    "2147483648",
    "-2147483649",
    "32768",
    "99999999999999999999",
    "1,5",
    "x",
    " 1",
    "1 ",
    "+1",
    ".",
    "-",
    "1e",
    std::string(100000, '9'),
    "\x81\x5c",
    "\xff\xfe",
    std::string("1\0", 2),
    "0x10",
};

/// Pieces of which a damaged job name is made: its own path, and what does not belong in one.
const std::vector<std::string> kJobPieces = {
    "",
    "\"",
    "/",
    "\\",
    "..",
    " ",
    "　",
    "表",
    "ソ",
    "\t",
    "*",
    "?",
    "<>",
    "|",
    ":",
    "C:\\",
    "\\\\server\\share\\",
    "model.db",
    "folder.db",
    std::string(300, 'd'),
    std::string(5000, 'x'),
    "é",
    "😀",
};

// The database stays sound here and is written only once per part; what varies is the settings
// text and the job name. Both are kept in their good form, so that each case starts from them and
// not from the damage before it.
class DamagedFilesTest : public testing::Test, public Workbench, public testing::WithParamInterface<std::int64_t> {
protected:
    DamagedFilesTest() {
        settings[Setting::Rebar] = 1;
        settings[Setting::Grids] = 1;
        sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2}).SaveAs(dataFile);
        // A folder with the name of a database: a job made of the test folder and the piece
        // "folder.db" leads to something that exists but cannot be read as a file.
        fs::create_directory(folder / "folder.db");
        WriteSettings();
        // Read back after WriteSettings, so the damage starts from the very bytes that an ordinary
        // import would get.
        settingsText_ = ReadFile(folder / "settings.txt");
        dataBytes_ = ReadFile(dataFile);
    }

    /// Damages the settings or the job, as the generator says, and describes what it did.
    std::string Damage(Random& random) {
        // Text and job both start out sound and both are written at the end, so a case damages one
        // of them and restores the other.
        std::string text = settingsText_;
        std::string job = PathToModuleText(dataFile);
        std::string description;
        switch (Draw(random, 0, 4)) {
        case 0: // lines replaced
            for (std::int64_t count = Draw(random, 1, 4); count > 0; --count) {
                const std::int64_t line = Draw(random, 1, 45);
                const std::string& value =
                    kStrangeLines[static_cast<std::size_t>(Draw(random, 0, std::ssize(kStrangeLines) - 1))];
                // Each replacement works on the result of the one before, so a line drawn twice
                // keeps the later value.
                text = ReplaceLine(text, line, value);
                description += "line " + std::to_string(line) + " = \"" + value.substr(0, 20) + "\"; ";
            }
            break;
        case 1: { // cut, perhaps within a line
            // The whole length is a possible draw, so the text may also stay complete, or become
            // empty at 0.
            const auto length = static_cast<std::size_t>(Draw(random, 0, std::ssize(text)));
            text.resize(length);
            description = "settings cut to " + std::to_string(length) + " bytes";
            break;
        }
        case 2: { // bytes flipped, or the line ends changed
            // Done before the flips, so the byte positions in the description count in the text
            // without carriage returns.
            if (Draw(random, 0, 1) == 0) {
                std::erase(text, '\r');
                description = "settings with bare line feeds; ";
            }
            for (std::int64_t flip = Draw(random, 1, 6); flip > 0; --flip) {
                const auto at = static_cast<std::size_t>(Draw(random, 0, std::ssize(text) - 1));
                text[at] = static_cast<char>(text[at] ^ static_cast<char>(Draw(random, 1, 255)));
                description += "byte " + std::to_string(at) + " flipped; ";
            }
            break;
        }
        case 3: { // random numbers everywhere, within reason and beyond
            text.clear();
            for (int line = 1; line <= 45; ++line) {
                // The first line stays 1 because a 0 there means that the user cancelled, and the
                // import would end before it read the rest. The others run from -3 to 3, and about
                // one in four is multiplied by 100000.
                text +=
                    (line == 1 ? "1" : std::to_string(Draw(random, -3, 3) * (Draw(random, 0, 3) == 0 ? 100000 : 1))) +
                    "\r\n";
            }
            description = "settings: " + text;
            break;
        }
        default: { // a damaged job
            job.clear();
            for (std::int64_t piece = Draw(random, 1, 5); piece > 0; --piece) {
                job += kJobPieces[static_cast<std::size_t>(Draw(random, 0, std::ssize(kJobPieces) - 1))];
            }
            // Half of the jobs are placed under the test folder, so that some pieces lead to
            // things that exist; the rest stand as they were put together.
            if (Draw(random, 0, 1) == 0) {
                job = PathToModuleText(folder.Path()) + "\\" + job;
            }
            // Shortened, as a single piece can be 5,000 characters long.
            description = "job \"" + job.substr(0, 80) + "\"";
            break;
        }
        }
        WriteFile(folder / "settings.txt", text);
        SetVariable(kJobVariable, job);
        return description;
    }

    static std::string ReplaceLine(const std::string& text, std::int64_t line, const std::string& value) {
        std::size_t begin = 0;
        for (std::int64_t i = 1; i < line; ++i) {
            begin = text.find('\n', begin) + 1;
        }
        const std::size_t end = text.find('\r', begin);
        return text.substr(0, begin) + value + text.substr(end);
    }

    std::string settingsText_;
    std::string dataBytes_;
};

TEST_P(DamagedFilesTest, EndsSoonAndSaysHowOrChangesNothing) {
    const std::int64_t part = GetParam();
    const std::int64_t cases = IsLongFaultRun() ? kLongRunCasesPerPart : kShortRunCasesPerPart;
    // Taken before the first import. Each case begins with a new template project, so this one
    // text serves for all of them.
    const std::string untouched = ProjectText();
    Watchdog watchdog(kAllowance);
    for (std::int64_t number = part * cases; number < (part + 1) * cases; ++number) {
        Random random(static_cast<std::uint64_t>(number));
        const std::string damage = "case " + std::to_string(number) + ": " + Damage(random);

        host.project = MakeTemplateProject();
        watchdog.Begin(damage);
        const CommandReport report = addOn.Run(kBulkImport);
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << damage;
        EXPECT_THAT(report.refusals, testing::IsEmpty()) << damage;
        // An import may end without a message only if the project still reads as it did before;
        // once something has changed, silence is a failure.
        if (ClosingMessage(report).empty()) {
            EXPECT_TRUE(ProjectText() == untouched) << damage << ": the project changed without a word";
        }
        EXPECT_TRUE(ReadFile(dataFile) == dataBytes_) << damage << ": the data file was changed";
        ASSERT_LT(PeakMegabytes(), kMemoryBoundMegabytes) << damage;
    }
    watchdog.Summarise();
}

INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::Range<std::int64_t>(0, kParts));

} // namespace
