// The update from newer structural data, through the loaded module: each kind of change reaches its own element and
// no other, a flag that is off keeps its change out, and one undo takes the whole update back.
#include "host/ProjectFile.h"
#include "platform/host/Guid.h"
#include "sample/Concrete.h"
#include "sample/ConcretePanels.h"
#include "sample/ConcreteShapes.h"
#include "sample/Steel.h"
#include "siblings/Choices.h"
#include "support/SystemTest.h"
#include "system/Files.h"
#include "system/System.h"

#include <numbers>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

using namespace sample;
using namespace support;
using standin::PathToModuleText;
using standin::SetVariable;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

using Names = std::vector<std::string>;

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
/// the newer data adds: a small beam, a steel column where the concrete column C2 stands, a concrete column where the
/// steel column SC1 stands, and a steel girder where the concrete girder G1 stands.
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
        members["SG1"] = WriteMember(
            model, PlaceSteelBeam(model, frame, {WriteSteelBeamSection(model, {.name = "SG1"}), {2, 2, 2}, {3, 2, 2}}));
        ImportInFull();
        before = ProjectText();

        members["SG2"] = WriteMember(
            model, PlaceSteelBeam(model, frame, {WriteSteelBeamSection(model, {.name = "SG2"}), {1, 1, 2}, {2, 1, 2}}));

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

/// The record of a member whose structure changes, as the comparison writes it: the old structure's lines "null", the
/// new one's with a value, and the numbers of the concrete and the steel member, in that order. `steelNumber` stands in
/// for the steel member's own.
std::vector<PlacementRecord> Restructure(const UpdateTest& test, const std::string& kind, const std::string& id,
                                         const std::string& oldStructure, const std::string& newStructure,
                                         const std::string& newMember, std::vector<Flag> off = {},
                                         std::optional<int> steelNumber = std::nullopt) {
    PlacementRecord record = Change(
        test, kind, id,
        {Line(oldStructure, "符号", "符号", "null", "string"), Line(newStructure, "符号", "符号", newMember, "string")},
        std::move(off));
    const bool fromConcrete = oldStructure == "RC";
    const std::string& concrete = fromConcrete ? id : newMember;
    const std::string& steel = fromConcrete ? newMember : id;
    record.members = {test.members.at(concrete), steelNumber.value_or(test.members.at(steel))};
    return {record};
}

double Parameter(const UpdateTest& test, const std::string& id, std::size_t which, const std::string& name) {
    return Number(*test.ElementsNamed(id).at(which), name);
}

