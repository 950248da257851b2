/*
 * Imports slabs from a sample model and checks the pieces built from the tops of their solids:
 * level pieces become host slabs, and slabs with a sloping top become host roofs. Write stores an
 * outline with its tops under the section's name, and ExpectPieces later finds the pieces by that
 * name and compares them corner by corner with faces in model coordinates. TopAbove makes that
 * comparison possible for both types by working out the height of the upper surface from the host
 * record. Faces are given in millimetres, whereas the host records are in metres.
 */
#include "ConcreteTest.h"

using namespace host;
using namespace sample;
using namespace support;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

namespace {

using Face = std::vector<Point3>;

class ConcreteSlabsTest : public ConcreteTest {
protected:
    /// On level 2.
    void Write(const SlabSection& section, const Face& outline, const std::vector<Face>& tops, const Cells& more = {}) {
        Slab slab = {.section = WriteSlabSection(model, section), .tops = tops, .guid = section.name, .more = more};
        for (const Point3& corner : outline) {
            // Corners are stored as offsets from the node, whose story lies at 4000: a z of 3950
            // becomes -50.
            slab.outline.push_back({{1, 1, 2}, corner - Point3{0, 0, 4000}});
        }
        WriteSlab(model, frame, slab);
    }

    double TopAbove(const Element& element, Point2 point) const {
        const double floor = StoryElevation(host.project, element);
        if (element.record.type == HostElementType::Slab) {
            // The level of a slab is that of its top, so the thickness plays no part here.
            return floor + element.record.As<HostSlab>().level * 1000;
        }
        const auto& roof = element.record.As<HostRoof>();
        const Point2 along = roof.pivotEnd - roof.pivotBegin;
        // Dividing the cross product by the length of the pivot line gives the distance from that
        // line in metres, positive on its left and negative on its right.
        const double left = Cross(along, point / 1000 - roof.pivotBegin) / Length(along);
        const double rise = (roof.risesToLeft ? left : -left) * std::tan(roof.angle);
        // The roof's level refers to its underside, and its thickness is measured square to the
        // slope. Its vertical share is therefore thickness / cos(angle): 0.2 at 60 degrees adds
        // 0.4.
        return floor + (roof.level + rise + roof.thickness / std::cos(roof.angle)) * 1000;
    }

    void ExpectPieces(const std::string& id, HostElementType type, const std::vector<Face>& tops) const {
        const auto pieces = ElementsNamed(id);
        // The pieces are expected in the order of the tops, since both are compared by index.
        ASSERT_EQ(pieces.size(), tops.size()) << id;
        for (std::size_t i = 0; i < tops.size(); ++i) {
            const Element& piece = *pieces[i];
            const auto& corners = piece.Shape().polygon.coordinates;
            ASSERT_EQ(piece.record.type, type) << id;
            // The host polygon has one entry before the corners and one after them, so four
            // corners give six coordinates, and corner k is at index k + 1.
            ASSERT_EQ(corners.size(), tops[i].size() + 2) << id;
            for (std::size_t k = 0; k < tops[i].size(); ++k) {
                const Point2 plan = corners[k + 1] * 1000;
                EXPECT_THAT((Point3{plan.x, plan.y, TopAbove(piece, plan)}), IsAt(tops[i][k])) << id << ' ' << i;
            }
            EXPECT_EQ(piece.classification, "スラブ");
            // Of several pieces only the last may carry the guid, so that it occurs once for each
            // slab.
            EXPECT_EQ(Ifc(piece, "guid").has_value(), i + 1 == tops.size());
        }
    }

    /// In the plane that has the height 3950 at the origin and that gradient.
    static Face InPlane(const std::vector<Point2>& corners, Point2 gradient = {}) {
        Face face;
        for (const Point2& corner : corners) {
            // With the gradient {0.1, -0.25} the corner (3000, 5000) lies at 3950 + 300 - 1250 =
            // 3000.
            face.push_back({corner.x, corner.y, 3950 + Dot(corner, gradient)});
        }
        return face;
    }

