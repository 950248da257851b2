// The update from newer structural data, through the loaded module: each kind of change reaches its own element and
// no other, a flag that is off keeps its change out, and one undo takes the whole update back.
#include "platform/host/Guid.h"
#include "sample/Concrete.h"
#include "sample/ConcretePanels.h"
#include "sample/ConcreteShapes.h"
#include "sample/Steel.h"
#include "support/SystemTest.h"

#include <numbers>
#include <regex>

using namespace sample;
using namespace support;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

using Names = std::vector<std::string>;

/// Each element's line of the project file, by its GUID.
std::map<std::string, std::string> ElementLines(const std::string& projectText) {
    static const std::regex element(R"re(^\{"record":"element","guid":"([^"]+)".*)re");
    std::map<std::string, std::string> lines;
    std::istringstream stream(projectText);
    std::smatch match;
    for (std::string line; std::getline(stream, line);) {
        if (std::regex_match(line, match, element)) {
            lines.emplace(match[1], line);
        }
    }
    return lines;
}

/// Without the first line, which holds the current story and the count of GUIDs given: no undo takes those back.
std::string WithoutHead(const std::string& projectText) {
    return projectText.substr(projectText.find('\n'));
}

/// What an update did to the elements, by their IDs.
struct Difference {
    Names changed;
    Names removed;
    Names added;
};

/// A foundation with two piles, and one member of each other kind, each with an ID of its own. Besides, members that
/// the newer data adds: a small beam, a steel column where the concrete column C2 stands, and a concrete column where
/// the steel column SC1 stands.
class UpdateTest : public SystemTest {
public:
    UpdateTest() {
        const auto column = [&](const std::string& name, Node node) {
            const Point3 foot = frame.Position(node);
            Upright upright = {
                WriteUprightSection(model, {.name = name, .size = {600, 500}}), node, {foot, foot + kUp * 4000}};
            upright.guid = name;
            return WriteUpright(model, frame, upright);
        };
        const Node x1 = {1, 1, 1};
        const Node x2 = {2, 1, 1};
        const Node x3 = {3, 1, 1};
        const Foundation footing = {WriteFoundationSection(model, {.name = "F1"}), x1};
        members["F1"] = WriteFooting(model, frame, footing);
        members["P1"] = WritePiles(model, frame, {WriteFoundationSection(model, {.name = "P1"}), x1});
        members["C1"] = column("C1", x1);
        members["C2"] = column("C2", x2);
        members["G1"] = WriteRcBeam(model, frame, {WriteBeamSection(model, {.name = "G1"}), {1, 1, 2}, {2, 1, 2}});
        members["B1"] =
            WriteRcBeam(model, frame, {WriteBeamSection(model, {.kind = "BBB", .name = "B1"}), {2, 1, 2}, {3, 1, 2}});
        const Line wallFoot = {frame.Position({1, 2, 1}), frame.Position({2, 2, 1})};
        members["W1"] =
            WriteWall(model, frame,
                      {WriteWallSection(model, {.name = "W1"}), {1, 2, 1}, {2, 2, 1}, {WallBox(wallFoot, 180, 4000)}});
        const Point3 corner = frame.Position({1, 1, 2});
        const std::vector<Point3> top = {corner, frame.Position({2, 1, 2}), frame.Position({2, 2, 2}),
                                         frame.Position({1, 2, 2})};
        members["S1"] = WriteSlab(
            model, frame,
            {WriteSlabSection(model, {.name = "S1"}), {{{1, 1, 2}}, {{2, 1, 2}}, {{2, 2, 2}}, {{1, 2, 2}}}, {top}});
        members["SC1"] = WriteMember(
            model,
            PlaceSteelColumn(model, frame, {.section = WriteSteelColumnSection(model, {.name = "SC1"}), .foot = x3}));
        members["V1"] = WriteMember(
            model, PlaceBrace(model, frame, {WriteBraceSection(model, {.name = "V1"}), {2, 2, 1}, {3, 2, 2}}));
        ImportInFull();
        before = ProjectText();

        members["B2"] =
            WriteRcBeam(model, frame, {WriteBeamSection(model, {.kind = "BBB", .name = "B2"}), {1, 2, 2}, {2, 2, 2}});
        members["SC2"] = WriteMember(
            model,
            PlaceSteelColumn(model, frame, {.section = WriteSteelColumnSection(model, {.name = "SC2"}), .foot = x2}));
        members["C3"] = column("C3", x3);
    }

    /// Names the element for the comparison program by its IFC "guid".
    std::string Reference(const std::string& id) const {
        return "@" + std::get<std::string>(Ifc(ElementNamed(id), "guid").value());
    }

    /// The GUIDs of the elements of that ID, in the project's order.
    Names Guids(const std::string& id) const {
        Names guids;
        for (const Element* element : ElementsNamed(id)) {
            guids.push_back(host::GuidToText(element->record.guid));
        }
        return guids;
    }

    Difference Compare(const std::string& later) const {
        const auto idOf = [](const std::string& line) {
            static const std::regex id(R"re("id":"([^"]*)")re");
            std::smatch match;
            return std::regex_search(line, match, id) ? match[1].str() : std::string();
        };
        const auto old = ElementLines(before);
        const auto now = ElementLines(later);
        Difference difference;
        for (const auto& [guid, line] : old) {
            const auto found = now.find(guid);
            if (found == now.end()) {
                difference.removed.push_back(idOf(line));
            } else if (found->second != line) {
                difference.changed.push_back(idOf(line));
            }
        }
        for (const auto& [guid, line] : now) {
            if (!old.contains(guid)) {
                difference.added.push_back(idOf(line));
            }
        }
        return difference;
    }

    std::map<std::string, int> members;
    std::string before;
};

struct UpdateCase {
    const char* name;
    std::function<std::vector<PlacementRecord>(const UpdateTest&)> records;
    Difference expected;
    /// Looks at the project after the update.
    std::function<void(const UpdateTest&)> check;
    /// The elements that the closing message counts as not done.
    int failures = 0;
};

ChangeLine Line(std::string structure, std::string category, std::string name, std::string value,
                std::string type = "double") {
    return {std::move(structure), std::move(category), std::move(name), std::move(value), std::move(type)};
}

/// A record of one element, in its structure's lines.
PlacementRecord Change(const UpdateTest& test, const std::string& kind, const std::string& id,
                       std::vector<ChangeLine> lines, std::vector<Flag> off = {}) {
    return {kind, "変更", std::move(lines), {test.Reference(id)}, {}, std::move(off)};
}

double Parameter(const UpdateTest& test, const std::string& id, std::size_t which, const std::string& name) {
    return Number(*test.ElementsNamed(id).at(which), name);
}

const UpdateCase kCases[] = {
    {"NothingToDo", [](const UpdateTest&) { return std::vector<PlacementRecord>{}; }, {}, {}},
    {"Move",
     [](const UpdateTest& t) {
         return std::vector{
             Change(t, "梁", "G1", {Line("RC", "XY座標", "begCX", "1000"), Line("RC", "XY座標", "begCY", "-250")})};
     },
     {{"G1"}},
     [](const UpdateTest& t) {
         const auto& girder = t.ElementNamed("G1").record.As<host::HostBeam>();
         EXPECT_DOUBLE_EQ(girder.begC.x, 1.0);
         EXPECT_DOUBLE_EQ(girder.begC.y, -0.25);
         EXPECT_DOUBLE_EQ(girder.endC.x, 6.0); // the old end, at X2
     }},
    {"MoveWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "梁", "G1", {Line("RC", "XY座標", "begCX", "1000")}, {Flag::Position})};
     },
     {}},
    {"Rotate",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "柱", "C1", {Line("RC", "回転", "axisRotationAngle", "90")})};
     },
     {{"C1"}},
     [](const UpdateTest& t) {
         EXPECT_DOUBLE_EQ(t.ElementNamed("C1").record.As<host::HostColumn>().axisRotationAngle, std::numbers::pi / 2);
     }},
    {"RotateWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "柱", "C1", {Line("RC", "回転", "axisRotationAngle", "90")}, {Flag::Rotation})};
     },
     {}},
    {"Relabel",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "小梁", "B1", {Line("RC", "符号", "符号", "B9", "string")})};
     },
     {{"B1"}},
     [](const UpdateTest& t) { EXPECT_EQ(t.ElementsNamed("B9").size(), 1U); }},
    {"RelabelWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "小梁", "B1", {Line("RC", "符号", "符号", "B9", "string")}, {Flag::Symbol})};
     },
     {}},
    {"PropertyOnly",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "壁", "W1", {Line("RC", "コンクリート", "strength_concrete", "Fc30", "string")})};
     },
     {{"W1"}},
     [](const UpdateTest& t) { EXPECT_EQ(Ifc(t.ElementNamed("W1"), "strength_concrete"), standin::Value("Fc30")); }},
    {"PropertyOnlyWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "壁", "W1", {Line("RC", "コンクリート", "strength_concrete", "Fc30", "string")},
                                   {Flag::Concrete})};
     },
     {}},
    {"Resize",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "柱", "C1", {Line("RC", "符号", "Shape", "700*800", "string")})};
     },
     {{"C1"}},
     [](const UpdateTest& t) {
         const host::HostSegment& segment = t.ElementNamed("C1").Shape().columnSegments.at(0);
         EXPECT_DOUBLE_EQ(segment.width, 0.7);
         EXPECT_DOUBLE_EQ(segment.height, 0.8);
     }},
    {"ResizeWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "柱", "C1", {Line("RC", "符号", "Shape", "700*800", "string")}, {Flag::Symbol})};
     },
     {}},
    {"SlabLevel",
     [](const UpdateTest& t) { return std::vector{Change(t, "スラブ", "S1", {Line("RC", "レベル", "level", "150")})}; },
     {{"S1"}},
     [](const UpdateTest& t) { EXPECT_DOUBLE_EQ(t.ElementNamed("S1").record.As<host::HostSlab>().level, 0.15); }},
    {"ConcreteToSteel",
     [](const UpdateTest& t) {
         PlacementRecord record = Change(
             t, "柱", "C2", {Line("RC", "符号", "符号", "null", "string"), Line("S", "符号", "符号", "SC2", "string")});
         record.members = {t.members.at("C2"), t.members.at("SC2")};
         return std::vector{record};
     },
     {{}, {"C2"}, {"SC2"}},
     [](const UpdateTest& t) { EXPECT_EQ(t.host.project.LayerOf(t.ElementNamed("SC2")), "ZRK-S柱"); }},
    {"SteelToConcrete",
     [](const UpdateTest& t) {
         PlacementRecord record = Change(
             t, "柱", "SC1", {Line("S", "符号", "符号", "null", "string"), Line("RC", "符号", "符号", "C3", "string")});
         record.members = {t.members.at("C3"), t.members.at("SC1")};
         return std::vector{record};
     },
     {{}, {"SC1"}, {"C3"}},
     [](const UpdateTest& t) { EXPECT_EQ(t.host.project.LayerOf(t.ElementNamed("C3")), "ZRK-RC柱"); }},
    {"Delete",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{{"梁", "削除", {}, {t.Reference("G1")}}};
     },
     {{}, {"G1"}}},
    {"DeleteWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{{"梁", "削除", {}, {t.Reference("G1")}, {}, {Flag::Delete}}};
     },
     {}},
    {"DeleteBrace",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "ブレース", "V1", {Line("S", "符号", "符号", "null", "string")})};
     },
     {{}, {"V1"}}},
    {"Add",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{{"小梁", "追加", {}, {}, {t.members.at("B2")}}};
     },
     {{}, {}, {"B2"}}},
    {"AddWithItsFlagOff",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{{"小梁", "追加", {}, {}, {t.members.at("B2")}, {Flag::Add}}};
     },
     {}},
    {"AddSteel",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{{"柱", "追加", {}, {}, {t.members.at("SC2")}}};
     },
     {{}, {}, {"SC2"}}},
    {"Piles",
     [](const UpdateTest& t) {
         const Names piles = t.Guids("P1");
         return std::vector<PlacementRecord>{
             {"基礎",
              "変更",
              {Line("基礎", "断面寸法", "B1", "2500"), Line("杭", "符号", "基礎符号", "F1", "string"),
               Line("杭", "断面寸法", "L", "12000", "int"), Line("杭", "符号", "基礎符号", "null", "string"),
               Line("杭", "断面寸法", "L", "null", "int")},
              {t.Guids("F1").at(0), piles.at(0), piles.at(1)},
              {},
              {Flag::Symbol}}};
     },
     {{"F1", "P1"}, {"P1"}},
     [](const UpdateTest& t) {
         EXPECT_DOUBLE_EQ(Number(t.ElementNamed("F1"), "B1"), 2.5);
         EXPECT_DOUBLE_EQ(Parameter(t, "P1", 0, "L"), 12);
     }},
    {"PilesWithTheirFlagOff",
     [](const UpdateTest& t) {
         const Names piles = t.Guids("P1");
         return std::vector<PlacementRecord>{
             {"基礎",
              "変更",
              {Line("基礎", "断面寸法", "B1", "2500"), Line("杭", "符号", "基礎符号", "F1", "string"),
               Line("杭", "断面寸法", "L", "12000", "int")},
              {t.Guids("F1").at(0), piles.at(0), piles.at(1)},
              {},
              {Flag::Symbol, Flag::Section}}};
     },
     {}},
    {"FoundationRebuilt",
     [](const UpdateTest& t) {
         const Names piles = t.Guids("P1");
         return std::vector<PlacementRecord>{{"基礎",
                                              "変更",
                                              {Line("基礎", "符号", "符号", "F1", "string")},
                                              {t.Guids("F1").at(0), piles.at(0), piles.at(1)},
                                              {t.members.at("F1"), t.members.at("P1")}}};
     },
     {{}, {"F1", "P1", "P1"}, {"F1", "P1", "P1"}}},
    {"ConcreteToSteelWhateverItsFlags",
     [](const UpdateTest& t) {
         PlacementRecord record = Change(
             t, "柱", "C2", {Line("RC", "符号", "符号", "null", "string"), Line("S", "符号", "符号", "SC2", "string")},
             {Flag::Symbol, Flag::Add, Flag::Delete});
         record.members = {t.members.at("C2"), t.members.at("SC2")};
         return std::vector{record};
     },
     {{}, {"C2"}, {"SC2"}}},
    // The concrete column stays until its steel one stands, and here none can be built.
    {"ConcreteToSteelWithoutTheSteelMember",
     [](const UpdateTest& t) {
         PlacementRecord record = Change(
             t, "柱", "C2", {Line("RC", "符号", "符号", "null", "string"), Line("S", "符号", "符号", "SC2", "string")});
         record.members = {t.members.at("C2"), 999};
         return std::vector{record};
     },
     {},
     {},
     1},
    // A line whose value is no number changes nothing; the others of the record apply.
    {"AValueThatIsNoNumber",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "梁", "G1",
                                   {Line("RC", "XY座標", "begCX", "abc"), Line("RC", "XY座標", "endCX", "inf"),
                                    Line("RC", "XY座標", "begCY", "-250")})};
     },
     {{"G1"}},
     [](const UpdateTest& t) {
         const auto& girder = t.ElementNamed("G1").record.As<host::HostBeam>();
         EXPECT_DOUBLE_EQ(girder.begC.x, 0.0);
         EXPECT_DOUBLE_EQ(girder.endC.x, 6.0);
         EXPECT_DOUBLE_EQ(girder.begC.y, -0.25);
     }},
    // Repeated, and naming nothing: neither may keep the others from going.
    {"DeleteRepeatedAndUnknownGuids",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{
             {"梁", "削除", {}, {t.Reference("G1"), t.Reference("G1"), "00000000-0000-4000-8000-0000000000FF", ""}},
             {"小梁", "削除", {}, {t.Reference("B1")}}};
     },
     {{}, {"G1", "B1"}}},
    {"AShapeWithoutDepth",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "柱", "C1", {Line("RC", "符号", "Shape", "600*0", "string")})};
     },
     {},
     {},
     1},
    // A "-" that follows a bracket parts two points; any other is a sign.
    {"SlabContourWithNegativeCoordinates",
     [](const UpdateTest& t) {
         return std::vector{
             Change(t, "スラブ", "S1",
                    {Line("RC", "XY座標", "Coordinates", "(0*0*0)-(6000*0*0)-(6000*-4000*0)-(0*-4000*0)", "string")})};
     },
     {{"S1"}},
     [](const UpdateTest& t) {
         const auto& polygon = t.ElementNamed("S1").Shape().polygon.coordinates;
         std::vector<std::pair<double, double>> corners;
         for (std::size_t i = 1; i < polygon.size(); ++i) {
             corners.emplace_back(polygon[i].x, polygon[i].y);
         }
         EXPECT_THAT(corners, testing::IsSupersetOf({std::pair(0.0, 0.0), std::pair(6.0, 0.0), std::pair(6.0, -4.0),
                                                     std::pair(0.0, -4.0)}));
         EXPECT_EQ(corners.size(), 5U); // closed by its first corner
     }},
};

