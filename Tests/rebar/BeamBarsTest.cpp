/*
 * Writes beam and girder details into the model, imports them and compares the placed main bars
 * with the expected position, angle and library part parameters. Bars are matched with their cases
 * by index, so the tests rely on elements being listed in the order in which the bars were
 * written. Lengths are in millimetres, angles in degrees.
 */
#include "RebarTest.h"

using namespace support;
using sample::Detail;
using sample::DetailClass;
using sample::Piece;

namespace {

const std::string kBar = "梁主筋_3";

using BeamBarsTest = RebarTest;

TEST_F(BeamBarsTest, ABarStandsAtItsStartAndPointsToItsEnd) {
    // The start lies off the origin on all three axes, so a mixed-up coordinate would show.
    const Point3 start = {100, 200, 3900};
    const std::pair<Point3, Parameters> cases[] = {
        {{5000, 0, 0}, {{"P_Length", 5000}}},
        {{0, -5000, 0}, {{"P_Length", 5000}}},
        {{-3000, 4000, 0}, {{"P_Length", 5000}}},
        {{0, 4000, -3000}, {{"P_Length", 4000}, {"Rlvl", -3000}}},
    };
    // Plan angles run counter-clockwise from +X within 0 to 360: a run of (-3000, 4000) gives
    // 126.87, and one towards -Y gives 270, not -90.
    const double angles[] = {0, 270, 126.87, 90};
    Detail detail = {.memberClass = DetailClass::Beam, .start = {1, 1, 2}};
    for (const auto& [run, expected] : cases) {
        detail.straightBars.push_back({{start, start + run}, 13});
    }
    Write(detail);
    ImportInFull();
    const Elements bars = ElementsOn("ZRK-梁主筋");
    ASSERT_EQ(bars.size(), 4U);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_THAT(ObjectPosition(host.project, *bars[i]), IsAt(start));
        EXPECT_NEAR(PlanAngle(*bars[i]), angles[i], 0.005);
        // "Length" is the true length and "P_Length" the one in plan. The last bar falls 3000 over
        // 4000 in plan, and √(4000² + 3000²) = 5000, so all four share the same "Length".
        ExpectAllParameters(*bars[i], cases[i].second + Parameters{{"rn", 3}, {"Reb", "D13"}, {"Length", 5000}});
    }
}

