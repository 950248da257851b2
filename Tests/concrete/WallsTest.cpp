/*
 * Imports walls with their openings from a sample model and checks how the solids turn into host
 * walls, doors and windows. Make gives a wall one upright box along Foot, and the tests then bend,
 * repeat or replace its solids, or add holes, before WriteWall stores it. Expected places are
 * derived from the same Foot line, so that walls along X, along Y and at a slant are checked
 * alike. ToLocal brings model points into the frame of the imported wall, which is where cuts are
 * measured.
 */
#include "ConcreteTest.h"

#include <set>

using namespace host;
using namespace sample;
using namespace support;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

namespace {

class ConcreteWallsTest : public ConcreteTest {
protected:
    /// On story 2, placed from X1, Y1 to the given node.
    Wall Make(const WallSection& section, Node end = {2, 1, 2}) {
        Wall wall = {.section = WriteWallSection(model, section), .start = {1, 1, 2}, .end = end, .guid = section.name};
        // Foot reads the nodes, so start and end have to be set before the box is made. A test
        // that changes them afterwards has to make the box again.
        wall.solids = {WallBox(Foot(wall), section.thickness, 2800)};
        return wall;
    }

    Line Foot(const Wall& wall) const {
        // From X1 to X2 the nodes are 6000 apart; 300 less at the start and 400 less at the end
        // leave a foot of 5300, raised 100 above the story.
        return Line{frame.Position(wall.start), frame.Position(wall.end)}.Shortened(300, 400).Moved({0, 0, 100});
    }

    /// From 1000 to 2600 along the wall, and from 900 to 2100 above its bottom.
    Solid Hole(const Wall& wall) const {
        const Line foot = Foot(wall).Moved({0, 0, 900});
        // The wall's position fields follow from these numbers: centre (1000 + 2600) / 2 = 1800,
        // width 1600, sill 900 and height 1200.
        return WallBox({foot.start + foot.Direction() * 1000, foot.start + foot.Direction() * 2600}, 180, 1200);
    }

    /// In the wall's own frame, in metres.
    Point3 ToLocal(const Element& element, Point3 point) const {
        const auto& wall = element.record.As<HostWall>();
        // Dividing by the length makes this a unit vector, so that the dot and cross products
        // below are distances in metres: x along the wall, y to its left.
        const Point2 along = (wall.endC - wall.begC) / Length(wall.endC - wall.begC);
        const Point2 plan = point.Plan() / 1000 - wall.begC;
        const double height = (point.z - StoryElevation(host.project, element)) / 1000 - wall.bottomOffset;
        return {Dot(plan, along), Cross(along, plan), height};
    }
};

TEST_F(ConcreteWallsTest, SpansItsSolidAndIsCutWhereAFaceSlopes) {
    std::vector<Wall> walls;
    // The three ends give a wall along X, one along Y and one at a slant.
    for (const Node& end : {Node{2, 1, 2}, {1, 2, 2}, {2, 2, 2}}) {
        Wall& wall = walls.emplace_back(Make({.name = std::to_string(walls.size())}, end));
        auto& p = wall.solids[0].points;
        // The box has two faces of four points, at 0 and at 4. Within a face they are bottom
        // start, bottom end, top end and top start.
        for (const std::size_t side : {0, 4}) {
            p[side + 1].z += 200;                                     // the bottom rises,
            p[side + 2].z -= 600;                                     // the top falls,
            p[side + 2] = p[side + 2] - Foot(wall).Direction() * 700; // the end leans in
            p[side + 3] = p[side + 3] - Foot(wall).Direction() * 250; // and the start out
        }
        WriteWall(model, frame, wall);
    }
    ImportInFull();
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.guid);
        const Element& element = ElementWithGuid(wall.guid);
        const auto& fields = element.record.As<HostWall>();
        // The top of the start leans out by 250, so the wall has to begin there. Its end stays at
        // the bottom corner, which reaches further than the top.
        const Line reach = Foot(wall).Shortened(-250, 0);
        EXPECT_THAT(ToLocal(element, reach.start), IsAt({}));
        EXPECT_THAT(fields.endC * 1000, IsAtPlan(reach.end.Plan()));
        // The full height remains although the bottom rises and the top falls. The wall spans the
        // solid from its lowest to its highest point, and the cuts take away the rest.
        EXPECT_NEAR(fields.height, 2.8, 1e-9);
        EXPECT_EQ(fields.thickness, 0.18);
        EXPECT_EQ(fields.referenceLine, HostReferenceLine::Centre);
        EXPECT_EQ(fields.shape, HostWallShape::Plumb);

