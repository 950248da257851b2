// Updates of a small building with every member kind, in which the host fails its calls, or whose placement file has
// been damaged at random, in a way that each case's number repeats. Whatever happens, nothing may be left open, no
// element that the file does not name may change, and an element that should be there and is not must be owned up to
// in the closing message.
#include "host/ProjectFile.h"
#include "platform/host/Guid.h"
#include "sample/Building.h"
#include "siblings/Choices.h"
#include "support/FaultRun.h"
#include "support/Inspect.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

using namespace standin;
using namespace support;

namespace {

constexpr std::chrono::seconds kAllowance{60};
constexpr std::int64_t kParts = 8;

/// The building imported with its bars, and a placement file with a record of every kind, which names its elements by
/// their GUIDs.
class UpdateFaultsTest : public testing::Test, public Workbench {
protected:
    UpdateFaultsTest() {
        settings[Setting::Rebar] = 1;
        sample::Model model = sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2});
        model.SaveAs(dataFile);
        const CommandReport import = ImportJob(PathToModuleText(dataFile));
        EXPECT_TRUE(import.CompletedInFull()) << ClosingMessage(import);
        imported_ = ProjectText();
        placement_ = sample::FormatPlacement(Records());
    }

    std::string GuidOn(const std::string& layer, std::size_t which = 0) const {
        return host::GuidToText(ElementsOn(layer).at(which)->record.guid);
    }

    std::vector<sample::PlacementRecord> Records() const {
        using sample::ChangeLine;
        const auto line = [](const char* structure, const char* category, const char* name, const char* value,
                             const char* type = "double") {
            return ChangeLine{structure, category, name, value, type};
        };
        std::vector<std::string> foundation = {GuidOn("ZRK-基礎")};
        for (const Element* element : ElementsOn("ZRK-基礎")) {
            if (element->classification == "杭") {
                foundation.push_back(host::GuidToText(element->record.guid));
            }
        }
        return {
            {"梁",
             "変更",
             {line("RC", "XY座標", "begCX", "100"), line("RC", "レベル", "level", "50")},
             {GuidOn("ZRK-RC大梁")}},
            {"柱",
             "変更",
             {line("RC", "符号", "Shape", "700*700", "string"), line("RC", "回転", "axisRotationAngle", "90")},
             {GuidOn("ZRK-RC柱")}},
            {"柱",
             "変更",
             {line("RC", "符号", "符号", "null", "string"), line("S", "符号", "符号", "SC9", "string")},
             {GuidOn("ZRK-RC柱", 1)},
             {1, 2}},
            {"壁",
             "変更",
             {line("RC", "XY座標", "height", "3000"),
              line("RC", "コンクリート", "strength_concrete", "Fc30", "string")},
             {GuidOn("ZRK-壁")}},
            {"スラブ",
             "変更",
             {line("RC", "XY座標", "Coordinates", "(0*0*0)-(6000*0*0)-(6000*-4000*0)-(0*-4000*0)", "string"),
              line("RC", "レベル", "level", "100")},
             {GuidOn("ZRK-スラブ")}},
            {"基礎",
             "変更",
             {line("基礎", "断面寸法", "B1", "2500"), line("杭", "符号", "基礎符号", "F1", "string"),
              line("杭", "断面寸法", "L", "12000", "int")},
             foundation,
             {},
             {sample::Flag::Symbol}},
            {"ブレース", "変更", {line("S", "符号", "符号", "null", "string")}, {GuidOn("ZRK-ブレース")}},
            {"小梁", "削除", {}, {GuidOn("ZRK-RC小梁")}},
            {"小梁", "追加", {}, {}, {3}},
            {"柱", "変更", {line("S", "XY座標", "origoPosX", "1e400")}, {GuidOn("ZRK-S柱")}},
        };
    }

    /// From the imported project, with the placement file that the comparison hands over.
    CommandReport UpdateWith(const std::string& placement) {
        std::istringstream project(imported_);
        host.project = ReadProject(project, host.library);
        WriteFile(folder / "placement.txt", placement);
        SetVariable(kJobVariable, PathToModuleText(dataFile));
        SetVariable(kPlacementVariable, PathToText(folder / "placement.txt"));
        return addOn.Run(kDifferentialImport);
    }

    /// Every element of the imported project that the file does not name is as it was.
    void ExpectUnnamedUntouched(std::string placement, const std::string& description) const {
        std::ranges::transform(placement, placement.begin(), [](char c) { return c >= 'a' && c <= 'f' ? c - 32 : c; });
        static const std::regex owner(R"re("owner":"([^"]+)")re");
        const auto before = ElementLines(imported_);
        const auto after = ElementLines(ProjectText());
        for (const auto& [guid, line] : before) {
            // A window or door goes with its wall.
            std::smatch match;
            const bool ownerIsNamed =
                std::regex_search(line, match, owner) && placement.find(match[1]) != std::string::npos;
            if (placement.find(guid) != std::string::npos || ownerIsNamed) {
                continue;
            }
            const auto found = after.find(guid);
            EXPECT_TRUE(found != after.end() && found->second == line) << description << ": " << guid << " changed";
        }
    }

    std::string imported_;
    std::string placement_;
};

class UpdateHostFailuresTest : public UpdateFaultsTest, public testing::WithParamInterface<FailingPart> {};

TEST_P(UpdateHostFailuresTest, NoFailedCallLeavesAnythingOpenTouchesAnUnnamedElementOrHidesALoss) {
    const CommandReport clean = UpdateWith(placement_);
    // The column whose steel member is not one cannot be replaced, and stays.
    const int expectedFailures = FailureCount(clean);
    ASSERT_GE(expectedFailures, 1) << ClosingMessage(clean);
    ASSERT_THAT(clean.refusals, testing::IsEmpty());
    const std::string updated = ProjectText();
    const std::int64_t calls = clean.callCount;

    const auto [failing, part] = GetParam();
    const std::vector<std::int64_t> numbers = NumbersToTry(calls, 40);
    Watchdog watchdog(kAllowance);
    for (std::size_t i = static_cast<std::size_t>(part); i < numbers.size(); i += kParts) {
        const std::int64_t n = numbers[i];
        const std::string description = (failing == Failing::Once ? "call " : "every call from ") + std::to_string(n) +
                                        " of " + std::to_string(calls);
        watchdog.Begin(description);
        host.failCall = [&](std::string_view, std::int64_t number) {
            return failing == Failing::Once ? number == n : number >= n;
        };
        const CommandReport report = UpdateWith(placement_);
        host.failCall = nullptr;
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        ExpectUnnamedUntouched(placement_, description);
        if (CountDifferingElements(updated, ProjectText()) > 0) {
            EXPECT_TRUE(WasInterrupted(report) || FailureCount(report) > expectedFailures ||
                        ClosingMessage(report).empty())
                << description << ": the project is not what it should be, and the closing message says \""
                << ClosingMessage(report) << '"';
        }

        const CommandReport next = UpdateWith(placement_);
        EXPECT_TRUE(next.leaks.empty() && FailureCount(next) == expectedFailures && ProjectText() == updated)
            << description << ": the next update says \"" << ClosingMessage(next) << '"';
    }
    watchdog.Summarise();
    std::printf("of the update's %lld host calls\n", static_cast<long long>(calls));
}

INSTANTIATE_TEST_SUITE_P(, UpdateHostFailuresTest, testing::ValuesIn(AllFailingParts(kParts)), NameOfFailingPart);

/// What can stand in a field of the placement file.
const std::vector<std::string> kStrangeFields = {
    "",
    "0",
    "1",
    "-1",
    "null",
    "nan",
    "inf",
    "-inf",
    "1e308",
    "1e999",
    "-0",
    "2147483648",
    "99999999999999999999",
    "x",
    " 1",
    "1*2*3",
    "(1*2*3)-(4*5*6)",
    "--",
    "*",
    std::string(5000, '9'),
    "\x81\x5c",
    "\xff\xfe",
    "00000000-0000-4000-8000-000000000001",
    "柱",
    "杭",
    "基礎符号",
    "Shape",
    "ProfileData",
    "300*150*6.5*9*0*0*0*0*0*0*0*0*0*1",
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Damage(const std::string& placement, Random& random, std::string& description) {
    std::vector<std::string> lines = SplitLines(placement);
    const auto pick = [&](const auto& list) {
        return list[static_cast<std::size_t>(Draw(random, 0, std::ssize(list) - 1))];
    };
    for (std::int64_t count = Draw(random, 1, 4); count > 0 && !lines.empty(); --count) {
        const auto at = static_cast<std::size_t>(Draw(random, 0, std::ssize(lines) - 1));
        switch (Draw(random, 0, 4)) {
        case 0: { // a field replaced
            std::string& line = lines[at];
            std::vector<std::string> fields;
            std::stringstream stream(line);
            for (std::string field; std::getline(stream, field, ',');) {
                fields.push_back(field);
            }
            if (fields.empty()) {
                fields.emplace_back();
            }
            const std::string value = pick(kStrangeFields);
            fields[static_cast<std::size_t>(Draw(random, 0, std::ssize(fields) - 1))] = value;
            line.clear();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                line += (i > 0 ? "," : "") + fields[i];
            }
            description += "line " + std::to_string(at) + " takes \"" + value.substr(0, 20) + "\"; ";
            break;
        }
        case 1:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            description += "line " + std::to_string(at) + " removed; ";
            break;
        case 2:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            description += "line " + std::to_string(at) + " doubled; ";
            break;
        case 3:
            lines.resize(at);
            description += "cut at line " + std::to_string(at) + "; ";
            break;
        default: {
            std::string& line = lines[at];
            if (!line.empty()) {
                const auto byte = static_cast<std::size_t>(Draw(random, 0, std::ssize(line) - 1));
                line[byte] = static_cast<char>(line[byte] ^ static_cast<char>(Draw(random, 1, 255)));
            }
            description += "a byte of line " + std::to_string(at) + " flipped; ";
        }
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

class DamagedPlacementTest : public UpdateFaultsTest, public testing::WithParamInterface<std::int64_t> {};

TEST_P(DamagedPlacementTest, EndsSoonAndTouchesNoElementThatTheFileDoesNotName) {
    const std::int64_t cases = IsLongFaultRun() ? 625 : 5;
    Watchdog watchdog(kAllowance);
    for (std::int64_t number = GetParam() * cases; number < (GetParam() + 1) * cases; ++number) {
        Random random(static_cast<std::uint64_t>(number));
        std::string description = "case " + std::to_string(number) + ": ";
        const std::string placement = Damage(placement_, random, description);
        watchdog.Begin(description);
        const CommandReport report = UpdateWith(placement);
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        for (const std::string& refusal : report.refusals) {
            EXPECT_THAT(refusal, testing::Not(testing::HasSubstr("finite"))) << description;
        }
        EXPECT_TRUE(ClosingMessage(report).starts_with("変換が完了しました。")) << description;
        ExpectUnnamedUntouched(placement, description);
    }
    watchdog.Summarise();
    EXPECT_LT(PeakMegabytes(), 4000);
}

INSTANTIATE_TEST_SUITE_P(, DamagedPlacementTest, testing::Range<std::int64_t>(0, kParts));

/// The damaged placement files that the runs above have found a fault with, each reduced to what shows it.
TEST_F(UpdateFaultsTest, DamagedPlacementFilesThatOnceDeletedWhatTheyShouldNot) {
    const auto without = [&](const std::string& record, std::vector<std::size_t> offsets) {
        std::vector<std::string> lines = SplitLines(placement_);
        const auto header =
            std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(record); });
        const auto start = static_cast<std::size_t>(header - lines.begin());
        std::ranges::sort(offsets, std::greater());
        for (const std::size_t offset : offsets) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start + offset));
        }
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    };
    const struct {
        const char* fault;
        std::string placement;
        std::string staying; ///< the GUID of an element that the damaged record must not delete
    } cases[] = {
        // Its change count gone, the wall's record read the next line as that count, took no lines, and so was taken
        // for a member that no longer exists: the wall and its windows were deleted.
        {"a change count and a change line removed", without("0,0,壁", {1, 2}), GuidOn("ZRK-壁")},
    };
    for (const auto& [fault, placement, staying] : cases) {
        const CommandReport report = UpdateWith(placement);
        EXPECT_THAT(report.leaks, testing::IsEmpty()) << fault;
        ExpectUnnamedUntouched(placement, fault);
        EXPECT_TRUE(ElementLines(ProjectText()).contains(staying)) << fault;
    }
}

} // namespace