/// The name of the profile of the element's first segment; empty when it has none.
std::string ProfileOf(const UpdateTest& t, const std::string& id) {
    const auto& shape = t.ElementNamed(id).Shape();
    const auto& segment = shape.beamSegments.empty() ? shape.columnSegments.at(0) : shape.beamSegments.at(0);
    const auto* profile = t.host.project.Attributes(host::HostAttributeType::Profile).Find(segment.profile);
    return profile != nullptr && segment.structure == host::HostStructure::Profile ? profile->name : "";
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
    // "null" is no value: it writes neither its own text nor false. The line with its flag off keeps the wall standing.
    {"NullProperties",
     [](const UpdateTest& t) {
         return std::vector{
             Change(t, "壁", "W1",
                    {Line("RC", "コンクリート", "strength_concrete", "null", "string"),
                     Line("RC", "コンクリート", "Fc_checked", "null", "bool"), Line("RC", "レベル", "height", "3500")},
                    {Flag::Level})};
     },
     {}},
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
     [](const UpdateTest& t) { return Restructure(t, "柱", "C2", "RC", "S", "SC2"); },
     {{}, {"C2"}, {"SC2"}},
     [](const UpdateTest& t) { EXPECT_EQ(t.host.project.LayerOf(t.ElementNamed("SC2")), "ZRK-S柱"); }},
    {"SteelToConcrete",
     [](const UpdateTest& t) { return Restructure(t, "柱", "SC1", "S", "RC", "C3"); },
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
    // The second pile's block is all "null": that pile goes, the first takes its symbols as they are.
    {"Piles",
     [](const UpdateTest& t) {
         const Names piles = t.Guids("P1");
         return std::vector<PlacementRecord>{
             {"基礎",
              "変更",
              {Line("基礎", "断面寸法", "B1", "2500"), Line("杭", "断面寸法", "基礎符号", "F2", "string"),
               Line("杭", "断面寸法", "杭符号", "P2", "string"), Line("杭", "断面寸法", "L", "12000", "int"),
               Line("杭", "符号", "基礎符号", "null", "string"), Line("杭", "断面寸法", "杭符号", "null", "string"),
               Line("杭", "断面寸法", "L", "null", "int")},
              {t.Guids("F1").at(0), piles.at(0), piles.at(1)},
              {},
              {Flag::Symbol}}};
     },
     {{"F1", "P1"}, {"P1"}},
     [](const UpdateTest& t) {
         EXPECT_DOUBLE_EQ(Number(t.ElementNamed("F1"), "B1"), 2.5);
         const Element& pile = t.ElementNamed("P1");
         EXPECT_DOUBLE_EQ(Number(pile, "L"), 12);
         EXPECT_EQ(Text(pile, "基礎符号"), "F2");
         EXPECT_EQ(Text(pile, "杭符号"), "P2");
     }},
    // A block without a pile of its own changes nothing.
    {"MorePileBlocksThanPiles",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{
             {"基礎",
              "変更",
              {Line("杭", "断面寸法", "基礎符号", "F1", "string"), Line("杭", "断面寸法", "L", "9000", "int"),
               Line("杭", "断面寸法", "基礎符号", "F1", "string"), Line("杭", "断面寸法", "杭符号", "P3", "string"),
               Line("杭", "断面寸法", "L", "15000", "int")},
              {t.Guids("F1").at(0), t.Guids("P1").at(0)},
              {},
              {Flag::Symbol}}};
     },
     {{"P1"}},
     [](const UpdateTest& t) {
         EXPECT_DOUBLE_EQ(Parameter(t, "P1", 0, "L"), 9);
         EXPECT_EQ(Text(*t.ElementsNamed("P1").at(1), "杭符号"), "");
         EXPECT_NE(Parameter(t, "P1", 1, "L"), 15);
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
         return Restructure(t, "柱", "C2", "RC", "S", "SC2", {Flag::Symbol, Flag::Add, Flag::Delete});
     },
     {{}, {"C2"}, {"SC2"}}},
    // The concrete column stays until its steel one stands, and here none can be built.
    {"ConcreteToSteelWithoutTheSteelMember",
     [](const UpdateTest& t) { return Restructure(t, "柱", "C2", "RC", "S", "SC2", {}, 999); },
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
    // A steel section comes in the record's "ProfileData" line, of which a beam takes the first four dimensions.
    {"SteelProfiles",
     [](const UpdateTest& t) {
         const auto reprofile = [&](const std::string& kind, const std::string& id, const std::string& data) {
             return Change(
                 t, kind, id,
                 {Line("S", "符号", "Shape", "x", "string"), Line("S", "断面寸法", "ProfileData", data, "string")});
         };
         return std::vector{reprofile("柱", "SC1", "500*500*22*22*0*0*0*0*0*0*0*0*2*4"),
                            reprofile("梁", "SG1", "500*200*10*16*9*9*9*9*9*9*9*9*0*1"),
                            reprofile("ブレース", "V1", "250*250*9*14*13*0*0*0*0*0*0*0*1*38")};
     },
     {{"SC1", "SG1", "V1"}},
     [](const UpdateTest& t) {
         EXPECT_EQ(ProfileOf(t, "SC1"), "ZRK鉄骨柱-角型鋼管(X)500*500*22.0*22.0");
         EXPECT_EQ(ProfileOf(t, "SG1"), "ZRK鉄骨梁-H形鋼500*200*10.0*16.0");
         EXPECT_EQ(ProfileOf(t, "V1"), "ZRK鉄骨ブレース-H形鋼250*250* 9.0*14.0* 13"); // 38 is the braces' 45
     }},
    // A column's shape for a girder, a girder's for a brace: the sections stay. The lines still go into properties.
    {"ProfilesOfAnotherKind",
     [](const UpdateTest& t) {
         return std::vector{
             Change(t, "梁", "SG1",
                    {Line("S", "符号", "Shape", "x", "string"),
                     Line("S", "断面寸法", "ProfileData", "500*200*10*16*0*0*0*0*0*0*0*0*0*2", "string")}),
             Change(t, "ブレース", "V1",
                    {Line("S", "符号", "Shape", "x", "string"),
                     Line("S", "断面寸法", "ProfileData", "250*250*9*14*13*0*0*0*0*0*0*0*1*4", "string")})};
     },
     {{"SG1", "V1"}},
     [](const UpdateTest& t) {
         EXPECT_EQ(ProfileOf(t, "SG1"), "ZRK鉄骨梁-H形鋼400*200* 8.0*13.0");
         EXPECT_EQ(ProfileOf(t, "V1"), "ZRK鉄骨ブレース-H形鋼200*150* 6.0* 9.0*  8");
     },
     2},
    // One number is the diameter of a round column, but the side of a square beam.
    {"OneNumberShapes",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "梁", "G1", {Line("RC", "符号", "Shape", "400", "string")}),
                            Change(t, "柱", "C1", {Line("RC", "符号", "Shape", "500", "string")})};
     },
     {{"G1", "C1"}},
     [](const UpdateTest& t) {
         const host::HostSegment& beam = t.ElementNamed("G1").Shape().beamSegments.at(0);
         EXPECT_DOUBLE_EQ(beam.width, 0.4);
         EXPECT_DOUBLE_EQ(beam.height, 0.4);
         const host::HostSegment& column = t.ElementNamed("C1").Shape().columnSegments.at(0);
         EXPECT_DOUBLE_EQ(column.width, 0.0);
         EXPECT_DOUBLE_EQ(column.height, 0.5);
     }},
    // The slant angle comes in the host's unit; a grid name is a property, not a place.
    {"ColumnFields",
     [](const UpdateTest& t) {
         return std::vector{
             Change(t, "柱", "C1",
                    {Line("RC", "XY座標", "isSlanted", "1", "int"), Line("RC", "XY座標", "slantAngle", "1.2"),
                     Line("RC", "XY座標", "Grid_Start_X", "X9", "string"), Line("RC", "レベル", "height", "3500")})};
     },
     {{"C1"}},
     [](const UpdateTest& t) {
         const auto& column = t.ElementNamed("C1").record.As<host::HostColumn>();
         EXPECT_TRUE(column.isSlanted);
         EXPECT_DOUBLE_EQ(column.slantAngle, 1.2);
         EXPECT_DOUBLE_EQ(column.height, 3.5);
         EXPECT_DOUBLE_EQ(column.origoPos.x, 0.0);
         EXPECT_EQ(Ifc(t.ElementNamed("C1"), "Grid_Start_X"), standin::Value("X9"));
     }},
    // A wall's height and foot are places, and it takes the lines of every structure.
    {"WallHeight",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "壁", "W1",
                                   {Line("S", "XY座標", "height", "3500"), Line("RC", "レベル", "height", "3000"),
                                    Line("RC", "XY座標", "bottomOffset", "-100")})};
     },
     {{"W1"}},
     [](const UpdateTest& t) {
         const auto& wall = t.ElementNamed("W1").record.As<host::HostWall>();
         EXPECT_DOUBLE_EQ(wall.height, 3.5);
         EXPECT_DOUBLE_EQ(wall.bottomOffset, -0.1);
     }},
    // Each structure's lines go to its own element only.
    {"ConcreteAndSteelOfOneRecord",
     [](const UpdateTest& t) {
         PlacementRecord record = Change(
             t, "柱", "C1", {Line("RC", "XY座標", "origoPosY", "300"), Line("S", "XY座標", "origoPosY", "-300")});
         record.elements.push_back(t.Reference("SC1"));
         return std::vector{record};
     },
     {{"C1", "SC1"}},
     [](const UpdateTest& t) {
         EXPECT_DOUBLE_EQ(t.ElementNamed("C1").record.As<host::HostColumn>().origoPos.y, 0.3);
         EXPECT_DOUBLE_EQ(t.ElementNamed("SC1").record.As<host::HostColumn>().origoPos.y, -0.3);
     }},
    {"GirderConcreteToSteel",
     [](const UpdateTest& t) { return Restructure(t, "梁", "G1", "RC", "S", "SG2"); },
     {{}, {"G1"}, {"SG2"}},
     [](const UpdateTest& t) { EXPECT_EQ(t.host.project.LayerOf(t.ElementNamed("SG2")), "ZRK-S大梁"); }},
    // A record without lines removes its member, whatever its flags; a girder's names a member of its own structure.
    {"RecordsWithoutLines",
     [](const UpdateTest& t) {
         PlacementRecord girder = Change(t, "梁", "G1", {}, {Flag::Delete, Flag::Symbol});
         girder.members = {t.members.at("G1")};
         return std::vector{Change(t, "ブレース", "V1", {}), girder};
     },
     {{}, {"V1", "G1"}}},
    {"DeletedBeforeItIsChanged",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{Change(t, "梁", "G1", {Line("RC", "レベル", "level", "3200")}),
                                             {"梁", "削除", {}, {t.Reference("G1")}}};
     },
     {{}, {"G1"}}},
    // Lengths of the foundation's own list come in millimetres; other parameters as they are.
    {"FoundationParameters",
     [](const UpdateTest& t) {
         return std::vector<PlacementRecord>{
             {"基礎",
              "変更",
              {Line("基礎", "断面寸法", "D1", "250"), Line("基礎", "断面寸法", "TB1N", "4", "int"),
               Line("基礎", "配筋情報", "TB1D", "D22", "string"), Line("基礎", "レベル", "LV", "-1500"),
               Line("基礎", "XY座標", "posX", "100"), Line("基礎", "コンクリート", "Fc", "Fc30", "string"),
               Line("基礎", "かぶり", "Kaburi_U", "70", "int"), Line("杭", "断面寸法", "D2", "900")},
              {t.Guids("F1").at(0)},
              {},
              {Flag::Symbol, Flag::Cover}}};
     },
     {{"F1"}},
     [](const UpdateTest& t) {
         const Element& footing = t.ElementNamed("F1");
         EXPECT_DOUBLE_EQ(Number(footing, "D1"), 0.25);
         EXPECT_DOUBLE_EQ(Number(footing, "TB1N"), 4);
         EXPECT_EQ(Text(footing, "TB1D"), "D22");
         EXPECT_DOUBLE_EQ(Number(footing, "LV"), -1.5);
         EXPECT_DOUBLE_EQ(footing.record.As<host::HostObject>().pos.x, 0.1);
         EXPECT_EQ(Ifc(footing, "Fc"), standin::Value("Fc30"));
         EXPECT_EQ(Ifc(footing, "Kaburi_U"), std::nullopt);
         EXPECT_NE(Number(footing, "D2"), 0.9); // a pile's line
     }},
    // The lines of a pile's block change that pile, whatever their structure; a foundation's line there changes both.
    {"PileBlocksTakeEveryStructure",
     [](const UpdateTest& t) {
         const Names piles = t.Guids("P1");
         return std::vector<PlacementRecord>{
             {"基礎",
              "変更",
              {Line("杭", "断面寸法", "L", "9000"), Line("杭", "符号", "基礎符号", "F1", "string"),
               Line("基礎", "断面寸法", "Fc", "Fc27", "string"), Line("杭", "符号", "基礎符号", "F1", "string"),
               Line("RC", "断面寸法", "kt", "500")},
              {t.Guids("F1").at(0), piles.at(0), piles.at(1)},
              {},
              {Flag::Symbol}}};
     },
     {{"F1", "P1", "P1"}},
     [](const UpdateTest& t) {
         EXPECT_EQ(Text(t.ElementNamed("F1"), "Fc"), "Fc27");
         EXPECT_EQ(Text(*t.ElementsNamed("P1").at(0), "Fc"), "Fc27");
         EXPECT_DOUBLE_EQ(Parameter(t, "P1", 1, "kt"), 0.5);
         EXPECT_NE(Parameter(t, "P1", 0, "L"), 9); // before the first block
     }},
    // The ID that a record gives before the contour stays with the corrected slab.
    {"SlabContourKeepsItsId",
     [](const UpdateTest& t) {
         return std::vector{Change(t, "スラブ", "S1",
                                   {Line("RC", "符号", "符号", "S9", "string"),
                                    Line("RC", "XY座標", "Coordinates", "(0*0*0)-(6000*0*0)-(6000*4000*0)", "string"),
                                    Line("RC", "コンクリート", "Fc", "Fc21", "string")})};
     },
     {{"S1"}},
     [](const UpdateTest& t) {
         const Element& slab = t.ElementNamed("S9");
         EXPECT_EQ(slab.Shape().polygon.coordinates.size(), 5U); // three corners, the first again, and the unused 0
         EXPECT_EQ(Ifc(slab, "Fc"), standin::Value("Fc21"));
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
    // Its own GUID differs, and those that the host gave its segments.
    const auto withoutGuids = [](std::string line) {
        static const std::regex guidText(R"([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})");
        return std::regex_replace(line, guidText, "GUID");
    };
    for (const char* id : {"G1", "C1", "SC1", "SG1", "V1", "W1", "S1", "F1"}) {
        const std::string guid = Guids(id).at(0);
        const std::vector<PlacementRecord> records = {{"梁", "削除", {}, {guid}},
                                                      {"梁", "追加", {}, {}, {members.at(id)}}};
        ASSERT_TRUE(Update(model, records).CompletedInFull()) << id;

        const auto old = ElementLines(before);
        const Names rebuilt = Guids(id);
        ASSERT_EQ(rebuilt.size(), 1U) << id;
        const auto now = ElementLines(ProjectText());
        EXPECT_EQ(withoutGuids(now.at(rebuilt[0])), withoutGuids(old.at(guid))) << id;
        ASSERT_TRUE(host.project.Undo());
    }
}

// The command: what comes before the update, and where it must stop with the project untouched.

TEST_F(UpdateTest, RunsTheComparisonOnAFreshWorkFolderAndReadsTheDataItNames) {
    const std::string work = PathToModuleText(tempFolder) + "\\Archi連携\\";
    TakeCommandLines();
    ASSERT_TRUE(Update(model, {{"梁", "削除", {}, {Guids("G1").at(0)}}}).CompletedInFull());
    EXPECT_THAT(TakeCommandLines(),
                testing::ElementsAre("S1/26/" + work, "S3/" + PathToModuleText(dataFile) + "/" +
                                                          PathToModuleText(tempFolder) + "\\ZRKKALDUR1\\"));
    EXPECT_TRUE(std::filesystem::exists(tempFolder / u8"Archi連携" / "Column.csv"));
    EXPECT_FALSE(std::filesystem::exists(tempFolder / "Conf.dat"));
    EXPECT_TRUE(std::filesystem::exists(dataFile));
    ASSERT_TRUE(host.project.Undo());

    // This time the comparison hands over no placement file: the last one must not be carried out again.
    std::filesystem::create_directories(tempFolder / u8"Archi連携" / "old");
    SetVariable(standin::kPlacementVariable, "");
    const CommandReport report = RunMenu(standin::kDifferentialImport);
    EXPECT_TRUE(report.CompletedInFull()) << ClosingMessage(report);
    EXPECT_EQ(WithoutHead(ProjectText()), WithoutHead(before));
    EXPECT_FALSE(std::filesystem::exists(tempFolder / u8"Archi連携" / "old"));
}

TEST_F(UpdateTest, AnElementThatTheHostLeavesIncompleteStaysAndIsCountedOnce) {
    const PlacementRecord contour =
        Change(*this, "スラブ", "S1",
               {Line("RC", "XY座標", "Coordinates", "(0*0*0)-(6000*0*0)-(6000*4000*0)", "string"),
                Line("RC", "コンクリート", "Fc", "Fc21", "string")});
    // Clockwise, which the host's correction would turn.
    const PlacementRecord clockwise = Change(
        *this, "スラブ", "S1", {Line("RC", "XY座標", "Coordinates", "(0*0*0)-(6000*4000*0)-(6000*0*0)", "string")});
    const struct {
        const char* what;
        std::vector<PlacementRecord> records;
        std::vector<std::string_view> failing;
        Difference expected;
        int failures;
    } cases[] = {
        {"an added column that the host does not classify",
         {{"柱", "追加", {}, {}, {members.at("SC2")}}},
         {"AddElementClassification"},
         {{}, {}, {"SC2"}},
         1},
        {"a replacing column that the host does not classify",
         Restructure(*this, "柱", "C2", "RC", "S", "SC2"),
         {"AddElementClassification"},
         {{}, {"C2"}, {"SC2"}},
         1},
        // The correction is the host's service; the slab takes its contour as given, and is complete.
        {"a slab whose new contour the host does not correct", {clockwise}, {"REPO"}, {{"S1"}}, 0},
        {"a slab whose new contour and IFC property the host refuses",
         {contour},
         {"REPO", "SetIfcProperty"},
         {{"S1"}},
         1},
    };
    for (const auto& c : cases) {
        host.failCall = [&](std::string_view call, std::int64_t) { return std::ranges::count(c.failing, call) > 0; };
        const CommandReport report = Update(model, c.records);
        host.failCall = nullptr;
        EXPECT_EQ(FailureCount(report), c.failures) << c.what;
        const Difference difference = Compare(ProjectText());
        EXPECT_EQ(difference.changed, c.expected.changed) << c.what;
        EXPECT_EQ(difference.removed, c.expected.removed) << c.what;
        EXPECT_EQ(difference.added, c.expected.added) << c.what;
        ASSERT_TRUE(host.project.Undo());
    }

    FailCalls("REPO");
    Update(model, {clockwise});
    std::vector<std::pair<double, double>> corners;
    for (const auto& point : ElementNamed("S1").Shape().polygon.coordinates | std::views::drop(1)) {
        corners.emplace_back(point.x, point.y);
    }
    using testing::Pair;
    EXPECT_THAT(corners, testing::ElementsAre(Pair(0.0, 0.0), Pair(6.0, 4.0), Pair(6.0, 0.0), Pair(0.0, 0.0)));
}

// The foundation's piles are built one by one. The first may stand without its classification (noted), the second may
// not be built at all, since its part's parameters cannot be set, which stops the builder. An import keeps what it has
// built and counts each element that is missing or incomplete once. An update deletes the old foundation only once the
// new one stands whole, be it incomplete; otherwise it takes away what it built, keeps the old, and counts the change.
TEST_F(UpdateTest, WhatAFoundationsBuilderLeavesIsCountedOnceAndAnUpdateKeepsTheOldUnlessTheNewIsWhole) {
    const auto piles = [&] { return static_cast<int>(ElementsNamed("P1").size()); };
    const auto failing = [&](bool firstUnclassified, bool secondUnclassified, bool secondUnmade) {
        const int already = piles(); // an update's old piles
        // The first classification after a pile stands is that pile's.
        host.failCall = [=, this, classified = 0](std::string_view call, std::int64_t) mutable {
            const int built = piles() - already;
            if (call == "AddElementClassification" && built > classified) {
                classified = built;
                return (built == 1 && firstUnclassified) || (built == 2 && secondUnclassified);
            }
            return call == "OPAR" && built == 1 && secondUnmade;
        };
    };
    const struct {
        const char* what;
        bool firstUnclassified, secondUnclassified, secondUnmade;
        int importFailures;
        int importedPiles;
        bool importInterrupted;
        int updateFailures;
        Difference updated;
    } cases[] = {
        {"a note, then a stop", true, false, true, 2, 1, true, 1, {}},
        {"a stop without a note", false, false, true, 1, 1, true, 1, {}},
        {"two notes", true, true, false, 2, 2, false, 2, {{}, {"F1", "P1", "P1"}, {"F1", "P1", "P1"}}},
    };
    const Names old = Guids("P1");
    const PlacementRecord rebuilt = {"基礎",
                                     "変更",
                                     {Line("基礎", "符号", "符号", "F1", "string")},
                                     {Guids("F1").at(0), old.at(0), old.at(1)},
                                     {members.at("F1"), members.at("P1")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string imported = ProjectText();
        host.project = standin::MakeTemplateProject();
        failing(c.firstUnclassified, c.secondUnclassified, c.secondUnmade);
        const CommandReport import = Import();
        host.failCall = nullptr;
        EXPECT_EQ(WasInterrupted(import), c.importInterrupted);
        EXPECT_EQ(FailureCount(import), c.importFailures);
        EXPECT_EQ(piles(), c.importedPiles);
        EXPECT_EQ(ElementsNamed("F1").size(), 1U);

        std::istringstream text(imported);
        host.project = standin::ReadProject(text, host.library);
        failing(c.firstUnclassified, c.secondUnclassified, c.secondUnmade);
        const CommandReport update = Update(model, {rebuilt});
        host.failCall = nullptr;
        EXPECT_EQ(FailureCount(update), c.updateFailures);
        const Difference difference = Compare(ProjectText());
        EXPECT_EQ(difference.changed, c.updated.changed);
        EXPECT_EQ(difference.removed, c.updated.removed);
        EXPECT_EQ(difference.added, c.updated.added);
        ASSERT_TRUE(host.project.Undo());
    }
}

// The settings ask for the piles of a foundation to be grouped. Piles that the host will not group stand apart, and
// each is counted, whether the import builds them or an update builds them again.
TEST_F(UpdateTest, PilesThatTheHostWillNotGroupAreEachCounted) {
    const auto grouped = [&] {
        return std::ranges::count_if(ElementsNamed("P1"), [](const Element* pile) { return pile->group != 0; });
    };
    settings[Setting::GroupPiles] = 1;
    host.project = standin::MakeTemplateProject();
    ImportInFull();
    ASSERT_EQ(grouped(), 2);
    const std::string imported = ProjectText();
    const Names old = Guids("P1");

    host.project = standin::MakeTemplateProject();
    FailCalls("GRUP");
    const CommandReport import = Import();
    EXPECT_TRUE(!WasInterrupted(import) && FailureCount(import) == 2) << ClosingMessage(import);
    EXPECT_EQ(ElementsNamed("P1").size(), 2U);
    EXPECT_EQ(grouped(), 0);

    std::istringstream text(imported);
    host.project = standin::ReadProject(text, host.library);
    const CommandReport update = Update(model, {{"基礎",
                                                 "変更",
                                                 {Line("基礎", "符号", "符号", "F1", "string")},
                                                 {Guids("F1").at(0), old.at(0), old.at(1)},
                                                 {members.at("F1"), members.at("P1")}}});
    EXPECT_EQ(FailureCount(update), 2) << ClosingMessage(update);
    EXPECT_THAT(Guids("P1"), testing::Each(testing::Not(testing::AnyOfArray(old))));
    EXPECT_EQ(ElementsNamed("P1").size(), 2U);
    EXPECT_EQ(grouped(), 0);
}

TEST_F(UpdateTest, StopsWithTheProjectUntouchedWhenThereIsNothingToGoOn) {
    const struct {
        const char* name;
        std::function<void(UpdateTest&)> prepare;
        std::vector<std::string> messages;
    } cases[] = {
        {"no settings file", [](UpdateTest&) { SetVariable(standin::kJobVariable, ""); }, {}},
        {"data that cannot be read",
         [](UpdateTest& t) { SetVariable(standin::kJobVariable, PathToModuleText(t.folder / "missing.db")); },
         {"データの読み込みに失敗しました"}},
        {"an export that failed", [](UpdateTest& t) { t.FailCalls("GetElementList", 1); }, {"変換を中断しました！！"}},
    };
    for (const auto& c : cases) {
        Update(model, {{"梁", "削除", {}, {Guids("G1").at(0)}}}); // only to write the files
        ASSERT_TRUE(host.project.Undo());
        c.prepare(*this);
        const CommandReport report = RunMenu(standin::kDifferentialImport);
        host.failCall = nullptr;
        std::vector<std::string> texts;
        for (const auto& message : report.messages) {
            texts.push_back(message.text);
        }
        EXPECT_EQ(texts, c.messages) << c.name;
        EXPECT_THAT(report.undoSteps, IsEmpty()) << c.name;
        EXPECT_EQ(WithoutHead(ProjectText()), WithoutHead(before)) << c.name;
    }
}

// The placement file is the comparison program's word on what to change. One that was cut short or damaged must never
// pass for the whole of it: a cut stops the update untouched, and a record damaged in place is left out and counted.

/// A record's lines as the comparison writes them: its header, each list after its count, and the line that parts it
/// from the next. The counts' places, from 0.
struct RecordLines {
    std::vector<std::string> lines;
    std::size_t changeCount = 1;
    std::size_t guidCount = 0;
    std::size_t memberCount = 0;

    explicit RecordLines(const PlacementRecord& record) {
        std::istringstream text(FormatPlacement({record}));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        guidCount = changeCount + 1 + record.changes.size();
        memberCount = guidCount + 1 + record.elements.size();
    }

    std::size_t Length(std::size_t count) const { return std::stoul(lines.at(count)); }

    /// The text of the last line of that list, changed by `damage`; a list without lines is given one, made of the
    /// text `missing`.
    void DamageLastLine(std::size_t count, const std::string& missing,
                        const std::function<std::string(std::string)>& damage) {
        const std::size_t length = Length(count);
        if (length == 0) {
            lines[count] = "1";
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(count + 1), damage(missing));
            Shift(count, 1);
        } else {
            std::string& last = lines.at(count + length);
            last = damage(last);
        }
    }

    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }

private:
    void Shift(std::size_t after, std::size_t by) {
        for (std::size_t* count : {&guidCount, &memberCount}) {
            *count += *count > after ? by : 0;
        }
    }
};

