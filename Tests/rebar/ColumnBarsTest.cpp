/*
 * Writes column details into the model, imports them and checks the single hoops and main bars
 * that are placed: where they stand, how they tilt and turn, and which parameters they get. Most
 * tests start from AddShaft, which leaves one group of hoops, and then change the detail before
 * writing it. Positions are compared as a row: an origin, a direction, and distances along it.
 * Lengths are in millimetres, angles in degrees.
 */
#include "RebarTest.h"
#include "sample/Member.h"

using namespace support;
using sample::Detail;
using sample::kUp;
using sample::Piece;

namespace {

const std::string kMainBar = "柱主筋_2";
const std::string kHoop = "柱フープ個別変換用_1";
const std::string kPanelHoop = "柱パネルフープ個別変換用_1";
const std::string kRoundHoop = "柱丸フープ個別変換用_1";

class ColumnBarsTest : public RebarTest {
protected:
    /// A column at the origin with nothing but one group of hoops.
    Detail AddShaft(double length, int pitch) {
        // The column is written to the model as well, because the hoops take their rotation from a
        // member on the detail's node. Main bars and panel hoops are dropped so that the shaft's
        // hoops stand alone.
        Detail detail = AddColumn({1, 1, 1});
        detail.mainBars.clear();
        detail.panelHoops.clear();
        detail.ties = {{.corners = sample::UprightBox({{}, kUp * length}, {600, 500}), .pitch = pitch}};
        return detail;
    }
};

TEST_F(ColumnBarsTest, AColumnGetsItsBarsAndEveryHoopUpToTheGirders) {
    Detail detail = AddColumn({2, 2, 2}, 30);
    // Four different covers, so that a swap between the sides would show in the parameters below.
    detail.more = {{33, 41}, {34, 42}, {35, 43}, {36, 44}};
    Write(detail);
    ImportInFull();

    EXPECT_EQ(ElementsOn("ZRK-柱主筋").size(), 8U);
    // 2900 at 100 makes 29 gaps and so 30 hoops, with one at each end; the four of the panel bring
    // it to 34.
    EXPECT_EQ(ElementsOn("ZRK-帯筋").size(), 34U);
    // A shaft of 2900 at a pitch of 100; a panel of 700 in five gaps, without its ends.
    ExpectRow(Positions(kHoop), {6000, 3600, 4000}, kUp, Steps(0, 100, 30));
    ExpectRow(Positions(kPanelHoop), {6000, 3600, 6900}, kUp, Steps(140, 140, 4));
    // Story indices start at 0, so level 2 of the frame is story 1.
    EXPECT_EQ(Bars(kHoop).at(0)->record.floorInd, 1);
    ExpectAllParameters(*Bars(kHoop).at(0), {{"rn", 1},
                                             {"RKei", "D13"},
                                             {"MATKind", "SD295"},
                                             {"_r", 26.5},
                                             {"BB", 700},
                                             {"DD", 600},
                                             {"RotAngle", 30},
                                             {"U_Kaburi", 41},
                                             {"D_Kaburi", 42},
                                             {"L_Kaburi", 43},
                                             {"R_Kaburi", 44}});
}

// The distances are measured along the axis, not upwards: 5000 at 500 makes ten gaps and eleven
// hoops. The tilt is atan(0.6 / 0.8) = 36.87 degrees, negative about X for a lean towards +Y.
TEST_F(ColumnBarsTest, HoopsFollowALeaningColumn) {
    for (const Point3 direction : {Point3{0.6, 0, 0.8}, Point3{0, 0.6, 0.8}}) {
        StartAfresh();
        Detail detail = AddShaft(0, 500);
        // The length of 0 given to AddShaft does not matter, as axis and corners are both replaced
        // here. They have to agree, since the hoops follow the corners.
        detail.axis = {{}, direction * 5000};
        detail.ties[0].corners = sample::UprightBox(detail.axis, {600, 500});
        Write(detail);
        ImportInFull();
        ExpectRow(Positions(kHoop), {}, direction, Steps(0, 500, 11));
        ExpectParameters(*Bars(kHoop).at(0),
                         {{"sAngleX", direction.y > 0 ? -36.87 : 0}, {"sAngleY", direction.x > 0 ? 36.87 : 0}});
    }
}

TEST_F(ColumnBarsTest, LengthAndPitchDecideTheHoopsOrLeaveTheObjectWhole) {
    struct Case {
        double length;
        int pitch;
        // Empty when the hoops cannot be worked out. The group is then counted as one failure and
        // its object stays in the project undivided.
        std::vector<double> heights;
    };
    // A pitch that divides the length is kept: 1001 / 143 = 7 gaps, 8 hoops. Otherwise it is
    // stretched so that the last hoop still meets the end: 1000 at 300 gives three gaps of 333.3.
    // A shaft shorter than its pitch, or a pitch of 0, leaves one hoop at the foot. A negative
    // pitch and an absurd number of hoops are refused.
    const Case cases[] = {
        {1001, 143, Steps(0, 143, 8)},
        {40'000, 10'000, Steps(0, 10'000, 5)},
        {1000, 300, Steps(0, 1000.0 / 3, 4)},
        {80, 100, {0}},
        {1000, 0, {0}},
        {1000, -100, {}},
        {1e12, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " at " + std::to_string(c.pitch));
        StartAfresh();
        Write(AddShaft(c.length, c.pitch));
        ImportWithFailures(c.heights.empty() ? 1 : 0);
        ExpectRow(Positions(kHoop), {}, kUp, c.heights);
        // The undivided object is there only in the refused cases; otherwise the single hoops have
        // taken its place.
        EXPECT_EQ(Bars("柱フープ_4").size(), c.heights.empty() ? 1U : 0U);
    }
}

TEST_F(ColumnBarsTest, TheLastGroupThatIsNoStubHoldsWithTheFirstOnesGrade) {
    // Three groups: 2000 long with the grade, 900 long with D10 bars at 300, and a stub of 50. The
    // stub is passed over, so the second group decides size and spacing, 900 / 300 = 3 gaps and 4
    // hoops, while the grade still comes from the first, trimmed of its blanks.
    Detail detail = AddShaft(2000, 100);
    detail.ties[0].more = {{29, " SD785 "}};
    detail.ties.push_back({.corners = sample::UprightBox({{}, kUp * 900}, {600, 500}), .size = 10, .pitch = 300});
    detail.ties.push_back({.corners = sample::UprightBox({{}, kUp * 50}, {600, 500}), .size = 16});
    Write(detail);
    ImportInFull();
    ExpectRow(Positions(kHoop), {}, kUp, Steps(0, 300, 4));
    // The radius follows the D10 bar too: (3 * 10 + 11) / 2 = 20.5.
    ExpectParameters(*Bars(kHoop).at(0), {{"RKei", "D10"}, {"MATKind", "SD785"}, {"_r", 20.5}});
}

TEST_F(ColumnBarsTest, TheRotationIsThatOfTheFirstMemberOnTheNodeWhateverItsKind) {
    Detail detail = AddShaft(80, 100);
    // A second column on the same node, turned by 70; the one from AddShaft comes first and is not
    // turned, so 0 is expected there.
    AddColumn({1, 1, 1}, 70);
    // Members of two other kinds, turned by 20 and 40 on nodes of their own. The last one names
    // its upper node before its lower one, and the detail stands on the lower.
    model.Insert("FCCHAI", {{0, 7}, {1, frame.NodeId({2, 1, 1})}, {3, 20.0}});
    WriteMember(model, {.kind = 2102, .placementId = 7, .sectionTable = "FCCSTA"});
    model.Insert("PPTHAI", {{0, 8}, {1, frame.NodeId({3, 1, 2})}, {2, frame.NodeId({3, 1, 1})}, {13, 40.0}});
    WriteMember(model, {.kind = 2802, .placementId = 8, .sectionTable = "PPPSTA"});
    // A shaft of 80 at a pitch of 100 gives one hoop per detail, so the hoops match the nodes one
    // to one and their angles are 0, 20 and 40.
    for (const sample::Node foot : {sample::Node{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {3, 2, 1}}) {
        detail.start = foot;
        Write(detail);
    }
    ImportWithFailures(1); // no member stands on the last node
    const Elements hoops = Bars(kHoop);
    ASSERT_EQ(hoops.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        ExpectParameters(*hoops[i], {{"RotAngle", 20 * i}});
    }
}

TEST_F(ColumnBarsTest, ARoundColumnsPanelLeavesOutItsEnds) {
    const sample::RcColumn column = {.section = WriteColumnSection(model, {.sizeY = 800}), .foot = {2, 1, 1}};
    WriteRcColumn(model, frame, column);
    Detail detail = MakeRoundColumnDetail(frame, column, 600);
    // Only the shaft's group changes its series; the panel's hoops keep the default, which the two
    // checks at the end tell apart.
    detail.ties[0].series = "UH";
    Write(detail);
    ImportInFull();
    // The shaft's 35 hoops end at 34 * 100 = 3400. The panel of 600 above has four gaps of 150,
    // and without its ends at 3400 and 4000 the hoops at 3550, 3700 and 3850 remain.
    ExpectRow(Positions(kRoundHoop), {6000, 0, 0}, kUp, Join({Steps(0, 100, 35), Steps(3550, 150, 3)}));
    const Parameters both = {{"rn", 1}, {"DD", 800}, {"Kaburi", 40}};
    ExpectAllParameters(*Bars(kRoundHoop).at(0), both + Parameters{{"RKei", "UH13"}, {"MATKind", "UHY"}});
    // Index 35 is the first panel hoop, after the 35 of the shaft.
    ExpectAllParameters(*Bars(kRoundHoop).at(35),
                        both + Parameters{{"RKei", "D13"}, {"MATKind", "SD295"}, {"PanelFlag", 1}});
}

TEST_F(ColumnBarsTest, PanelHoopsTakeTheOutlineOfTheirHeight) {
    Detail detail = AddColumn({2, 1, 1});
    detail.more = {{26, 2}}; // neither rectangular nor round
    detail.ties.clear();
    // The box leans by 60 in X and 30 in Y over its height of 600.
    const sample::TieGroup group = {.corners = sample::UprightBox({{6000, 0, 3000}, {6060, 30, 3600}}, {600, 500}),
                                    .pitch = 250,
                                    .more = {{29, ""}}};
    detail.panelHoops = {group, group, group};
    // Neither a group in zone 0 nor one without a pitch yields hoops or counts as a failure, so
    // the row below comes from the third group alone.
    detail.panelHoops[0].zone = 0;
    detail.panelHoops[1].pitch = 0;
    Write(detail);
    ImportInFull();
    // 600 at a pitch of 250 is divided into three gaps of 200, and the ends are left out. The
    // hoops stand straight above the foot, so the lean is not in their position.
    ExpectRow(Positions(kPanelHoop), {6000, 0, 3000}, kUp, {200, 400});
    // The lean is in the corners instead. At 200 of 600 the box has moved by 20 in X and 10 in Y,
    // so X runs from -300 + 20 = -280 to 320 and Y from -250 + 10 = -240 to 260.
    ExpectAllParameters(*Bars(kPanelHoop).at(0), {{"rn", 1},
                                                  {"RKei", "D13"},
                                                  {"MATKind", ""},
                                                  {"_r", 26.5},
                                                  {"Btmx1", -280},
                                                  {"Btmy1", -240},
                                                  {"Btmx2", 320},
                                                  {"Btmy2", -240},
                                                  {"Btmx3", 320},
                                                  {"Btmy3", 260},
                                                  {"Btmx4", -280},
                                                  {"Btmy4", 260}});
}

TEST_F(ColumnBarsTest, EachFormOfAnchorageSetsItsOwnParameters) {
    // A D25 bar from the origin up to 3000; its bends have a radius of (4 * 25 + 28) / 2 = 64.
    const Piece up = {{{0, 0, 3000}, {0, 0, 3500}}};
    const Piece down = {{{0, 0, 0}, {0, 0, -400}}};
    const Piece across = {{{0, 0, 3500}, {0, 150, 3500}}};
    const Piece tail = {{{-70, 0, 0}, {-270, 0, 0}}};
    // The first point lies 64 from the other two, which is the radius of the bend.
    const auto bend = [](double angle) { return Piece{{{0, 64, 0}, {}, {}}, angle}; };
    const Parameters topHook = {{"Top_Flag", 2}, {"Top_Vxy", 180}, {"Top_r", 64}};
    const Parameters bottomHook = {{"Btm_Flag", 2}, {"Btm_Vxy", 180}, {"Btm_r", 64}};
    struct Case {
        std::vector<Piece> top;
        std::vector<Piece> bottom;
        Parameters expected;
    };
    // At the top, one straight piece gives flag 1, a bend with a tail 2, a straight piece across
    // 3, and a bend or a tail alone after the first piece 4. A quarter bend adds its radius to
    // both legs, 500 + 64 = 564 and 200 + 64 = 264; a half turn adds nothing. At the bottom a
    // piece that leads upwards is ignored: the leg is 400 + 64 = 464, taken from `down`.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{{{{0, 0, 3000}, {0, 300, 3400}}}},
         {},
         {{"Top_Flag", 1}, {"Top_Vz", 36.87}, {"Top_l1", 500}, {"Top_Vxy", 90}}},
        {{up, bend(-90), tail}, {}, topHook + Parameters{{"Top_Ang", 90}, {"Top_l1", 564}, {"Top_l2", 264}}},
        {{up, bend(-180), tail}, {}, topHook + Parameters{{"Top_Ang", 180}, {"Top_l1", 500}, {"Top_l2", 200}}},
        {{up, bend(180), tail}, {}, topHook + Parameters{{"Top_Ang", -180}, {"Top_l1", 500}, {"Top_l2", 200}}},
        {{up, across, tail},
         {},
         {{"Top_Flag", 3},
          {"Top_Vz", 90},
          {"Top_Vxy", 180},
          {"Top_l1", 500},
          {"Top_l2", 150},
          {"Top_Length", 200},
          {"Top_Ang", 180}}},
        {{up, bend(-90)}, {}, {{"Top_Flag", 4}, {"Top_Vxy", 90}, {"Top_r", 64}, {"Top_Ang", 90}, {"Top_l1", 564}}},
        {{up, tail}, {}, {{"Top_Flag", 4}, {"Top_Vxy", 180}, {"Top_r", 64}, {"Top_l1", 500}}},
        {{}, {{{{0, 0, -400}, {0, 0, 0}}}}, {{"Btm_Flag", 1}, {"Btm_l1", 400}, {"Btm_Vxy", 270}}},
        {{}, {bend(90), down}, {{"Btm_Flag", 3}, {"Btm_l2", 400}}},
        {{}, {up, down, bend(-90), tail}, bottomHook + Parameters{{"Btm_Ang", 90}, {"Btm_l1", 464}, {"Btm_l2", 264}}},
        {{}, {down, bend(180), tail}, bottomHook + Parameters{{"Btm_Ang", 180}, {"Btm_l1", 400}, {"Btm_l2", 200}}},
    };
    Detail detail; // of no member
    for (const Case& c : cases) {
        // A bar with a bottom anchorage starts where that does, wherever its own first point is.
        const Point3 foot = kUp * (c.bottom.empty() ? 0 : 123);
        // The top plate is set for each bar, which is why its flag is among the common parameters.
        detail.mainBars.push_back({.line = {foot, kUp * 3000}, .atStart = {c.bottom}, .atEnd = {c.top, true}});
    }
    Write(detail);
    ImportInFull();

    const Parameters common = {{"rn", 1},
                               {"Reb", "D25"},
                               {"MATKind", "SD345"},
                               {"Length", 3000},
                               {"TopPlate_Flag", 1},
                               {"R1", 65},
                               {"BB", 41},
                               {"C", 46},
                               {"t", 9},
                               {"L", 59}};
    // All bars stand at the origin, even those whose own line starts at 123.
    ExpectRow(Positions(kMainBar), {}, kUp, std::vector<double>(cases.size(), 0));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectAllParameters(*Bars(kMainBar).at(i), common + cases[i].expected);
    }
}

TEST_F(ColumnBarsTest, ACornerBarMovesWhenTheHoopsBendIsWiderThanItself) {
    Detail detail = AddShaft(80, 100);
    // Two codes that mark a corner, none, and a corner again but with a thicker bar.
    for (const auto& [size, code] : {std::pair{25, 300}, {25, 1200}, {25, 0}, {35, 600}}) {
        detail.mainBars.push_back(
            {.line = {{}, {300, 0, 3000}}, .size = size, .cornerCode = code, .cornerDirection = {3, -4}});
    }
    Write(detail);
    ImportInFull();
    // (19.5 - 14) * (√2 - 1)
    ExpectRow(Positions(kMainBar), {}, {0.6, -0.8, 0}, {2.278, 2.278, 0, 0}, 0.001);
    // Moving the bar does not change its tilt: 300 over 3000 is still 5.71 degrees.
    ExpectParameters(*Bars(kMainBar).at(0), {{"sAngleX", 0}, {"sAngleY", 5.71}});
}

} // namespace