        const double length = Length(fields.endC - fields.begC);
        // In the order start, top, bottom, end: the corners that lie on the cutting plane and the
        // stretch of the wall that it affects. The start face leans within the first 0.25 m and
        // the end face within the last 0.7 m, while top and bottom slope over the whole length.
        const std::vector<std::tuple<std::set<std::size_t>, double, double>> faces = {
            {{0, 3}, 0, 0.25}, {{2, 3}, 0, length}, {{0, 1}, 0, length}, {{1, 2}, length - 0.7, length}};
        const auto& cuts = element.Shape().cutPlanes;
        ASSERT_EQ(cuts.size(), faces.size());
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const auto& [corners, from, to] = faces[i];
            EXPECT_THAT((Point2{cuts[i].from, cuts[i].to}), IsAtPlan({from, to}));
            for (std::size_t k = 0; k < 8; ++k) {
                const double beyond =
                    Dot(cuts[i].normal, ToLocal(element, wall.solids[0].points[k])) - cuts[i].distance;
                // Corners of the face lie on the plane, and the others lie at least 10 mm on its
                // inner side, which also proves that the normal points away from the solid. k % 4
                // treats the two faces alike.
                EXPECT_TRUE(corners.contains(k % 4) ? std::abs(beyond) < 1e-9 : beyond < -0.01) << i << ' ' << k;
            }
        }
    }
}

TEST_F(ConcreteWallsTest, ALeaningWallStandsOnItsBottomEdge) {
    std::vector<std::pair<Wall, double>> cases;
    for (const Node& end : {Node{2, 1, 2}, {1, 2, 2}, {2, 2, 2}, {3, 2, 2}}) {
        for (const double toLeft : {333.3, -717.1}) {
            Wall wall = Make({.name = std::to_string(cases.size())}, end);
            // Moving just the top points sideways leaves the bottom edge in place, and that edge
            // is where the reference line has to be found.
            for (const std::size_t top : {2, 3, 6, 7}) {
                wall.solids[0].points[top] = wall.solids[0].points[top] + Foot(wall).Left() * toLeft;
            }
            WriteWall(model, frame, wall);
            cases.emplace_back(wall, toLeft);
        }
    }
    ImportInFull();
    for (const auto& [wall, toLeft] : cases) {
        SCOPED_TRACE(wall.guid);
        const Element& element = ElementWithGuid(wall.guid);
        const auto& fields = element.record.As<HostWall>();
        EXPECT_THAT(fields.begC * 1000, IsAtPlan(Foot(wall).start.Plan()));
        EXPECT_THAT(fields.endC * 1000, IsAtPlan(Foot(wall).end.Plan()));
        EXPECT_EQ(fields.shape, HostWallShape::Slanted);
        // The angle is measured from the right of the wall, so a lean to the left exceeds 90
        // degrees: 333.3 over 2800 gives about 96.8, and -717.1 gives about 75.6.
        EXPECT_NEAR(fields.outsideSlantAngle, std::atan2(2800, -toLeft), 1e-9);
        // Half the thickness of 180, which puts the reference line in the middle of the wall.
        EXPECT_EQ(fields.referenceOffset, 0.09);
        EXPECT_THAT(element.Shape().cutPlanes, testing::IsEmpty());
    }
}

TEST_F(ConcreteWallsTest, BuildsEveryUsableSolidAndSaysSoWhenAnOutlineHasNotFourCorners) {
    Wall wall = Make({});
    const Solid usable = wall.solids[0];
    // Of these five solids two are usable. The empty one, the one with changed fields and the box
    // of only 4 mm are passed over without counting as failures, and the repeated solid is built a
    // second time.
    wall.solids = {usable, {}, {usable.points, 0, 1}, WallBox({{}, {4, 0, 0}}, 180, 2800), usable};
    WriteWall(model, frame, wall);
    Wall triangle = Make({.name = "triangle"});
    // Cell 4 gives the outline three corners. This wall is not built, which the closing message
    // mentions, but it is no failure.
    triangle.more = {{4, 3}};
    WriteWall(model, frame, triangle);

    const CommandReport report = Import();
    EXPECT_EQ(FailureCount(report), 0);
    EXPECT_THAT(ClosingMessage(report), testing::HasSubstr("ご注意"));
    ASSERT_EQ(ElementsOn("ZRK-壁").size(), 2U);
    for (const Element* piece : ElementsOn("ZRK-壁")) {
        EXPECT_EQ(piece->classification, "壁");
        // Each piece of a wall carries the guid, unlike the pieces of an opening, of which only
        // the last does.
        ExpectIfc(*piece, {{"guid", "W18"}});
    }
}