void PrintTo(const UpdateCase& test, std::ostream* stream) {
    *stream << test.name;
}

class UpdateCaseTest : public UpdateTest, public testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateCaseTest, ChangesItsOwnElementsOnlyAndIsUndoneInOneStep) {
    const UpdateCase& test = GetParam();
    const CommandReport report = Update(model, test.records(*this));

    EXPECT_EQ(FailureCount(report), test.failures) << ClosingMessage(report);
    EXPECT_TRUE(ClosingMessage(report).starts_with("変換が完了しました。")) << ClosingMessage(report);
    EXPECT_THAT(report.refusals, IsEmpty());
    EXPECT_EQ(report.undoSteps, Names{"SectRebarList"});
    const Difference difference = Compare(ProjectText());
    EXPECT_THAT(difference.changed, UnorderedElementsAreArray(test.expected.changed));
    EXPECT_THAT(difference.removed, UnorderedElementsAreArray(test.expected.removed));
    EXPECT_THAT(difference.added, UnorderedElementsAreArray(test.expected.added));
    if (test.check) {
        test.check(*this);
    }

    EXPECT_TRUE(host.project.Undo());
    EXPECT_EQ(WithoutHead(ProjectText()), WithoutHead(before));
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UpdateCase>& param) { return param.param.name; });

TEST_F(UpdateTest, AMemberDeletedAndAddedAgainEqualsTheBulkImports) {
    const std::string guid = Guids("G1").at(0);
    const std::vector<PlacementRecord> records = {{"梁", "削除", {}, {guid}},
                                                  {"梁", "追加", {}, {}, {members.at("G1")}}};
    ASSERT_TRUE(Update(model, records).CompletedInFull());

    const auto old = ElementLines(before);
    const Names rebuilt = Guids("G1");
    ASSERT_EQ(rebuilt.size(), 1U);
    const auto now = ElementLines(ProjectText());
    // Its own GUID differs, and those that the host gave its segments.
    const auto withoutGuids = [](std::string line) {
        static const std::regex guidText(R"([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})");
        return std::regex_replace(line, guidText, "GUID");
    };
    EXPECT_EQ(withoutGuids(now.at(rebuilt[0])), withoutGuids(old.at(guid)));
}

} // namespace