TEST_F(UpdateTest, ACutOrDamagedPlacementFileIsNeverCarriedOutAsIfItWereWhole) {
    std::vector<std::pair<std::string, PlacementRecord>> kinds = {
        {"a change",
         {"梁",
          "変更",
          {Line("RC", "XY座標", "begCX", "1000"), Line("RC", "XY座標", "begCY", "-250")},
          {Guids("G1")[0]}}},
        {"an addition", {"小梁", "追加", {}, {}, {members.at("B2")}}},
        {"a deletion", {"小梁", "削除", {}, {Guids("B1")[0]}}},
        {"a replacement", Restructure(*this, "柱", "C2", "RC", "S", "SC2")[0]},
    };
    for (auto& [kind, record] : kinds) {
        std::ranges::replace(record.elements, Reference("C2"), Guids("C2")[0]);
    }
    const auto textOf = [&](std::optional<std::size_t> without) {
        std::string text;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            text += i != without ? RecordLines(kinds[i].second).Text() : "";
        }
        return text;
    };
    // A project as its elements stand, but for the GUIDs that the host gives out anew in every update.
    const auto contents = [&] {
        static const std::regex guid(R"([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})");
        std::multiset<std::string> lines;
        for (const auto& [_, line] : ElementLines(ProjectText())) {
            lines.insert(std::regex_replace(line, guid, "*"));
        }
        return lines;
    };
    struct Outcome {
        std::multiset<std::string> project;
        int failures = 0;
    };
    // Leaves the project as it was before.
    const auto update = [&](const std::string& text, const std::string& what) {
        const CommandReport report = Update(model, text);
        EXPECT_THAT(report.refusals, IsEmpty()) << what;
        Outcome outcome = {contents(), FailureCount(report)};
        if (report.undoSteps.empty()) {
            EXPECT_EQ(ClosingMessage(report), "変換を中断しました！！") << what;
        } else {
            EXPECT_EQ(report.undoSteps, Names{"SectRebarList"}) << what;
            EXPECT_TRUE(ClosingMessage(report).starts_with("変換が完了しました。"))
                << what << ": " << ClosingMessage(report);
            EXPECT_TRUE(host.project.Undo()) << what;
        }
        EXPECT_TRUE(WithoutHead(ProjectText()) == WithoutHead(before)) << what << ": the undo did not take it all back";
        return std::pair(report, outcome);
    };
    const auto [imported, untouched] = update("", "no record");
    ASSERT_TRUE(imported.CompletedInFull());
    const auto [_, whole] = update(textOf(std::nullopt), "the whole file");
    ASSERT_NE(whole.project, untouched.project);

    // A file that ends at a record's end is whole, with or without the line that parts it from the next, and so is one
    // that ends in a line that begins no record.
    const std::string text = textOf(std::nullopt);
    for (const std::string& ending : {text.substr(0, text.size() - 1), text + "0\n"}) {
        const auto [report, outcome] = update(ending, "a whole file that ends otherwise");
        EXPECT_TRUE(outcome.project == whole.project);
        EXPECT_EQ(outcome.failures, whole.failures);
    }

    const auto withoutLastField = [](std::string line) { return line.substr(0, line.rfind(',')); };
    const std::vector<std::pair<const char*, std::function<void(RecordLines&)>>> damages = {
        {"a count that is no whole number", [](RecordLines& r) { r.lines[r.guidCount] += "x"; }},
        {"a member number with a letter after it",
         [](RecordLines& r) { r.DamageLastLine(r.memberCount, "12", [](const std::string& n) { return n + "x"; }); }},
        {"a member number in two",
         [](RecordLines& r) {
             r.DamageLastLine(r.memberCount, "12", [](const std::string& n) { return n + " " + n; });
         }},
        {"a member number with a colon in it",
         [](RecordLines& r) {
             r.DamageLastLine(r.memberCount, "12", [](const std::string& n) { return n + ":" + n; });
         }},
        {"a GUID that lost its last digit",
         [](RecordLines& r) {
             r.DamageLastLine(r.guidCount, "00000000-0000-4000-8000-000000000001",
                              [](const std::string& guid) { return guid.substr(0, guid.size() - 1); });
         }},
        {"a change line of six fields",
         [&](RecordLines& r) { r.DamageLastLine(r.changeCount, "RC,符号,符号,X,0,string,0", withoutLastField); }},
        {"a GUID list with fewer lines than its count",
         [](RecordLines& r) { r.lines[r.guidCount] = std::to_string(r.Length(r.guidCount) + 1); }},
        {"a member list with fewer lines than its count",
         [](RecordLines& r) { r.lines[r.memberCount] = std::to_string(r.Length(r.memberCount) + 1); }},
    };
    const std::vector<std::pair<const char*, std::function<std::size_t(const RecordLines&)>>> cuts = {
        {"after its header", [](const RecordLines&) { return 1; }},
        {"before its last count", [](const RecordLines& r) { return r.memberCount; }},
        // Its last list that has lines, cut before its last line.
        {"inside its last list",
         [](const RecordLines& r) { return r.Length(r.memberCount) > 0 ? r.lines.size() - 2 : r.memberCount - 1; }},
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto& [kind, record] = kinds[i];
        const auto [report, without] = update(textOf(i), "without " + kind);
        ASSERT_NE(without.project, whole.project) << kind;

        // Damaged in place, and followed by the others: those are carried out as if it were not there.
        for (const auto& [damage, apply] : damages) {
            RecordLines lines(record);
            apply(lines);
            const std::string what = kind + " with " + damage;
            const auto [damaged, outcome] = update(lines.Text() + textOf(i), what);
            EXPECT_TRUE(outcome.project == without.project)
                << what << ": the others were not carried out as without it";
            EXPECT_EQ(outcome.failures, without.failures + 1) << what;
        }
        // Cut, after the others.
        for (const auto& [cut, at] : cuts) {
            RecordLines lines(record);
            lines.lines.resize(at(lines));
            const std::string what = kind + " cut " + cut;
            const auto [stopped, outcome] = update(textOf(i) + lines.Text(), what);
            EXPECT_THAT(stopped.undoSteps, IsEmpty()) << what;
            EXPECT_TRUE(outcome.project == untouched.project) << what << ": the project changed";
        }
    }

    // A placement file that is there but cannot be read: here a folder of that name, in place of the file that the
    // comparison left, before the update reads it.
    host.failCall = [&](std::string_view call, std::int64_t) {
        if (call == "CHWD") {
            const std::filesystem::path file = tempFolder / u8"Archi連携" / u8"配置ファイル.txt";
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
        }
        return false;
    };
    const auto [unreadable, outcome] = update(text, "an unreadable placement file");
    host.failCall = nullptr;
    EXPECT_THAT(unreadable.undoSteps, IsEmpty());
    EXPECT_TRUE(outcome.project == untouched.project) << "the project changed";
}