TEST_F(ConcreteWallsTest, OpeningsSitInTheirWallWhereTheirSolidsAre) {
    struct Case {
        std::string type;
        std::string part;
        HostElementType element;
    };
    const std::vector<Case> cases = {
        {"4", "はめ殺し.gsm", HostElementType::Window},
        {"5", "片開き戸.gsm", HostElementType::Door},
        {"6", "一般_重量.gsm", HostElementType::Door},
        {"44", "単純窓開口.gsm", HostElementType::Window},
    };
    for (const bool isX : {false, true}) {
        Wall wall = Make({.name = isX ? "right" : "left"}, {2, 2, 2});
        wall.isX = isX;
        // The cell that marks the wall depends on isX: 22 for a wall along X and 30 otherwise.
        wall.more = {{isX ? 22 : 30, 1}};
        for (const Case& c : cases) {
            wall.openings.push_back({c.type, {Hole(wall)}, wall.guid + c.type});
        }
        WriteWall(model, frame, wall);
    }
    ImportInFull();
    for (const std::string side : {"left", "right"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(side + c.type);
            const Element& element = ElementWithGuid(side + c.type);
            const auto& opening = element.record.As<HostOpening>();
            EXPECT_EQ(element.part->Name(), c.part);
            EXPECT_EQ(element.record.type, c.element);
            // An opening belongs to its wall through the wall's host guid, not through the guid of
            // the model.
            EXPECT_EQ(opening.owner, ElementWithGuid(side).record.guid);
            EXPECT_THAT((Point2{opening.position, opening.sill}), IsAtPlan({1.8, 0.9}));
            EXPECT_THAT((Point2{opening.width, opening.height}), IsAtPlan({1.6, 1.2}));
            // Type "6" is mirrored in the right wall and the other types in the left one, so each
            // side has to show both outcomes.
            EXPECT_EQ(opening.reflected, (c.type == "6") == (side == "right"));
        }
    }
    EXPECT_EQ(Number(ElementWithGuid("left5"), "gs_retain_nominal_sizes"), 1);
}

TEST_F(ConcreteWallsTest, ABadOpeningIsCountedAndEveryPieceOfAGoodOneClassified) {
    Wall wall = Make({});
    wall.solids.push_back(wall.solids[0]);
    // The first opening has one good and one empty solid. It fails as a whole and leaves no door,
    // not even for the good solid, while both pieces of the second are built.
    wall.openings = {{"5", {Hole(wall), {}}}, {"4", {Hole(wall), Hole(wall)}}};
    WriteWall(model, frame, wall);
    EXPECT_EQ(FailureCount(Import()), 1);
    EXPECT_EQ(ElementsOn("ZRK-壁").size(), 2U);
    EXPECT_THAT(ElementsOfType(HostElementType::Door), testing::IsEmpty());
    const auto windows = ElementsOfType(HostElementType::Window);
    ASSERT_EQ(windows.size(), 2U);
    EXPECT_EQ(windows[0]->classification, "壁");
    EXPECT_EQ(Ifc(*windows[0], "guid"), std::nullopt);
    ExpectIfc(*windows[1], {{"guid", "opening"}});
}

