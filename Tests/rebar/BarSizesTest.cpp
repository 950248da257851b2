/*
 * Checks the pure calculations behind the bars: diameter and material from a designation, bend
 * radii, and the angles between directions and of a leaning bar.
 */
#include "rebar/BarSizes.h"
#include "rebar/BarAngles.h"

#include <gtest/gtest.h>

using namespace rebar;

namespace {

TEST(BarSizesTest, ADesignationGivesTheDiameterAndTheMaterial) {
    // Diameter and material are read independently: "U6.2" and "D13 " give no diameter but still a
    // material, while lower case gives neither. "RB10.7" is rounded to 11. Only the D bars take
    // the grade passed in, trimmed of its blanks.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"D13", 13, "SD295"}, {"HDD16", 16, "HIDEC"}, {"K6", 6, "SBPDN"},   {"RB10.7", 11, "SBPDN"},
        {"S10", 10, "KSS"},   {"UHD13", 13, "UHY"},   {"UD13", 13, "SBPD"}, {"U6.2", 0, "SBPD"},
        {"D13 ", 0, "SD295"}, {"d13", 0, ""},         {"", 0, ""},
    };
    for (const auto& [designation, diameter, material] : cases) {
        EXPECT_EQ(GetBarNominalDiameter(designation), diameter) << designation;
        EXPECT_EQ(ChooseTieMaterial(designation, " SD295 "), material) << designation;
    }
}

TEST(BarSizesTest, TheLimitsOfTheBendFactorsAreInclusive) {
    // The diameter, and the radii of a tie and of an anchorage.
    const std::array<double, 3> cases[] = {
        {12, 24, 24}, {16, 33, 33},      {19, 48.5, 48.5},   {29, 74.5, 74.5},
        {32, 82, 98}, {38, 97.5, 116.5}, {51, 156.5, 156.5},
    };
    for (const auto& [diameter, tie, anchorage] : cases) {
        EXPECT_EQ(GetBendRadius(diameter, BendUse::Tie), tie) << diameter;
        EXPECT_EQ(GetBendRadius(diameter, BendUse::Anchorage), anchorage) << diameter;
    }
}

TEST(BarAnglesTest, OppositeDirectionsCountAsParallelAndAnAxisTiltsAboutEachDirection) {
    EXPECT_EQ(GetVectorAngleDeg({1, 0, 0}, {-1, 0, 0}), 0);
    // A vector without length has no direction and counts as perpendicular.
    EXPECT_EQ(GetVectorAngleDeg({1, 0, 0}, {}), 90);
    EXPECT_NEAR(GetVectorAngleDeg({1, 0, 0}, {-2, 2, 0}), 135, 1e-9);

    // A lean of 100 in 1000 is 5.71 degrees, positive about Y when towards +X and negative about X
    // when towards +Y.
    const std::pair<toolkit::Point3D, Tilt> cases[] = {
        {{0, 0, 1000}, {0, 0}},          {{100, 0, 1000}, {0, 5.71}},
        {{0, 100, 1000}, {-5.71, 0}},    {{-100, -1000, 1000}, {45, -5.71}},
        {{0.05, 1000, 1000}, {-45, 45}},
    };
    for (const auto& [end, expected] : cases) {
        const Tilt tilt = ComputeBarTiltAngles({{}, end});
        EXPECT_NEAR(tilt.aboutX, expected.aboutX, 0.005);
        EXPECT_NEAR(tilt.aboutY, expected.aboutY, 0.005);
    }
}

} // namespace
