/*
 * Creates profiles for beams, columns and braces inside a host command and measures what was
 * drawn. Beam and Column build the request, the call under test returns an index, Get looks up the
 * attribute, and Check compares its name, use, filled area and extent. The measuring reads the
 * contours back from the hatches in millimetres, while the expected areas are worked out from two
 * piece sizes, kFirst and kSecond. Further tests cover which way open sections face, the slots of
 * a filled pipe, sections that share a name, and values out of range.
 */
#include "steel/profiles/Registry.h"
#include "support/HostedTest.h"
#include "support/Matchers.h"
#include "toolkit/Text.h"

#include <cmath>
#include <numbers>

using namespace steel;
using namespace support;
using Geometry::Point2;
using host::HatchObject;
using testing::ElementsAre;

namespace {

using Contour = std::vector<Point2>;

constexpr double kPi = std::numbers::pi;
// Height, width, web thickness and flange thickness: in kH, two flanges of 200 * 13 and a web of
// (400 - 2 * 13) * 20 make 12680. The four numbers differ from each other and from those of
// kSecond, so that a mix-up changes an area or an extent.
constexpr PieceSize kFirst = {400, 200, 20, 13};
constexpr PieceSize kSecond = {300, 150, 7, 9};

// Areas. Unless the name says otherwise they are those of `kFirst`.
constexpr double kH = 2 * 200 * 13 + 374 * 20; // and a channel
constexpr double kSecondH = 2 * 150 * 9 + 282 * 7;
// The cavity is 400 - 2 * 13 = 374 high and 200 - 2 * 20 = 160 wide.
constexpr double kBox = 400 * 200 - 374 * 160;
constexpr double kPipe = kPi * (200 * 200 - 180 * 180);
// A strip 13 thick, with lips 20 long: the third number is a length here, not a web thickness.
// Each of the four corners belongs to two sides and is taken off once, which leaves 13 * 788 =
// 10244.
constexpr double kLipped = 13 * (400 + 2 * 200 + 2 * 20 - 4 * 13);
// Both legs are 20 thick and share one corner; the 13 plays no part.
constexpr double kAngle = 20 * (400 + 200 - 20);

// `length` runs from the outer face of the flange to the free end of the web. Tee(kFirst, 400) is
// 200 * 13 + 387 * 20 = 10340.
constexpr double Tee(const PieceSize& size, double length) {
    return size.b * size.tf + (length - size.tf) * size.tw;
}

// The first tee runs through to the far edge of the second one's flange, 150 / 2 = 75 beyond the
// centre. The second stops at the face of the first web, 20 / 2 = 10 short of the centre.
constexpr double kThroughX = Tee(kFirst, 400 + 75) + Tee(kSecond, 300 - 10);
// The roles are exchanged: the first tee stops 7 / 2 = 3.5 short of the centre, and the second
// runs 200 / 2 = 100 beyond it.
constexpr double kThroughY = Tee(kFirst, 400 - 3.5) + Tee(kSecond, 300 + 100);

struct Bounds {
    Point2 low;
    Point2 high;
};

/// In millimetres, without the closing slot.
Contour GetContour(const HatchObject& hatch, std::size_t number) {
    Contour contour;
    // Contours are numbered from 1, and each entry of contourEnds is the closing slot of one. With
    // ends 0, 5, 10, contour 2 has its points in slots 6 to 9.
    for (int slot = hatch.contourEnds.at(number - 1) + 1; slot < hatch.contourEnds.at(number); ++slot) {
        contour.push_back(hatch.coordinates.at(slot) * 1000);
    }
    return contour;
}

/// Signed, with the bulge of the arcs.
double GetArea(const Contour& contour, double arc) {
    double area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Point2 from = contour[i];
        const Point2 to = contour[(i + 1) % contour.size()];
        // The chord between two points gives the radius, and the circular segment over it is added
        // to the polygon. For a radius of 200 in quarter arcs, the polygon has 80000 and the four
        // segments about 45664, together pi * 200 * 200. Straight edges skip the division, as
        // sin(0) is 0.
        const double radius = arc == 0 ? 0 : Length(to - from) / (2 * std::sin(arc / 2));
        area += Cross(from, to) / 2 + radius * radius * (arc - std::sin(arc)) / 2;
    }
    return area;
}

