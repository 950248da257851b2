/*
 * Checks how ground bars given as lists of straight, bent and hooked pieces become library
 * objects. Each test writes one detail with several bars, imports it once, and compares the
 * resulting objects with the expected parameters, position and plan angle. Each detail also holds
 * one bar without pieces, which must be counted as a failure and must not cost the bars around it.
 */
#include "RebarTest.h"

using namespace support;
using sample::Detail;
using sample::DetailClass;
using sample::Piece;

namespace {

using FoundationBarsTest = RebarTest;

TEST_F(FoundationBarsTest, TheNumberOfSegmentsDecidesTheShape) {
    const auto straight = [](Point3 run) { return Piece{{{0, 0, 5000}, Point3{0, 0, 5000} + run}}; };
    const Piece base = {{{100, -1000, 5000}, {100, 1000, 5000}}};
    const Piece bend = {{{}, {0, 0, 30}, {0, 45, 0}}, 90, 50};
    const Piece hook = {{{}, {}, {}}, 135, 60};
    const Piece rising = straight({0, 300, 400});
    const Piece falling = straight({0, 0, -250});
    const Piece none = straight({});
    const Piece leg = straight({0, 0, 700});
    const Piece tail = straight({0, 90, 0});
    const Parameters nine = {{"Length3", 700}, {"Length4", 90}, {"sAngle2", 135}, {"R1", 60}};
    // With five or nine pieces the third one decides "Pos": a falling piece goes with "T", a
    // rising one or one without length with "B". With three pieces "Pos" stays empty. The angle of
    // 126.87 is 180 less 53.13, the climb of a run of 300 along and 400 up, whose length of 500
    // appears as "Length2_2".
    const std::vector<std::pair<std::vector<Piece>, Parameters>> cases = {
        {{base, bend, rising, none, none, bend, leg, hook, tail},
         nine + Parameters{{"Type", "2"}, {"Pos", "B"}, {"Length2", 50}}},
        {{base, rising, falling, none, none, bend, leg, hook, tail},
         nine + Parameters{{"Type", "3"},
                           {"Pos", "T"},
                           {"Length2", 250},
                           {"Length2_2", 500},
                           {"sAngle1", 90},
                           {"sAngle1_2", 126.87}}},
        {{base, none, none, none, none, none, leg, hook, tail}, nine + Parameters{{"Type", "3"}, {"Pos", "B"}}},
        {{base, bend, falling, bend, leg}, {{"Type", "2"}, {"Pos", "T"}, {"Length2", 45}, {"Length3", 700}}},
        {{base, rising, rising, bend, leg}, {{"Type", "2"}, {"Pos", "B"}, {"Length2", 500}, {"Length3", 700}}},
        {{base, bend, falling}, {{"Type", "1"}}},
    };
    Detail detail = {.memberClass = DetailClass::Foundation, .start = {1, 1, 2}, .groundBars = {{}}};
    for (const auto& [pieces, expected] : cases) {
        detail.groundBars.push_back({pieces, 19});
    }
    Write(detail);
    ImportWithFailures(1); // the first bar has no segments

    const Elements bars = ElementsOn("ZRK-基礎鉄筋");
    // Objects and cases are paired by index below, so the counts have to agree first.
    ASSERT_EQ(bars.size(), cases.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectAllParameters(*bars[i], cases[i].second + Parameters{{"rn", 4}, {"Reb", "D19"}, {"Length1", 2000}});
        // The object stands in the middle of the base, which runs along Y from -1000 to 1000.
        EXPECT_THAT(ObjectPosition(host.project, *bars[i]), IsAt({100, 0, 5000}));
        EXPECT_NEAR(PlanAngle(*bars[i]), 90, 1e-9);
    }
}

TEST_F(FoundationBarsTest, APilesBarIsAHoopWhenItHasARadius) {
    const Piece bar = {{{200, 0, -6000}, {200, 0, -1000}}};
    // The hoop's object stands at the first of the two points and takes "r" from the radius of
    // 300.
    const Piece hoop = {{{0, 0, -3000}, {300, 0, -3000}}, 0, 300};
    Write({.memberClass = DetailClass::Pile, .groundBars = {{{bar}, 22}, {}, {{hoop}, 10}}});
    ImportWithFailures(1);
    EXPECT_EQ(ElementsOn("ZRK-杭鉄筋").size(), 2U);
    EXPECT_THAT(Positions("杭鉄筋_1"), testing::ElementsAre(IsAt({200, 0, -6000})));
    EXPECT_THAT(Positions("杭フープ_1"), testing::ElementsAre(IsAt({0, 0, -3000})));
    EXPECT_NEAR(PlanAngle(*Bars("杭鉄筋_1").at(0)), 270, 1e-9);
    ExpectAllParameters(*Bars("杭鉄筋_1").at(0), {{"rn", 4}, {"Reb", "D22"}, {"Length", 5000}});
    ExpectAllParameters(*Bars("杭フープ_1").at(0), {{"rn", 4}, {"Reb", "D10"}, {"r", 300}});
}

} // namespace
