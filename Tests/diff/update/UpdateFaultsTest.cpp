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
#include "system/Files.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

using namespace standin;
using namespace support;

namespace {

constexpr std::chrono::seconds kAllowance{60};
constexpr std::int64_t kParts = 8;

/// What the clean update owns up to: the column whose steel member is not one, and so stays. The line of 1e400 is
/// not a number that can be read, and so is passed over like any other line without a value.
constexpr int kCleanFailures = 1;

/// The building imported with its bars, and a placement file with a record of every kind, which names its elements by
/// their GUIDs; and the same file as the comparison writes it, naming them by their IFC "guid", so that what the export
/// lists decides what the update finds.
class UpdateFaultsTest : public testing::Test, public Workbench {
protected:
    UpdateFaultsTest() {
        settings[Setting::Rebar] = 1;
        settings[Setting::Grids] = 1;      // so that the export writes its grid file
        settings[Setting::GroupPiles] = 1; // so that a foundation's rebuild groups its piles
        sample::Model model = sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2});
        model.SaveAs(dataFile);
        const CommandReport import = ImportJob(PathToModuleText(dataFile));
        EXPECT_TRUE(import.CompletedInFull()) << ClosingMessage(import);
        imported_ = ProjectText();
        placement_ = sample::FormatPlacement(Records());
        namedPlacement_ = sample::FormatPlacement(NamedAsTheComparisonNamesThem(Records()));
    }

    std::string GuidOn(const std::string& layer, std::size_t which = 0) const {
        return host::GuidToText(ElementsOn(layer).at(which)->record.guid);
    }

    /// The numbers in the member list of the members that `condition` selects, a condition on the list's columns.
    std::vector<int> MembersWhere(const std::string& condition) const {
        sqlite3* connection = nullptr;
        EXPECT_EQ(sqlite3_open(dataFile.c_str(), &connection), SQLITE_OK);
        const std::string sql = "SELECT number FROM (SELECT ROW_NUMBER() OVER (ORDER BY rowid) AS number, * FROM "
                                "Polygon3DArray) WHERE " +
                                condition;
        std::vector<int> numbers;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            numbers.push_back(sqlite3_column_int(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        EXPECT_THAT(numbers, testing::Not(testing::IsEmpty())) << sql;
        return numbers;
    }

    /// The `which`-th footing, then the piles of its node. The sample gives a footing the IFC "guid"
    /// "footing-X-Y-LEVEL", and the piles under it "piles-X-Y-LEVEL".
    std::vector<const Element*> Foundation(std::size_t which) const {
        std::vector<const Element*> footings;
        std::ranges::copy_if(ElementsOn("ZRK-基礎"), std::back_inserter(footings),
                             [](const Element* element) { return element->classification != "杭"; });
        std::vector<const Element*> foundation = {footings.at(which)};
        const std::string node =
            std::get<std::string>(Ifc(*foundation[0], "guid").value()).substr(std::string_view("footing-").size());
        for (const Element* element : ElementsOn("ZRK-基礎")) {
            if (element->classification == "杭" && Ifc(*element, "guid") == standin::Value("piles-" + node)) {
                foundation.push_back(element);
            }
        }
        return foundation;
    }

    static std::vector<std::string> GuidsOf(const std::vector<const Element*>& elements) {
        std::vector<std::string> guids;
        for (const Element* element : elements) {
            guids.push_back(host::GuidToText(element->record.guid));
        }
        return guids;
    }

    /// The footing's member and its piles' member.
    std::vector<int> FoundationMembers(const std::vector<const Element*>& foundation) const {
        const std::string node =
            std::get<std::string>(Ifc(*foundation[0], "guid").value()).substr(std::string_view("footing-").size());
        return MembersWhere("c6 = 'FFFHAI' AND c7 IN (SELECT c0 FROM FFFHAI WHERE c26 IN ('footing-" + node +
                            "', 'piles-" + node + "'))");
    }

    /// The deletion and the addition come first, since the update carries out every deletion, then every addition,
    /// then every change: so the records' host calls follow one another in the file's order.
    std::vector<sample::PlacementRecord> Records() const {
        using sample::ChangeLine;
        const auto line = [](const char* structure, const char* category, const char* name, const char* value,
                             const char* type = "double") {
            return ChangeLine{structure, category, name, value, type};
        };
        const int rcColumn = MembersWhere("c1 = 2302").front();
        const int steelColumn = MembersWhere("c1 = 3002").front();
        const std::vector<const Element*> rebuilt = Foundation(1);
        return {
            {"小梁", "削除", {}, {GuidOn("ZRK-RC小梁")}},
            {"小梁", "追加", {}, {}, {3}},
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
             GuidsOf(Foundation(0)),
             {},
             {sample::Flag::Symbol}},
            {"ブレース", "変更", {line("S", "符号", "符号", "null", "string")}, {GuidOn("ZRK-ブレース")}},
            {"柱", "変更", {line("S", "XY座標", "origoPosX", "1e400")}, {GuidOn("ZRK-S柱")}},
            // Concrete to steel, with a steel member that can be built, and back.
            {"柱",
             "変更",
             {line("RC", "符号", "符号", "null", "string"), line("S", "符号", "符号", "SC1", "string")},
             {GuidOn("ZRK-RC柱", 2)},
             {rcColumn, steelColumn}},
            {"柱",
             "変更",
             {line("S", "符号", "符号", "null", "string"), line("RC", "符号", "符号", "C1", "string")},
             {GuidOn("ZRK-S柱", 1)},
             {rcColumn}},
            // Another symbol: the footing and its piles are built anew.
            {"基礎",
             "変更",
             {line("基礎", "符号", "符号", "F2", "string")},
             GuidsOf(rebuilt),
             FoundationMembers(rebuilt)},
            // New sections, an ID, and properties of every type.
            {"梁",
             "変更",
             {line("RC", "符号", "Shape", "400*800", "string"), line("RC", "符号", "符号", "G9", "string"),
              line("RC", "XY座標", "isSlanted", "0", "int"), line("RC", "断面寸法", "B", "400"),
              line("RC", "配筋情報", "main_bar_count", "4", "int"), line("RC", "継手", "joint_kind", "1", "bool"),
              line("RC", "かぶり", "cover_top", "null", "int")},
             {GuidOn("ZRK-RC大梁", 1)}},
            {"柱",
             "変更",
             {line("S", "符号", "Shape", "x", "string"),
              line("S", "断面寸法", "ProfileData", "500*500*22*22*0*0*0*0*0*0*0*0*2*4", "string"),
              line("S", "XY座標", "coreAnchor", "4", "int"), line("S", "鉄骨強度", "steel_grade", "SN490B", "string")},
             {GuidOn("ZRK-S柱", 2)}},
            {"梁",
             "変更",
             {line("S", "符号", "Shape", "x", "string"),
              line("S", "断面寸法", "ProfileData", "500*200*10*16*0*0*0*0*0*0*0*0*0*1", "string"),
              line("S", "レベル", "level", "-50")},
             {GuidOn("ZRK-S大梁")}},
            {"ブレース",
             "変更",
             {line("S", "符号", "Shape", "x", "string"),
              line("S", "断面寸法", "ProfileData", "250*250*9*14*13*0*0*0*0*0*0*0*1*38", "string"),
              line("S", "XY座標", "isSlanted", "1", "int")},
             {GuidOn("ZRK-ブレース", 1)}},
            // A girder that is no more, and a footing whose level, bars and concrete change while its pile goes.
            {"梁", "変更", {line("RC", "XY座標", "begCX", "null")}, {GuidOn("ZRK-RC大梁", 2)}},
            {"基礎",
             "変更",
             {line("基礎", "レベル", "LV", "-1500"), line("基礎", "配筋情報", "TB1D", "D22", "string"),
              line("基礎", "コンクリート", "Fc", "Fc30", "string"), line("杭", "符号", "基礎符号", "null", "string"),
              line("杭", "断面寸法", "L", "null", "int")},
             GuidsOf(Foundation(2)),
             {},
             {sample::Flag::Symbol}},
            {"基礎",
             "変更",
             {line("基礎", "断面寸法", "B1", "null")},
             {GuidsOf(Foundation(3)).front()},
             {},
             {sample::Flag::Symbol}},
            // A small beam that the project lacks is built.
            {"小梁", "変更", {line("RC", "レベル", "level", "0")}, {}, {MembersWhere("c1 = 2502").back()}},
        };
    }

    /// Each element named by "@" and its IFC "guid", which the stand-in comparison turns into the GUID of the element
    /// that the export lists with it, where that "guid" is the element's alone. The deletion keeps its GUID, as a
    /// comparison may, and so do the piles, which share theirs with the other piles of their footing.
    std::vector<sample::PlacementRecord>
    NamedAsTheComparisonNamesThem(std::vector<sample::PlacementRecord> records) const {
        std::map<std::string, std::vector<std::string>> byIfcGuid;
        for (const Element* element : host.project.Elements()) {
            if (const auto ifcGuid = Ifc(*element, "guid"); ifcGuid && std::holds_alternative<std::string>(*ifcGuid)) {
                byIfcGuid[std::get<std::string>(*ifcGuid)].push_back(host::GuidToText(element->record.guid));
            }
        }
        std::map<std::string, std::string> names;
        for (const auto& [ifcGuid, guids] : byIfcGuid) {
            if (guids.size() == 1) {
                names.emplace(guids.front(), "@" + ifcGuid);
            }
        }
        for (sample::PlacementRecord& record : records | std::views::drop(1)) {
            for (std::string& element : record.elements) {
                if (const auto name = names.find(element); name != names.end()) {
                    element = name->second;
                }
            }
        }
        return records;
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

    /// Every element of the imported project that the file does not name is as it was. A window or door goes with its
    /// wall; and an update ungroups the piles that it names, which leaves the others of their group out of it too.
    void ExpectUnnamedUntouched(std::string placement, const std::string& description) const {
        std::ranges::transform(placement, placement.begin(), [](char c) { return c >= 'a' && c <= 'f' ? c - 32 : c; });
        static const std::regex owner(R"re("owner":"([^"]+)")re");
        static const std::regex group(R"re(,"group":(\d+))re");
        const auto before = ElementLines(imported_);
        const auto after = ElementLines(ProjectText());
        const auto isNamed = [&](const std::string& guid) { return placement.find(guid) != std::string::npos; };
        std::set<std::string> namedGroups;
        for (const auto& [guid, line] : before) {
            std::smatch match;
            if (isNamed(guid) && std::regex_search(line, match, group)) {
                namedGroups.insert(match[1]);
            }
        }
        for (const auto& [guid, line] : before) {
            std::smatch match;
            const bool ownerIsNamed = std::regex_search(line, match, owner) && isNamed(match[1]);
            if (isNamed(guid) || ownerIsNamed) {
                continue;
            }
            const bool inNamedGroup = std::regex_search(line, match, group) && namedGroups.contains(match[1]);
            const auto withoutGroup = [&](const std::string& text) {
                return inNamedGroup ? std::regex_replace(text, group, "") : text;
            };
            const auto found = after.find(guid);
            EXPECT_TRUE(found != after.end() && withoutGroup(found->second) == withoutGroup(line))
                << description << ": " << guid << " changed";
        }
    }

    /// The project text in which a pile that is still in the group that the import gave it shows no group: the update
    /// ungroups the piles that it changes one by one, and one whose ungrouping the host refuses stays as the user had
    /// it, which loses nothing.
    std::string WithGroupsKeptFromTheImport(const std::string& projectText) const {
        static const std::regex group(R"re(,"group":\d+)re");
        const auto imported = ElementLines(imported_);
        std::istringstream stream(projectText);
        std::string text;
        for (std::string line; std::getline(stream, line);) {
            std::smatch match;
            if (std::regex_search(line, match, group)) {
                const auto lines = ElementLines(line);
                const auto before = lines.empty() ? imported.end() : imported.find(lines.begin()->first);
                if (before != imported.end() && before->second.find(match[0]) != std::string::npos) {
                    line = std::regex_replace(line, group, "");
                }
            }
            text += line + "\n";
        }
        return text;
    }

    std::string imported_;
    std::string placement_;
    std::string namedPlacement_;
};

class UpdateHostFailuresTest : public UpdateFaultsTest, public testing::WithParamInterface<FailingPart> {};

// The placement file names the elements as the comparison does, so that an element that the export does not list
// cannot be found by the update. A failed call of the export must stop the update with the project untouched.
TEST_P(UpdateHostFailuresTest, NoFailedCallLeavesAnythingOpenTouchesAnUnnamedElementOrHidesALoss) {
    std::vector<std::string> calls; // the clean update's, by number from 1
    host.failCall = [&](std::string_view name, std::int64_t) {
        calls.emplace_back(name);
        return false;
    };
    const CommandReport clean = UpdateWith(namedPlacement_);
    host.failCall = nullptr;
    const int expectedFailures = FailureCount(clean);
    ASSERT_EQ(expectedFailures, kCleanFailures) << ClosingMessage(clean);
    ASSERT_THAT(clean.refusals, testing::IsEmpty());
    ASSERT_EQ(std::ssize(calls), clean.callCount);
    const std::string updated = ProjectText();
    UpdateWith(placement_);
    ASSERT_TRUE(ProjectText() == updated) << "the comparison did not find every element that the file names";
    // The export makes every call before the host's window is switched for the read of the data.
    const std::int64_t exportCalls = std::ranges::find(calls, "CHWD") - calls.begin();
    ASSERT_LT(exportCalls, clean.callCount);

    const auto [failing, part] = GetParam();
    // Whether the first call that the host refuses is one of the export's.
    const auto refusesInTheExport = [&](std::int64_t n) {
        for (std::int64_t call = n; call <= exportCalls; ++call) {
            if (!GivesSomethingBack(calls[static_cast<std::size_t>(call - 1)])) {
                return true;
            }
            if (failing == Failing::Once) {
                return false;
            }
        }
        return false;
    };
    const std::vector<std::int64_t> numbers = NumbersToTry(clean.callCount, 40);
    Watchdog watchdog(kAllowance);
    for (std::size_t i = static_cast<std::size_t>(part); i < numbers.size(); i += kParts) {
        const std::int64_t n = numbers[i];
        const std::string description = (failing == Failing::Once ? "call " : "every call from ") + std::to_string(n) +
                                        " (" + calls[static_cast<std::size_t>(n - 1)] + ") of " +
                                        std::to_string(clean.callCount);
        watchdog.Begin(description);
        host.failCall = [&](std::string_view, std::int64_t number) {
            return failing == Failing::Once ? number == n : number >= n;
        };
        const CommandReport report = UpdateWith(namedPlacement_);
        host.failCall = nullptr;
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        ExpectUnnamedUntouched(placement_, description);
        const std::string project = ProjectText();
        const bool untouched = project == imported_;
        EXPECT_TRUE(!report.undoSteps.empty() || untouched)
            << description << ": the update stopped before its command, and the project changed";
        if (refusesInTheExport(n)) {
            const bool stopped = report.undoSteps.empty() && untouched &&
                                 ClosingMessage(report) == "変換を中断しました！！" &&
                                 std::filesystem::is_empty(tempFolder / u8"Archi連携");
            const bool asClean = project == updated && FailureCount(report) == expectedFailures;
            EXPECT_TRUE(stopped || asClean)
                << description << ": the export's call failed, and the update neither stopped with the project "
                << "untouched and no export file left nor ended as the clean update; the closing message says \""
                << ClosingMessage(report) << '"';
        }
        if (CountDifferingElements(WithGroupsKeptFromTheImport(updated), WithGroupsKeptFromTheImport(project)) > 0) {
            EXPECT_TRUE(WasInterrupted(report) || FailureCount(report) > expectedFailures ||
                        ClosingMessage(report).empty())
                << description << ": the project is not what it should be, and the closing message says \""
                << ClosingMessage(report) << '"';
        }

        const CommandReport next = UpdateWith(namedPlacement_);
        EXPECT_TRUE(next.leaks.empty() && FailureCount(next) == expectedFailures && ProjectText() == updated)
            << description << ": the next update says \"" << ClosingMessage(next) << '"';
    }
    watchdog.Summarise();
    std::printf("of the update's %lld host calls, of which the export's are 1 to %lld\n",
                static_cast<long long>(clean.callCount), static_cast<long long>(exportCalls));
}

INSTANTIATE_TEST_SUITE_P(, UpdateHostFailuresTest, testing::ValuesIn(AllFailingParts(kParts)), NameOfFailingPart);

/// An element's line without the GUIDs in it, which the host gives out in turn, so that they shift when a creation
/// fails.
std::string Content(const std::string& line) {
    static const std::regex guid("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    return std::regex_replace(line, guid, "*");
}

using Contents = std::multiset<std::string>;

/// What the clean update carries out of one record.
struct RecordRun {
    std::int64_t firstCall = 0;
    std::int64_t lastCall = 0;
    Contents built; ///< the elements that it creates
};

class TwoFailuresTest : public UpdateFaultsTest, public testing::WithParamInterface<std::int64_t> {
protected:
    struct Cut {
        std::int64_t commandCall = 0; ///< the number of the call that begins the records' undoable command
        std::int64_t calls = 0;
        Contents built;
    };

    /// The elements of the project that the import did not leave.
    Contents NewElements(const std::string& projectText) const {
        const auto imported = ElementLines(imported_);
        Contents contents;
        for (const auto& [guid, line] : ElementLines(projectText)) {
            if (!imported.contains(guid)) {
                contents.insert(Content(WithoutWhatASoundSetupMayRefuse(line)));
            }
        }
        return contents;
    }

    /// The update with the file cut after its first `count` records: the difference of two such counts of host calls
    /// is a record's share, and the difference of two projects what it builds. Whatever goes before the records must
    /// not depend on them.
    const Cut& CutAfter(const std::vector<sample::PlacementRecord>& records, std::size_t count) {
        if (const auto found = cuts_.find(count); found != cuts_.end()) {
            return found->second;
        }
        Cut cut;
        host.failCall = [&](std::string_view name, std::int64_t number) {
            cut.commandCall = name == "RunUndoableCommand" ? number : cut.commandCall;
            return false;
        };
        const CommandReport report = UpdateWith(
            sample::FormatPlacement({records.begin(), records.begin() + static_cast<std::ptrdiff_t>(count)}));
        host.failCall = nullptr;
        EXPECT_THAT(report.refusals, testing::IsEmpty()) << "cut after " << count << " records";
        cut.calls = report.callCount;
        cut.built = NewElements(ProjectText());
        return cuts_.emplace(count, std::move(cut)).first->second;
    }

    RecordRun RunOf(const std::vector<sample::PlacementRecord>& records, std::size_t index) {
        const Cut& without = CutAfter(records, 0);
        const Cut& before = CutAfter(records, index);
        const Cut& after = CutAfter(records, index + 1);
        EXPECT_TRUE(before.commandCall == without.commandCall && after.commandCall == without.commandCall)
            << "the calls before the records change with the records";
        RecordRun run = {.firstCall = without.commandCall + (before.calls - without.calls) + 1,
                         .lastCall = without.commandCall + (after.calls - without.calls)};
        std::ranges::set_difference(after.built, before.built, std::inserter(run.built, run.built.end()));
        return run;
    }

private:
    std::map<std::size_t, Cut> cuts_;
};

std::string NameOf(const sample::PlacementRecord& record, std::size_t index) {
    return "record " + std::to_string(index) + " (" + record.kind + " " + record.action + ")";
}

/// A record that names both elements and members has its elements replaced by what the members build, unless one of
/// them cannot be.
bool Replaces(const sample::PlacementRecord& record) {
    return !record.elements.empty() && !record.members.empty();
}

TEST_P(TwoFailuresTest, WithinOneRecordEachReplacedMemberIsEitherOldOrNewUnlessOwnedUp) {
    const std::vector<sample::PlacementRecord> records = Records();
    const CommandReport clean = UpdateWith(placement_);
    ASSERT_EQ(FailureCount(clean), kCleanFailures) << ClosingMessage(clean);
    ASSERT_THAT(clean.refusals, testing::IsEmpty());
    const std::string updated = ProjectText();
    const auto cleanKeptLines = ElementLines(WithGroupsKeptFromTheImport(updated));
    const auto importLines = ElementLines(imported_);
    const Contents cleanNew = NewElements(updated);

    // Each record its share, and the replacements twice theirs.
    std::vector<std::size_t> shares;
    for (std::size_t i = 0; i < records.size(); ++i) {
        shares.insert(shares.end(), Replaces(records[i]) ? 2 : 1, i);
    }
    // What a sound setup may refuse an element makes no difference here either.
    const auto lineIn = [](const std::map<std::string, std::string>& lines,
                           const std::string& guid) -> std::optional<std::string> {
        const auto found = lines.find(guid);
        return found != lines.end() ? std::optional(WithoutWhatASoundSetupMayRefuse(found->second)) : std::nullopt;
    };

    const std::int64_t cases = IsLongFaultRun() ? 400 : 4;
    Watchdog watchdog(kAllowance);
    for (std::int64_t number = GetParam() * cases; number < (GetParam() + 1) * cases; ++number) {
        Random random(static_cast<std::uint64_t>(number));
        const std::size_t which = shares[static_cast<std::size_t>(number) % shares.size()];
        const RecordRun run = RunOf(records, which);
        ASSERT_GT(run.lastCall, run.firstCall) << NameOf(records[which], which) << " makes fewer than two host calls";
        const std::int64_t n = Draw(random, run.firstCall, run.lastCall - 1);
        const std::int64_t m = Draw(random, n + 1, run.lastCall);
        const std::string description = "case " + std::to_string(number) + ": calls " + std::to_string(n) + " and " +
                                        std::to_string(m) + " of " + NameOf(records[which], which) + ", its calls " +
                                        std::to_string(run.firstCall) + " to " + std::to_string(run.lastCall);
        watchdog.Begin(description);
        host.failCall = [&](std::string_view, std::int64_t call) { return call == n || call == m; };
        const CommandReport report = UpdateWith(placement_);
        host.failCall = nullptr;
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        ExpectUnnamedUntouched(placement_, description);
        const std::string project = ProjectText();
        const std::string asKept = WithGroupsKeptFromTheImport(project);
        const bool ownedUp = WasInterrupted(report) || FailureCount(report) > kCleanFailures;
        if (CountDifferingElements(WithGroupsKeptFromTheImport(updated), asKept) > 0) {
            EXPECT_TRUE(ownedUp || ClosingMessage(report).empty())
                << description << ": the project is not what it should be, and the closing message says \""
                << ClosingMessage(report) << '"';
        }
        const auto lines = ElementLines(project);
        const auto keptLines = ElementLines(asKept);
        const Contents now = NewElements(project);
        // The failing record's elements are either all old or all new; those of the others are as the clean update
        // or the import leaves them.
        for (std::size_t i = 0; i < records.size() && !ownedUp; ++i) {
            bool asClean = true;
            bool asImported = true;
            if (i == which) {
                for (const std::string& built : run.built) {
                    asClean = asClean && now.count(built) == cleanNew.count(built);
                    asImported = asImported && now.count(built) == cleanNew.count(built) - run.built.count(built);
                }
            }
            for (const std::string& guid : records[i].elements) {
                asClean = asClean && lineIn(keptLines, guid) == lineIn(cleanKeptLines, guid);
                asImported = asImported && lineIn(lines, guid) == lineIn(importLines, guid);
            }
            EXPECT_TRUE(asClean || asImported) << description << ": " << NameOf(records[i], i)
                                               << " is neither as the clean update nor as the import leaves it, and "
                                                  "the closing message says \""
                                               << ClosingMessage(report) << '"';
        }

        const CommandReport next = UpdateWith(placement_);
        EXPECT_TRUE(next.leaks.empty() && FailureCount(next) == kCleanFailures && ProjectText() == updated)
            << description << ": the next update says \"" << ClosingMessage(next) << '"';
    }
    watchdog.Summarise();
    std::printf("of the update's %lld host calls\n", static_cast<long long>(clean.callCount));
}

INSTANTIATE_TEST_SUITE_P(, TwoFailuresTest, testing::Range<std::int64_t>(0, kParts));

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

/// What a placement file's own counts and lines say of it, read as the comparison's grammar has it: the header (18
/// fields or more), then three lists, each a count (a whole number alone on its line) and that many lines (a change of
/// 7 fields or more; a GUID or nothing; a whole number or nothing), then a line that parts the record from the next.
/// A line that begins a record (a header with an action) is none of the record before it.
struct PlacementReading {
    bool cut = false; ///< the file ends where a record still needs a line
    int damaged = 0;  ///< records with a line of the wrong form or too few lines, and runs of lines that lost a header
    std::set<std::string> namedByDamaged;
    std::set<std::string> namedByWhole;
};

PlacementReading ReadAsTheGrammarHasIt(const std::string& text) {
    using Fields = std::vector<std::string>;
    constexpr std::size_t kHeaderFields = 18;
    constexpr std::size_t kActionField = 5;
    constexpr std::size_t kChangeFields = 7;
    static const std::regex guid("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    static const std::regex wholeNumber("[ \t]*[-+]?[0-9]+[ \t]*");
    std::vector<Fields> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        Fields fields(1);
        for (const char c : line) {
            if (c == ',') {
                fields.emplace_back();
            } else {
                fields.back().push_back(c);
            }
        }
        lines.push_back(fields);
    }
    const auto beginsRecord = [](const Fields& fields) {
        static const std::set<std::string> actions = {ToAnsi("変更"), ToAnsi("追加"), ToAnsi("削除")};
        return fields.size() >= kHeaderFields && actions.contains(fields[kActionField]);
    };
    // As the module reads a count: after white space and a sign, its digits up to the first that is none, no more
    // than fit.
    const auto length = [](const std::string& field) {
        std::size_t at = std::min(field.find_first_not_of(" \t\n\v\f\r"), field.size());
        const bool negative = at < field.size() && field[at] == '-';
        at += at < field.size() && (field[at] == '-' || field[at] == '+') ? 1 : 0;
        double digits = 0;
        for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
            digits = digits * 10 + (field[at] - '0');
        }
        return negative ? 0 : std::min(digits, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    };
    const std::function<bool(const Fields&)> listForms[] = {
        [](const Fields& fields) { return fields.size() >= kChangeFields; },
        [](const Fields& fields) { return fields[0].empty() || std::regex_match(fields[0], guid); },
        [](const Fields& fields) { return fields[0].empty() || std::regex_match(fields[0], wholeNumber); },
    };

    PlacementReading reading;
    bool lastDamaged = false;
    for (std::size_t at = 0; at < lines.size() && !reading.cut;) {
        const std::size_t start = at;
        bool damaged = false;
        if (lines[at].size() < kHeaderFields) {
            // Lines between records. Empty ones, and one on its own at the end, are passed over; any others stand where
            // a header was lost, unless they follow a damaged record, of which they may be the rest.
            int filled = 0;
            for (; at < lines.size() && lines[at].size() < kHeaderFields; ++at) {
                filled += lines[at] == Fields{""} ? 0 : 1;
            }
            damaged = (filled > 1 || (filled == 1 && at < lines.size())) && !lastDamaged;
            lastDamaged = lastDamaged || damaged;
        } else {
            ++at;
            // Whether the record has no line left.
            const auto ends = [&] {
                reading.cut = at == lines.size();
                damaged = damaged || (!reading.cut && beginsRecord(lines[at]));
                return at == lines.size() || beginsRecord(lines[at]);
            };
            bool ended = false;
            for (const auto& isOfItsForm : listForms) {
                if ((ended = ends())) {
                    break;
                }
                const Fields& countLine = lines[at++];
                damaged = damaged || countLine.size() != 1 || !std::regex_match(countLine[0], wholeNumber);
                for (double left = length(countLine[0]); left > 0 && !(ended = ends()); --left) {
                    damaged = !isOfItsForm(lines[at++]) || damaged;
                }
                if (ended) {
                    break;
                }
            }
            if (!ended && at < lines.size() && !ends()) {
                ++at; // parts it from the next
            }
            lastDamaged = damaged;
        }
        reading.damaged += damaged ? 1 : 0;
        for (std::size_t line = start; line < at; ++line) {
            for (const std::string& field : lines[line]) {
                for (std::sregex_iterator found(field.begin(), field.end(), guid), end; found != end; ++found) {
                    std::string named = found->str();
                    std::ranges::transform(named, named.begin(),
                                           [](char c) { return c >= 'a' && c <= 'f' ? c - 32 : c; });
                    (damaged || lines[start].size() < kHeaderFields ? reading.namedByDamaged : reading.namedByWhole)
                        .insert(named);
                }
            }
        }
    }
    return reading;
}

class DamagedPlacementTest : public UpdateFaultsTest, public testing::WithParamInterface<std::int64_t> {};

// Where the damage shows in the file's own counts and lines, a file that ends inside a record stops the update with
// the project untouched, and a record damaged in place is owned up to and leaves the elements it names as they were.
TEST_P(DamagedPlacementTest, EndsSoonTouchesNoElementThatTheFileDoesNotNameAndOwnsUpToWhatItSees) {
    static const std::regex group(R"re(,"group":\d+)re");
    const auto importLines = ElementLines(imported_);
    const std::int64_t cases = IsLongFaultRun() ? 625 : 5;
    std::int64_t cut = 0;
    std::int64_t damaged = 0;
    Watchdog watchdog(kAllowance);
    for (std::int64_t number = GetParam() * cases; number < (GetParam() + 1) * cases; ++number) {
        Random random(static_cast<std::uint64_t>(number));
        std::string description = "case " + std::to_string(number) + ": ";
        const std::string placement = Damage(namedPlacement_, random, description);
        watchdog.Begin(description);
        const CommandReport report = UpdateWith(placement);
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        for (const std::string& refusal : report.refusals) {
            EXPECT_THAT(refusal, testing::Not(testing::HasSubstr("finite"))) << description;
        }
        // The file as the comparison handed it over, its elements' names turned into their GUIDs where they still
        // name one.
        const std::string handedOver = ReadFile(tempFolder / u8"Archi連携" / u8"配置ファイル.txt");
        ExpectUnnamedUntouched(handedOver, description);
        const PlacementReading reading = ReadAsTheGrammarHasIt(handedOver);
        if (reading.cut) {
            ++cut;
            EXPECT_TRUE(ClosingMessage(report) == "変換を中断しました！！" && report.undoSteps.empty() &&
                        ProjectText() == imported_)
                << description << ": the file ends inside a record, and the update says \"" << ClosingMessage(report)
                << '"';
            continue;
        }
        damaged += reading.damaged > 0 ? 1 : 0;
        EXPECT_TRUE(ClosingMessage(report).starts_with("変換が完了しました。")) << description;
        EXPECT_GE(FailureCount(report), reading.damaged)
            << description << ": the closing message does not own up to every damaged record";
        const auto lines = ElementLines(ProjectText());
        for (const std::string& guid : reading.namedByDamaged) {
            const auto before = importLines.find(guid);
            if (reading.namedByWhole.contains(guid) || before == importLines.end()) {
                continue;
            }
            const auto after = lines.find(guid);
            EXPECT_TRUE(after != lines.end() &&
                        std::regex_replace(after->second, group, "") == std::regex_replace(before->second, group, ""))
                << description << ": " << guid << ", named by a damaged record alone, changed";
        }
    }
    watchdog.Summarise();
    std::printf("of which %lld ended inside a record and %lld had a record damaged in place\n",
                static_cast<long long>(cut), static_cast<long long>(damaged));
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