TEST_F(ConcreteWallsTest, ItsValuesFollowTheKindOfItsSection) {
    // 800.7 in cell 5 is expected as 800 in Weight_Finish, cut rather than rounded. Cells 19 to 24
    // hold the opening bars as pairs of count and diameter, so Open_HORIZONTAL_D is 22.
    Wall single = Make({.name = "W", .more = Numbered(7, 24) + Cells{{3, "I"}, {5, 800.7}}}, {2, 2, 2});
    single.more = Numbered(5, 13) + Cells{{29, 2}};
    WriteWall(model, frame, single);
    Wall doubled = Make({.name = "F", .arrangement = "F", .more = Numbered(7, 24)});
    doubled.isX = true;
    WriteWall(model, frame, doubled);
    // Cell 26 is WTYP, and 27 to 62 hold twelve groups of three. The fifth group starts at 27 + 4
    // * 3 = 39, so HORIZONTAL_OUTSIDE_a2_D2 is 40, and the last pitch is 62.
    Wall basement = Make({.name = "O", .kind = "OWW", .thickness = 300, .more = Numbered(26, 62)});
    basement.more = {{29, 4}};
    WriteWall(model, frame, basement);
    const Names groups = Words("外側_縦筋a1 外側_縦筋a2 外側_縦筋a3 外側_横筋b1 外側_横筋b2 外側_横筋b3 "
                               "内側_縦筋a1 内側_縦筋a2 内側_縦筋a3 内側_横筋b1 内側_横筋b2 内側_横筋b3");
    const Names openingBars = Words("本数 径", Words("開口補強筋縦 開口補強筋横 開口補強筋斜"));
    const Names ofSite = Join({Words("X Y", {"所属通芯始点", "所属通芯終点"}),
                               Words("ふかし厚さ左 ふかし厚さ右 スリット壁際上 スリット壁際下 スリット壁際始端 "
                                     "スリット壁際終端 スリット袖壁始端 スリット袖壁終端 スリット開口際始端 "
                                     "スリット開口際終端 構造種別 部位 SideType_Left SideType_Right")});
    // Both two-layer walls have these properties, but the basement wall has no opening bars.
    const Names ofTwoLayers = Join({Words("コンクリート強度 配筋タイプ 床板 地下外壁フラグ(0=false/1=true)"),
                                    Words("太径 細径 ピッチ", groups), ofSite});
    const std::map<std::string, Names> properties = {
        {"W", Join({Words("コンクリート強度 仕上げ重量 配筋タイプ 壁種別 床板 縦筋太径 縦筋細径 横筋太径 横筋細径 "
                          "縦筋ピッチ 横筋ピッチ"),
                    openingBars, ofSite})},
        {"F", Join({ofTwoLayers, openingBars})},
        {"O", ofTwoLayers},
    };
    for (const auto& [name, names] : properties) {
        Define(names);
    }
    ImportInFull();
    for (const auto& [name, names] : properties) {
        EXPECT_THAT(PropertyNames(ElementNamed(name)), UnorderedElementsAreArray(names)) << name;
    }

    const Names twoLayers =
        Join({Words("strength_concrete Bar_Arrangement WTYP OW"),
              Words("D1 D2 pitch", Words("a1_ a2_ a3_", Words("VERTICAL_OUTSIDE_ HORIZONTAL_OUTSIDE_ "
                                                              "VERTICAL_INSIDE_ HORIZONTAL_INSIDE_")))});
    const Names oneLayer = Join({Words("strength_concrete Weight_Finish Bar_Arrangement OIB OW"),
                                 Words("D1 D2 pitch", {"VERTICAL_", "HORIZONTAL_"}),
                                 Words("count D", {"Open_VERTICAL_", "Open_HORIZONTAL_", "Open_DIAGONAL_"})});
    const Names site = Join({Words("X Y", {"Grid_Start_", "Grid_End_"}), Words("Fukashi_L Fukashi_R"),
                             Words("U D S E SodeS SodeE OpenS OpenE", {"Slit_"})});
    // The basement wall leaves these three out of its IFC values, although it still has 構造種別 and
    // 部位 as user properties.
    const Names kind = Words("構造種別 部位 壁種別");
    const Names tail = Words("SideType_Left SideType_Right guid");
    EXPECT_THAT(IfcNames(ElementNamed("W")), ElementsAreArray(Join({oneLayer, site, kind, tail})));
    EXPECT_THAT(IfcNames(ElementNamed("F")), ElementsAreArray(Join({twoLayers, site, kind, tail})));
    EXPECT_THAT(IfcNames(ElementNamed("O")), ElementsAreArray(Join({twoLayers, site, tail})));

    // 部位 and 壁種別 differ by destination: IFC has "垂壁" and the number 0, while the user properties
    // have "壁" and the text "I".
    ExpectIfc(ElementNamed("W"), {{"OW", 0}, {"Weight_Finish", 800}, {"Open_HORIZONTAL_D", 22}, {"部位", "垂壁"}});
    ExpectIfc(ElementNamed("W"), {{"Grid_Start_X", "X1"}, {"Grid_End_Y", "Y2"}, {"Slit_SodeE", 9}, {"壁種別", 0}});
    ExpectProperties(ElementNamed("W"), {{"壁種別", "I"}, {"横筋細径", 11.0}, {"スリット壁際下", 7.0}, {"部位", "壁"}});
    ExpectIfc(ElementNamed("F"), {{"OW", 1}, {"VERTICAL_INSIDE_a3_D1", 13}, {"壁種別", 1}});
    ExpectProperties(ElementNamed("F"), {{"開口補強筋斜本数", 23.0}, {"開口補強筋横径", 22.0}, {"床板", ""}});
    ExpectIfc(ElementNamed("O"), {{"WTYP", "26"}, {"HORIZONTAL_OUTSIDE_a2_D2", 40}});
    ExpectProperties(ElementNamed("O"), {{"内側_横筋b3ピッチ", 62.0}});
    EXPECT_EQ(ElementNamed("O").record.As<HostWall>().thickness, 0.3);
}

} // namespace