// The comparison matches the exported elements by their IFC "guid". An element missing from the export, or exported
// without what it is matched on, would pass for one that the project lacks, and its member would be built a second
// time. So every read of a listed element that the host refuses ends the export, and the update with it.
TEST_F(UpdateTest, AnElementThatTheExportCannotReadStopsTheUpdateBeforeTheComparison) {
    settings[Setting::Grids] = 1; // so that grid markers are read as well
    host.project = standin::MakeTemplateProject();
    ImportInFull();
    before = ProjectText();
    const std::vector<PlacementRecord> records = Restructure(*this, "柱", "C2", "RC", "S", "SC2");

    // The export's calls are those before the host's window is switched for the read of the data.
    std::map<std::string, int> exportCalls;
    host.failCall = [&, exporting = true](std::string_view call, std::int64_t) mutable {
        exporting = exporting && call != "CHWD";
        exportCalls[std::string(call)] += exporting ? 1 : 0;
        return false;
    };
    ASSERT_TRUE(Update(model, records).CompletedInFull());
    host.failCall = nullptr;
    ASSERT_TRUE(host.project.Undo());

    const std::filesystem::path work = tempFolder / u8"Archi連携";
    // The element, its extras (also a profile segment's, which a steel member's size is measured from), its IFC
    // properties and attributes, its library part and its parameters.
    for (const char* read : {"GetElement", "GetElementExtras", "GetIfcProperties", "GetIfcAttributes", "GetLibraryPart",
                             "OPAR", "GPVL", "GPAR"}) {
        ASSERT_GT(exportCalls[read], 0) << read;
        for (int n = 1; n <= exportCalls[read]; ++n) {
            const std::string what = std::string(read) + " " + std::to_string(n);
            TakeCommandLines();
            FailCalls(read, n);
            const CommandReport report = Update(model, records);
            host.failCall = nullptr;
            EXPECT_EQ(ClosingMessage(report), "変換を中断しました！！") << what;
            EXPECT_THAT(report.undoSteps, IsEmpty()) << what;
            EXPECT_TRUE(WithoutHead(ProjectText()) == WithoutHead(before)) << what << ": the project changed";
            EXPECT_THAT(TakeCommandLines(), IsEmpty()) << what << ": the comparison ran";
            EXPECT_TRUE(std::filesystem::is_empty(work)) << what << ": an export file was left";
        }
    }
}