/// Every edge runs along an axis, and meets none but its two neighbours.
bool IsSimple(const Contour& contour) {
    const std::size_t count = contour.size();
    // An edge along an axis fills its own bounding box, so comparing boxes below is an exact test
    // of whether two such edges meet.
    const auto edge = [&](std::size_t i) {
        const Point2 a = contour[i];
        const Point2 b = contour[(i + 1) % count];
        return Bounds{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Bounds a = edge(i);
        // The two comparisons agree for a slanted edge, where both are false, and for one of no
        // length, where both are true. Either makes the contour fail.
        if ((a.low.x == a.high.x) == (a.low.y == a.high.y)) {
            return false;
        }
        // Edge i + 1 is a neighbour and is skipped. For edge 0 the last edge is a neighbour too,
        // as the contour closes there. Edges that merely touch count as meeting.
        for (std::size_t j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
            const Bounds b = edge(j);
            if (a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y && b.low.y <= a.high.y) {
                return false;
            }
        }
    }
    return true;
}

class ProfilesTest : public HostedTest {
protected:
    // Sets no second piece. Any code can be cast, including those that belong to columns.
    static MemberProfile Beam(int code, Orientation orientation = Orientation::Upright, PieceSize size = kFirst) {
        return {.shape = static_cast<SteelShape>(code), .first = size, .orientation = orientation};
    }

    static MemberProfile Column(int code, data::SteelOffsets offsets = {}) {
        return {ProfileKind::Column, static_cast<SteelShape>(code), kFirst, kSecond, offsets};
    }

    // The index is the position in the list of profiles. An empty optional throws, so a profile
    // that was not created ends the test here.
    const standin::Attribute& Get(std::optional<std::int32_t> index) const {
        return host.project.Attributes(host::HostAttributeType::Profile).All().at(index.value());
    }

    const std::vector<HatchObject>& Draw(const MemberProfile& profile) const {
        return Get(CreateSteelMemberProfile(profile)).image.value().hatches;
    }

    // `name` is in the encoding of the literals and is converted for the comparison; `area` is in
    // square millimetres.
    void Check(std::optional<std::int32_t> index, const std::string& name, double area, const Bounds& bounds) const {
        SCOPED_TRACE(toolkit::ConvertAnsiToUtf8(name));
        const standin::Attribute& profile = Get(index);
        EXPECT_EQ(profile.name, toolkit::ConvertAnsiToUtf8(name));
        // The prefix alone decides what is expected: names of columns must be offered for columns,
        // those of beams and braces for beams, and none for both.
        EXPECT_EQ(profile.use.columns, name.starts_with("ZRK鉄骨柱"));
        EXPECT_NE(profile.use.beams, profile.use.columns);

        double filled = 0;
        Contour points;
        for (const HatchObject& hatch : profile.image.value().hatches) {
            // One arc angle stands for all edges of a hatch. It is read from slot 1, since slot 0
            // precedes the first contour.
            const double arc = hatch.arcAngles.empty() ? 0 : hatch.arcAngles[1];
            for (std::size_t number = 1; number < hatch.contourEnds.size(); ++number) {
                const Contour contour = GetContour(hatch, number);
                EXPECT_TRUE(arc != 0 || IsSimple(contour));
                // The first contour is the outline and later ones are holes. Because GetArea is
                // signed, a contour that runs clockwise spoils the sum as well.
                filled += (number == 1 ? 1 : -1) * GetArea(contour, arc);
                points.insert(points.end(), contour.begin(), contour.end());
            }
        }
        EXPECT_NEAR(filled, area, 1e-6);
        // Only the points are measured, not the bulge of arcs, so a circle reaches its full extent
        // only if its points lie on the axes.
        const auto [left, right] = std::ranges::minmax(points, {}, &Point2::x);
        const auto [bottom, top] = std::ranges::minmax(points, {}, &Point2::y);
        EXPECT_THAT((Point2{left.x, bottom.y}), IsAtPlan(bounds.low));
        EXPECT_THAT((Point2{right.x, top.y}), IsAtPlan(bounds.high));
    }
};

TEST_F(ProfilesTest, EveryShapeInEachOrientationIsSimpleAndHasItsNameAreaAndExtent) {
    const std::string kX = "400*200*20.0*13.0";
    const std::string kY = "300*150* 7.0* 9.0";
    // Beams hang below the origin, from minus their height up to 0. Doubled sections stand 10
    // apart when upright, (200 + 10 + 200) / 2 = 205, and 5 apart when lying, 200 + 5 + 200 = 405.
    const struct {
        int code;
        std::string word;
        std::string sizes;
        double area;
        double uprightHalfWidth;
        double lyingHeight;
    } beams[] = {
        {1, "H形鋼", "400*200*20.0*13.0", kH, 100, 200},
        {4, "角型鋼管", "400*200*20.0*13.0", kBox, 100, 200},
        {8, "鋼管", "400*20.0", kPipe, 200, 400},
        {10, "溝形鋼L", "400*200*20.0*13.0", kH, 100, 200},
        {11, "溝形鋼R", "400*200*20.0*13.0", kH, 100, 200},
        {33, "カットT形鋼", "400*200*20.0*13.0", Tee(kFirst, 400), 100, 200},
        {34, "リップ溝形鋼", "400*200*20.0*13.0", kLipped, 100, 200},
        {35, "ダブルリップ溝形鋼", "400*200*20.0*13.0", 2 * kLipped, 205, 405},
        {36, "溝形鋼", "400*200*20.0*13.0", kH, 100, 200},
        {37, "ダブル溝形鋼", "400*200*20.0*13.0", 2 * kH, 205, 405},
        {38, "山形鋼", "400*200*20.0", kAngle, 100, 200},
        {39, "ダブル山形鋼", "400*200*20.0", 2 * kAngle, 205, 405},
    };
    // Columns surround the origin. In code 12 the webs cross, so 20 * 7 is counted once. In code
    // 25 the tee starts at the edge of the H, 300 - 100 = 200 long, and is centred on its flange
    // at 13 / 2 = 6.5, hence the left edge at 6.5 - 75 = -68.5. The filled shapes have the area of
    // the whole outline, wall and core together.
    const struct {
        int code;
        std::string name;
        double area;
        Bounds bounds;
    } columns[] = {
        {2, "H形鋼(X)" + kX, kH, {{-200, -100}, {200, 100}}},
        {3, "H形鋼(Y)" + kY, kSecondH, {{-75, -150}, {75, 150}}},
        {4, "角型鋼管(X)" + kX, kBox, {{-200, -100}, {200, 100}}},
        {5, "角型鋼管(Y)" + kY, 300 * 150 - 282 * 136, {{-75, -150}, {75, 150}}},
        {6, "角型鋼管(CFT)(X)" + kX, 400 * 200, {{-200, -100}, {200, 100}}},
        {7, "角型鋼管(CFT)(Y)" + kY, 300 * 150, {{-75, -150}, {75, 150}}},
        {8, "鋼管400*20.0", kPipe, {{-200, -200}, {200, 200}}},
        {9, "鋼管(CFT)400*20.0", kPi * 200 * 200, {{-200, -200}, {200, 200}}},
        {12, "クロスH(X)" + kX + " (Y)" + kY, kH + kSecondH - 20 * 7, {{-200, -150}, {200, 150}}},
        {13, "XH+UT(X)" + kX + " (Y)" + kY, kH + Tee(kSecond, 290), {{-200, -100}, {200, 300}}},
        {14, "XH+DT(X)" + kX + " (Y)" + kY, kH + Tee(kSecond, 290), {{-200, -300}, {200, 100}}},
        {15, "YH+RT(Y)" + kX + " (X)" + kY, kSecondH + Tee(kFirst, 396.5), {{-75, -150}, {400, 150}}},
        {16, "YH+LT(Y)" + kX + " (X)" + kY, kSecondH + Tee(kFirst, 396.5), {{-400, -150}, {75, 150}}},
        {17, "RT+UT(X)" + kX + " (X)" + kY, kThroughX, {{-75, -100}, {400, 300}}},
        {18, "RT+DT(X)" + kX + " (X)" + kY, kThroughX, {{-75, -300}, {400, 100}}},
        {19, "LT+UT(X)" + kX + " (X)" + kY, kThroughX, {{-400, -100}, {75, 300}}},
        {20, "LT+DT(X)" + kX + " (X)" + kY, kThroughX, {{-400, -300}, {75, 100}}},
        {21, "UT+RT(X)" + kX + " (X)" + kY, kThroughY, {{-75, -100}, {400, 300}}},
        {22, "UT+LT(X)" + kX + " (X)" + kY, kThroughY, {{-400, -100}, {75, 300}}},
        {23, "DT+RT(X)" + kX + " (X)" + kY, kThroughY, {{-75, -300}, {400, 100}}},
        {24, "DT+LT(X)" + kX + " (X)" + kY, kThroughY, {{-400, -300}, {75, 100}}},
        {25, "XHR+UT(X)" + kX + " (X)" + kY, kH + Tee(kSecond, 200), {{-68.5, -100}, {400, 300}}},
        {26, "XHR+DT(X)" + kX + " (X)" + kY, kH + Tee(kSecond, 200), {{-68.5, -300}, {400, 100}}},
        {27, "XHL+UT(X)" + kX + " (X)" + kY, kH + Tee(kSecond, 200), {{-400, -100}, {68.5, 300}}},
        {28, "XHL+DT(X)" + kX + " (X)" + kY, kH + Tee(kSecond, 200), {{-400, -300}, {68.5, 100}}},
        {29, "YHU+RT(X)" + kX + " (X)" + kY, kSecondH + Tee(kFirst, 325), {{-75, -95.5}, {400, 300}}},
        {30, "YHU+LT(X)" + kX + " (X)" + kY, kSecondH + Tee(kFirst, 325), {{-400, -95.5}, {75, 300}}},
        {31, "YHD+RT(X)" + kX + " (X)" + kY, kSecondH + Tee(kFirst, 325), {{-75, -300}, {400, 95.5}}},
        {32, "YHD+LT(X)" + kX + " (X)" + kY, kSecondH + Tee(kFirst, 325), {{-400, -300}, {75, 95.5}}},
    };
    // The fifth dimension, 16, appears in the names of codes 45 and 51 but changes no area. The
    // spacing inside the sizes varies from shape to shape and is part of the name.
    const struct {
        int code;
        std::string word;
        std::string sizes;
        double area;
        double halfWidth;
    } braces[] = {
        {40, "リップ溝形鋼", "400*200* 20*13.0", kLipped, 100},
        {41, "溝形鋼", "400*200*  20*13.0", kH, 100},
        {42, "ダブル溝形鋼", "400*200*20.0*13.0", 2 * kH, 205},
        {43, "山形鋼", "400*200*20.0", kAngle, 100},
        {44, "ダブル山形鋼", "400*200*20.0", 2 * kAngle, 205},
        {45, "H形鋼", "400*200*20.0*13.0* 16", kH, 100},
        {46, "丸鋼", "400.0", kPi * 200 * 200, 200},
        {47, "パイプ", "400.0*20.0", kPipe, 200},
        {48, "BOX", "400*200*20.0", 400 * 200 - 360 * 160, 100},
        {49, "組立H形鋼", "400*200*20.0*13.0", kH, 100},
        {50, "ダブルリップ溝形鋼", "400*200* 20*13.0", 2 * kLipped, 205},
        {51, "カットT形鋼", "400*200*20.0*13.0* 16", Tee(kFirst, 400), 100},
        {52, "フラットバー", "400.0*200.0", 400 * 200, 100},
    };

    RunCommand([&] {
        for (const Orientation orientation : {Orientation::Upright, Orientation::Lying}) {
            const bool lying = orientation == Orientation::Lying;
            const std::string mark = lying ? "(横)" : "";
            for (const auto& c : beams) {
                // Lying turns the height of 400 sideways, so half the width is 200 whatever the
                // shape.
                const double halfWidth = lying ? 200 : c.uprightHalfWidth;
                Check(CreateSteelMemberProfile(Beam(c.code, orientation)), "ZRK鉄骨梁-" + c.word + mark + c.sizes,
                      c.area, {{-halfWidth, lying ? -c.lyingHeight : -400}, {halfWidth, 0}});
            }
            for (const auto& c : columns) {
                // Orientation must make no difference to a column: name and bounds are the same in
                // both rounds.
                MemberProfile column = Column(c.code);
                column.orientation = orientation;
                Check(CreateSteelMemberProfile(column), "ZRK鉄骨柱-" + c.name, c.area, c.bounds);
            }
            for (const auto& c : braces) {
                // For a brace the orientation shows only in the name; the bounds expected are the
                // same upright and lying.
                BraceProfile brace = {static_cast<BraceShape>(c.code), {400, 200, 20, 13, 16}, orientation};
                // A pipe takes its wall from the second dimension, where the other shapes have
                // their width.
                brace.dimensions[1] = brace.shape == BraceShape::Pipe ? 20 : 200;
                Check(CreateSteelBraceProfile(brace), "ZRK鉄骨ブレース-" + c.word + mark + c.sizes, c.area,
                      {{-c.halfWidth, -200}, {c.halfWidth, 200}});
            }
        }
        // FX moves the first piece along x, -200 - 40 = -240, and FY the second along y, -150 +
        // 0.5 = -149.5. The 0.5 moves the drawing although the name leaves it out.
        Check(CreateSteelMemberProfile(Column(12, {.wx = 30, .fx = -40, .wy = 50, .fy = 0.5})),
              "ZRK鉄骨柱-クロスH(X)" + kX + " (Y)" + kY + " (WX)+30.00 (WY)+50.00 (FX)-40.00", kH + kSecondH - 20 * 7,
              {{-240, -149.5}, {160, 150.5}});
        // FX moves the H but not the tee, which sits at WY: 150 + 75 = 225 on the right. WX lifts
        // both, so the top is 100 + 30 = 130 and the bottom -300 + 30 = -270.
        Check(CreateSteelMemberProfile(Column(14, {.wx = 30, .fx = -40, .wy = 150})),
              "ZRK鉄骨柱-XH+DT(X)" + kX + " (Y)" + kY + " (WX)+30.00 (WY)+150.00 (FX)-40.00", kH + Tee(kSecond, 290),
              {{-240, -270}, {225, 130}});
        // Code 12 is a crossed section for columns; asked for as a beam it becomes a plain H.
        Check(CreateSteelMemberProfile(Beam(12)), "ZRK鉄骨梁-H形鋼" + kX, kH, {{-100, -400}, {100, 0}});
    });
}

// Codes 10 and 11 have equal areas and extents, so only a corner tells them apart. In code 10 the
// web is on the right, with its inner face at 100 - 20 = 80, and in code 11 it is mirrored.
TEST_F(ProfilesTest, OpenSectionsFaceTheRightWay) {
    const struct {
        int code;
        Orientation orientation;
        std::vector<Point2> innerCorners; ///< of each hatch, where its web meets a flange
    } cases[] = {
        {10, Orientation::Upright, {{80, -13}}},
        {11, Orientation::Upright, {{-80, -13}}},
        {10, Orientation::Lying, {{187, -20}}},
        {33, Orientation::Upright, {{10, -13}}},
        {33, Orientation::Lying, {{187, -90}}},
        {35, Orientation::Upright, {{18, -13}, {-18, -13}}},
        {35, Orientation::Lying, {{187, -218}, {187, -187}}},
        {37, Orientation::Lying, {{187, -225}, {187, -180}}},
        {39, Orientation::Upright, {{25, -20}, {-25, -20}}},
        {39, Orientation::Lying, {{180, -225}, {180, -180}}},
    };
    RunCommand([&] {
        for (const auto& c : cases) {
            const auto& hatches = Draw(Beam(c.code, c.orientation));
            // Has to hold before the loop, which uses the same index for hatches and corners. The
            // order of the hatches is therefore checked too.
            ASSERT_EQ(hatches.size(), c.innerCorners.size());
            for (std::size_t i = 0; i < hatches.size(); ++i) {
                EXPECT_THAT(GetContour(hatches[i], 1), testing::Contains(IsAtPlan(c.innerCorners[i]))) << c.code;
            }
        }
    });
}

TEST_F(ProfilesTest, AFilledPipeHasClosingSlotsArcsHotspotsAndAConcreteCore) {
    RunCommand([&] {
        const auto& image = Get(CreateSteelMemberProfile(Column(9))).image.value();
        ASSERT_EQ(image.hatches.size(), 2);
        const HatchObject& wall = image.hatches[0];
        const HatchObject& core = image.hatches[1];
        const double q = kPi / 2;
        // Each ring takes four points and a closing slot, and slot 0 comes before both. The arc
        // angles are 0 in exactly those slots: 0, 5 and 10.
        EXPECT_THAT(wall.contourEnds, ElementsAre(0, 5, 10));
        EXPECT_THAT(wall.arcAngles, ElementsAre(0, q, q, q, q, 0, q, q, q, q, 0));
        // The core has the radius left inside the wall, 200 - 20 = 180 mm, written in metres. Two
        // points are enough, as each edge is a half circle.
        EXPECT_THAT(core.coordinates, ElementsAre(Point2{}, Point2{-0.18, 0}, Point2{0.18, 0}, Point2{}));
        EXPECT_EQ(std::pair(int{wall.fill}, int{wall.item.material}), std::pair(1, 12));
        EXPECT_EQ(std::pair(int{core.fill}, int{core.item.material}), std::pair(3, 3));
        EXPECT_EQ(image.hotspots.size(), 13);
    });
}

TEST_F(ProfilesTest, SectionsOfOneNameAreBothFoundAndTheLastRegisteredIsDrawn) {
    // Webs of 6.52 and 6.54 both print as 6.5, so the two sections share a name. Their areas
    // differ by 282 * 0.02 = 5.64, far more than Check tolerates.
    const MemberProfile thin = Beam(1, Orientation::Upright, {300, 150, 6.52, 9});
    const MemberProfile thick = Beam(1, Orientation::Upright, {300, 150, 6.54, 9});
    const std::string name = "ZRK鉄骨梁-H形鋼300*150* 6.5* 9.0";
    const auto area = [](double web) { return 2 * 150 * 9 + 282 * web; };
    const Bounds bounds = {{-75, -300}, {75, 0}};
    RunCommand([&] {
        const auto index = CreateSteelMemberProfile(thin);
        ASSERT_TRUE(index);
        // The shared name is not enough: the thick section is not found until it has been created
        // itself.
        EXPECT_FALSE(FindSteelMemberProfile(thick));
        EXPECT_EQ(CreateSteelMemberProfile(thick), index);
        Check(index, name, area(6.54), bounds);
        EXPECT_EQ(CreateSteelMemberProfile(thin), index);
        Check(index, name, area(6.52), bounds);

        // Drawn as it is already, it is not drawn again.
        const auto calls = host.report.callCount;
        EXPECT_EQ(CreateSteelMemberProfile(thin), index);
        // Still found, although the thin section is the one drawn now. Neither this nor the call
        // before it may reach the host.
        EXPECT_EQ(FindSteelMemberProfile(thick), index);
        EXPECT_EQ(host.report.callCount, calls);
        EXPECT_EQ(host.project.Attributes(host::HostAttributeType::Profile).All().size(), 1);
    });
    // What was registered lasts for one command; the next starts with nothing found.
    RunCommand([&] { EXPECT_FALSE(FindSteelMemberProfile(thin)); });
}

TEST_F(ProfilesTest, ValuesFromAFileCannotHarmTheHost) {
    const auto report = RunCommand([&] {
        // 53 is one past the last brace code in the table above.
        EXPECT_FALSE(CreateSteelBraceProfile({static_cast<BraceShape>(53)}));
        EXPECT_FALSE(CreateSteelMemberProfile({.kind = ProfileKind::Brace}));
        EXPECT_FALSE(CreateSteelMemberProfile(Beam(1, Orientation::Upright, {NAN, 200, 8, 13})));
        EXPECT_TRUE(CreateSteelMemberProfile(Beam(1, Orientation::Upright, {1e300, 200, 8, 13}))); // a long name
        // Code 10 belongs to beams. As a column it still gets a profile, but one with no hatches.
        EXPECT_THAT(Draw(Column(10)), testing::IsEmpty());
    });
    // The bad values have to be stopped before the host sees them, so not one call may be refused.
    EXPECT_THAT(report.refusals, testing::IsEmpty());
}

} // namespace