TEST_F(BeamBarsTest, EachFormOfAnchorageSetsItsOwnParameters) {
    // A D22 bar from the origin to x = 5000; its bends have a radius of (4 * 22 + 25) / 2 = 56.5.
    const Piece left = {{{0, 0, 0}, {-400, 0, 0}}};
    const Piece leftBend = {{{-400, 0, -50}, {-400, 0, 0}, {-460, 0, -50}}, -90};
    const Piece right = {{{5000, 0, 0}, {5300, 0, 0}}};
    const Piece rightBend = {{{5300, 0, -50}, {5300, 0, 0}, {5360, 0, -50}}, 135};
    const Piece tail = {{{0, 0, -50}, {0, 0, -250}}};
    const Parameters leftHook = {{"Left_Flag", 2}, {"Left_r", 56.5}, {"Left_Ang", 90}};
    const Parameters rightHook = {{"Right_Flag", 2}, {"Right_r", 56.5}};
    struct Case {
        sample::Anchorage start;
        sample::Anchorage end;
        Parameters expected;
    };
    // A single straight piece gives flag 1 with its direction and length: (-400, 300) rises at
    // 36.87 degrees and is 500 long. The angles change sign at the right end. A bend or a tail
    // gives flag 2. After a straight piece the bend adds 50 to each leg, 400 + 50 = 450 and 200 +
    // 50 = 250; without one, the first leg is 60 and the second 200 + 60 = 260.
    const std::vector<Case> cases = {
        {{{{{{0, 0, 0}, {-300, 300, 0}}}}, true},
         {},
         {{"Left_Flag", 1}, {"Left_Vxy", 45}, {"Left_l1", 424.264}, {"LeftPlate_Flag", 1}}},
        {{{{{{0, 0, 0}, {-400, 0, 300}}}}}, {}, {{"Left_Flag", 1}, {"Left_Vz", 36.87}, {"Left_l1", 500}}},
        {{},
         {{{{{5000, 0, 0}, {5000, 400, 300}}}}, true},
         {{"Right_Flag", 1}, {"Right_Vxy", -90}, {"Right_Vz", -36.87}, {"Right_l1", 500}, {"RightPlate_Flag", 1}}},
        {{{left, leftBend, tail}}, {}, leftHook + Parameters{{"Left_l1", 450}, {"Left_l2", 250}}},
        {{{leftBend, tail}}, {}, leftHook + Parameters{{"Left_l1", 60}, {"Left_l2", 260}}},
        {{},
         {{right, rightBend, tail}},
         rightHook + Parameters{{"Right_Ang", 135}, {"Right_l1", 350}, {"Right_l2", 250}}},
        {{}, {{rightBend, tail}}, rightHook + Parameters{{"Right_Ang", 135}, {"Right_l1", 60}, {"Right_l2", 260}}},
        {{}, {{right, tail}}, rightHook + Parameters{{"Right_l2", 200}}},
    };
    Detail detail = {.memberClass = DetailClass::Girder};
    for (const Case& c : cases) {
        detail.mainBars.push_back({.line = {{}, {5000, 0, 0}}, .size = 22, .atStart = c.start, .atEnd = c.end});
    }
    // The same bars are written twice, first for a girder and then for a beam, so the beam's bars
    // start at index cases.size().
    Write(detail);
    detail.memberClass = DetailClass::Beam;
    Write(detail);
    settings[Setting::FoundationPileRebar] = 0;
    ImportInFull();

    // What the bars have in common, whatever their anchorage; ExpectAllParameters gets it together
    // with the case's own values.
    const Parameters common = {{"rn", 2},          {"Reb", "D22"}, {"MATKind", "SD345"}, {"Length", 5000},
                               {"P_Length", 5000}, {"R1", 55},     {"BB", 35},           {"C", 39},
                               {"t", 8},           {"L", 53}};
    const Elements bars = Bars(kBar);
    ASSERT_EQ(bars.size(), 2 * cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectAllParameters(*bars[i], common + cases[i].expected);
    }
    // A small beam loses its hooks only when the foundations' bars are off.
    ExpectAllParameters(*bars[cases.size() + 3], common + Parameters{{"rn", 3}});
    for (const double foundationBars : {1, 2}) {
        // A new project in each round keeps the bars of the last import from shifting the index.
        host.project = standin::MakeTemplateProject();
        settings[Setting::FoundationPileRebar] = foundationBars;
        ImportInFull();
        ExpectParameters(*Bars(kBar).at(cases.size() + 3), leftHook + Parameters{{"rn", 3}});
    }
}

TEST_F(BeamBarsTest, ABarWithShortOrAbsurdDataIsCountedAndTheOthersArePlaced) {
    const sample::MainBar sound = {.line = {{}, {5000, 0, 0}}};
    // Eight bars in all, five main and three straight.
    Detail detail = {.memberClass = DetailClass::Girder, .mainBars = {5, sound}, .straightBars = {3, {sound.line}}};
    // An anchorage piece of a single point has no direction.
    detail.mainBars[1].atEnd.pieces = {{{Point3{}}}};
    // A coordinate this large is a valid number but no usable position.
    detail.mainBars[2].line.end.x = 1e300;
    Write(detail);
    // Removing the first and the last stored point leaves one bar at each end of the data short of
    // a point. With the two above that makes four failures, and 8 - 4 = 4 bars are placed.
    model.Execute("DELETE FROM Detail3DPoint WHERE rowid = 1 OR rowid = (SELECT max(rowid) FROM Detail3DPoint)");
    ImportWithFailures(4);
    EXPECT_EQ(Bars(kBar).size(), 4U);
}

} // namespace