// What leaves an element out of the export is what it is, not a read that failed: the update goes on without it.
TEST_F(UpdateTest, AColumnWithoutASizeAndAnObjectWithoutAGlobalIdAreLeftOutOfTheExportWithoutACount) {
    const Element& footing = ElementNamed("F1");
    Element column = {.record = {.type = host::HostElementType::Column,
                                 .layer = ElementNamed("C1").record.layer,
                                 .fields = host::HostColumn()},
                      .id = "C0"};
    column.SetShape({.columnSegments = {host::HostSegment()}});
    const host::API_Guid sizeless = host.project.Add(std::move(column));
    Element object = {
        .record = {.type = host::HostElementType::Object, .layer = footing.record.layer, .fields = host::HostObject()},
        .id = "X0",
        .part = footing.part,
        .ifcAttributes = {{"GlobalId", ""}}};
    object.record.As<host::HostObject>().libraryPart = object.part->Index();
    object.SetParameters(object.part->Defaults());
    const host::API_Guid unidentified = host.project.Add(std::move(object));
    before = ProjectText();

    const CommandReport report = Update(model, Restructure(*this, "柱", "C2", "RC", "S", "SC2"));
    EXPECT_TRUE(report.CompletedInFull()) << ClosingMessage(report);
    const std::filesystem::path work = tempFolder / u8"Archi連携";
    EXPECT_THAT(ReadFile(work / "Column.csv"), testing::Not(testing::HasSubstr(host::GuidToText(sizeless))));
    EXPECT_THAT(ReadFile(work / "Object.csv"), testing::Not(testing::HasSubstr(host::GuidToText(unidentified))));
    const Difference difference = Compare(ProjectText());
    EXPECT_THAT(difference.changed, IsEmpty());
    EXPECT_EQ(difference.removed, Names{"C2"});
    EXPECT_EQ(difference.added, Names{"SC2"});
}

} // namespace