    const std::vector<Point2> west = {{0, 0}, {3000, 0}, {3000, 5000}, {0, 5000}};
    // Runs against the direction of west and shares the edge x = 3000 with it up to y = 2000.
    // Joining the two therefore has to cope with opposite directions and with edges of different
    // length.
    const std::vector<Point2> eastClockwise = {{6000, 2000}, {6000, 0}, {3000, 0}, {3000, 2000}};
    /// Of both; its first three corners are in line.
    const std::vector<Point2> whole = {{0, 0},       {3000, 0},    {6000, 0}, {6000, 2000},
                                       {3000, 2000}, {3000, 5000}, {0, 5000}};
};

TEST_F(ConcreteSlabsTest, EveryPieceLiesInTheTopOfItsSolids) {
    const Point2 slope = {0.1, -0.25};
    // Every corner of this outline is shifted, yet the pieces are expected exactly at the
    // unshifted corners. The outline may decide that the solids form one piece, but the position
    // comes from the solids.
    Face rough = InPlane(whole);
    for (Point3& corner : rough) {
        corner = corner + Point3{120, -80, 50};
    }
    Face closed = InPlane(whole);
    // Repeating the first corner at the end makes eight corners out of seven. This slab is
    // expected as the two separate pieces of its solids, not as one.
    closed.push_back(closed.front());
    Face lowered = InPlane(eastClockwise);
    for (Point3& corner : lowered) {
        corner.z -= 300;
    }
    const std::vector<Face> level = {InPlane(west), InPlane(eastClockwise)};
    const std::vector<Face> sloped = {InPlane(west, slope), InPlane(eastClockwise, slope)};
    // Three tops in three different planes cannot be joined. The first one is level but still has
    // to be a roof, because the type is the same for all pieces of a slab.
    const std::vector<Face> folded = {InPlane(west), InPlane(eastClockwise, slope), InPlane(west, {-0.2, 0})};
    Write({.name = "outline"}, rough, level);
    Write({.name = "closed"}, closed, level);
    Write({.name = "stepped"}, InPlane(west), {InPlane(west), lowered});
    // Without solids the outline itself is the source of the piece.
    Write({.name = "no solids"}, InPlane(whole), {});
    Write({.name = "roof"}, rough, sloped);
    Write({.name = "folded"}, InPlane(west), folded);
    ImportInFull();

    ExpectPieces("outline", HostElementType::Slab, {InPlane(whole)});
    ExpectPieces("closed", HostElementType::Slab, level);
    ExpectPieces("stepped", HostElementType::Slab, {InPlane(west), lowered});
    ExpectPieces("no solids", HostElementType::Slab, {InPlane(whole)});
    ExpectPieces("roof", HostElementType::Roof, {InPlane(whole, slope)});
    ExpectPieces("folded", HostElementType::Roof, folded);
}

TEST_F(ConcreteSlabsTest, APieceWithoutAPlaneIsCountedAndTheRestBuilt) {
    const Face sloped = InPlane(west, {0.1, 0});
    // The three corners of the first top are in line and span no plane. That piece counts as a
    // failure, and the remaining one is now the last and so carries the guid.
    Write({}, InPlane(west), {InPlane({{0, 0}, {1000, 0}, {2000, 0}}, {0.1, 0}), sloped});
    EXPECT_EQ(FailureCount(Import()), 1);
    ExpectPieces("S1", HostElementType::Roof, {sloped});
}

TEST_F(ConcreteSlabsTest, CarriesItsSectionAndBothConcretes) {
    // Cells 7 to 42 are 36 bar values: two directions with six groups of three. The short side
    // starts at 7 and the long side at 25, so the pitch of the third short group is 7 + 2 * 3 + 2
    // = 15.
    const Cells values = Numbered(7, 42) + Cells{{4, 1500.9}, {43, -200}, {44, 350}};
    Write({.name = "S", .type = "8", .thickness = 150, .more = values}, InPlane(west), {InPlane(west)},
          Numbered(5, 6) + Numbered(14, 17));
    // The "A" in cell 6 makes the long side follow the short one in IFC, where LONG_TOP_END_D1 is
    // 7 instead of 25. The user property keeps 25.
    Write({.name = "A", .type = "08", .more = values + Cells{{6, "A"}}}, InPlane(west), {InPlane(west)});
    model.Execute("INSERT INTO MATESTD VALUES (19, '', 18)");
    // The inner Words forms the twelve group names, which then serve as prefixes for the three
    // values of each group.
    const Names properties =
        Join({Words("コンクリート強度 コンクリート強度(ふかし) 仕上げ重量 配筋タイプ スラブ_ハンチ長"),
              Words("太径 細径 ピッチ", Words("上端部 下端部 上中央 下中央 上AX_AY 下AX_AY", {"短辺_", "長辺_"})),
              Words("床タイプ ふかし厚さ上 ふかし厚さ下"), Words("Base1 Base2 Tip1 Tip2", {"Canti_Edge_"}),
              Words("構造種別 部位")});
    Define(properties);
    ImportInFull();
    EXPECT_THAT(PropertyNames(ElementNamed("S")), UnorderedElementsAreArray(properties));

    const Names groups =
        Words("TOP_END_ BOTTOM_END_ TOP_CENTER_ BOTTOM_CENTER_ TOP_AX_AY_ BOTTOM_AX_AY_", {"SHORT_", "LONG_"});
    const Element& slab = ElementNamed("S");
    EXPECT_THAT(IfcNames(slab),
                ElementsAreArray(Join({Words("strength_concrete Weight_Finish Bar_Arrangement length_haunch"),
                                       Words("D1 D2 pitch", groups),
                                       Words("SlabType Fukashi_U Fukashi_D"),
                                       Words("Base1 Base2 Tip1 Tip2", {"Canti_Edge_"}),
                                       {"構造種別", "部位", "Structure Type", "guid"}})));
    // This is not the section's thickness of 150. Of the values given, only cell 43, -200, has the
    // size 0.2 m.
    EXPECT_EQ(slab.record.As<HostSlab>().thickness, 0.2);
    // The weight is cut, not rounded: 1500.9 gives 1500.
    ExpectIfc(slab, {{"Weight_Finish", 1500}, {"LONG_TOP_END_D1", 25}, {"SHORT_TOP_CENTER_pitch", 15.0}});
    ExpectIfc(slab, {{"Fukashi_D", 6}, {"Canti_Edge_Tip1", 16}, {"Structure Type", 2}});
    ExpectProperties(slab, {{"コンクリート強度", "Fc24"}, {"コンクリート強度(ふかし)", "Fc18"}, {"部位", "床"}});
    ExpectProperties(slab, {{"短辺_下AX_AYピッチ", 24.0}, {"スラブ_ハンチ長", 350.0}, {"ふかし厚さ上", 5.0}});
    EXPECT_EQ(slab.ifcAttributes.at("PredefinedType"), "LANDING");

    const Element& sameBothWays = ElementNamed("A");
    ExpectIfc(sameBothWays, {{"LONG_TOP_END_D1", 7}, {"SlabType", 8}});
    ExpectProperties(sameBothWays, {{"長辺_上端部太径", 25.0}});
    // "08" gives the number 8 as SlabType, yet its PredefinedType differs from that of "8" above,
    // so the two texts must not be treated as the same type.
    EXPECT_EQ(sameBothWays.ifcAttributes.at("PredefinedType"), "BASESLAB");
}

} // namespace
