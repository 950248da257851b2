/*
 * Checks how the text of a settings file becomes the global conversion settings, how those
 * settings decide whether a grid position is converted, and how a number of seconds is written
 * out. Each settings test hands a file's contents to the fixture, which runs the settings tool and
 * reads the result through a reference to the global. That global outlives a test, so the fixture
 * clears it on the way out. The range checks read the same global and so depend on the choice
 * accepted last.
 */
#include "frame/context/Job.h"
#include "frame/context/Settings.h"
#include "frame/import/ElapsedTime.h"
#include "siblings/Choices.h"
#include "support/HostedTest.h"
#include "support/ScratchFolder.h"

namespace context {
namespace {

class SettingsTest : public support::HostedTest {
protected:
    ~SettingsTest() override { gConversionSettings = {}; }

    bool Choose(const std::string& file) {
        support::WriteFile(folder / "chosen", file);
        standin::SetVariable(standin::kSettingsVariable, standin::PathToText(folder / "chosen"));
        gTempFolder = os::FromNativePath(folder.Path()) + "\\";
        gJobName = "job";
        return RunConversionSettingsTool();
    }

    const support::ScratchFolder folder;
    const ConversionSettings& chosen = gConversionSettings;
};

TEST_F(SettingsTest, EachNumberComesFromItsLine) {
    std::string file;
    // Line n reads n.5, so a value shows which line it came from: whole numbers drop the fraction
    // (3.5 gives 3), lengths keep it (22.5).
    for (int line = 1; line <= 300; ++line) {
        file += std::to_string(line) + ".5\r\n";
    }
    ASSERT_TRUE(Choose(file));
    EXPECT_THAT(
        (std::array{chosen.rangeMinGridX, chosen.rangeMinGridY, chosen.rangeMinStory, chosen.rangeMaxGridX,
                    chosen.rangeMaxGridY, chosen.rangeMaxStory, chosen.rebarRangeMin1, chosen.rebarRangeMin2,
                    chosen.rebarRangeMin3, chosen.rebarRangeMax1, chosen.rebarRangeMax2, chosen.rebarRangeMax3}),
        testing::ElementsAre(3, 4, 5, 6, 7, 8, 31, 32, 33, 34, 35, 36));
    EXPECT_THAT((std::array{chosen.steelEndGap, chosen.originOffsetX, chosen.originOffsetY}),
                testing::ElementsAre(22.5, 27.5, 28.5));
    EXPECT_THAT(
        (std::array{chosen.columnRebarRn, chosen.girderRebarRn, chosen.smallBeamRebarRn, chosen.foundationPileRebarRn}),
        testing::ElementsAre(41, 42, 43, 44));
    EXPECT_THAT((std::array{chosen.rangeFilterOn, chosen.deleteExistingModel, chosen.foundationPileRebar}),
                testing::ElementsAre(Switch{2}, Switch{23}, Switch{40}))
        << "a switch keeps its number, which each reader tests in its own way";
}

TEST_F(SettingsTest, EachSwitchComesFromItsLine) {
    using S = ConversionSettings;
    const std::map<int, Switch S::*> switches = {
        {2, &S::rangeFilterOn},        {30, &S::rebarRangeFilterOn}, {9, &S::includeFoundations},
        {10, &S::includePiles},        {11, &S::groupPiles},         {12, &S::includeBaseWraps},
        {14, &S::includeColumns},      {15, &S::includePosts},       {16, &S::includeGirders},
        {17, &S::includeSmallBeams},   {18, &S::includeWalls},       {19, &S::includeWallOpenings},
        {20, &S::includeBraces},       {21, &S::includeSlabs},       {23, &S::deleteExistingModel},
        {24, &S::convertStories},      {25, &S::createGrids},        {29, &S::createRebar},
        {37, &S::columnRebar},         {38, &S::girderRebar},        {39, &S::smallBeamRebar},
        {40, &S::foundationPileRebar},
    };
    for (const auto& on : switches) {
        ASSERT_TRUE(Choose("1" + std::string(on.first - 1, '\n') + "2"));
        for (const auto& [line, field] : switches) {
            EXPECT_EQ((chosen.*field).value, line == on.first ? 2 : 0) << line << " with " << on.first << " set";
        }
    }
}

TEST_F(SettingsTest, OddLinesAndCancelling) {
    ASSERT_TRUE(Choose("1\n0.9\n-2.7\ntext\n1e30" + std::string(22, '\n') + "500"));
    EXPECT_TRUE(chosen.rangeFilterOn.IsZero());
    EXPECT_THAT((std::array{chosen.rangeMinGridX, chosen.rangeMinGridY, chosen.rangeMinStory}),
                testing::ElementsAre(-2, 0, 2147483647));
    EXPECT_EQ(chosen.originOffsetX, 0) << "line 27 counts only with line 26";

    EXPECT_FALSE(Choose("0\n1\n5"));
    EXPECT_FALSE(Choose(""));
    EXPECT_EQ(chosen.rangeMinGridX, -2);
}

TEST_F(SettingsTest, TheRangeIsInclusiveAndASpanNeedsOnlyOverlapIt) {
    // No settings have been chosen yet, so the filter is off and even negative positions pass.
    EXPECT_TRUE(IsInConversionRange({-1, -2, 99}));
    ASSERT_TRUE(Choose("1\n1\n2\n1\n1\n3\n2\n5"));
    EXPECT_TRUE(IsInConversionRange({3, 2, 5}));
    EXPECT_FALSE(IsInConversionRange({4, 2, 5}));
    EXPECT_FALSE(IsInConversionRange({3, 2, 6}));
    // Neither end lies in the range of X 2 to 3, Y 1 to 2 and story 1 to 5, and X runs backwards,
    // yet the span overlaps it on each axis. The next span misses on Y alone, 3 to 4 against 1 to
    // 2.
    EXPECT_TRUE(IsInConversionRange({2000000000, 1, 5}, {1, 9, 6}));
    EXPECT_FALSE(IsInConversionRange({1, 3, 5}, {9, 4, 5}));
}

TEST(ElapsedTime, BeginsWithTheFirstUnitThatIsNotZero) {
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {7, "7秒"}, {65, "1分05秒"}, {3600, "1時間00分00秒"}, {90061, "1日01時間01分01秒"},
    };
    // Units after the first are padded to two digits and shown even when zero. 90061 is 86400 +
    // 3600 + 60 + 1, one of each unit.
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(frame::FormatElapsedTime(seconds), text);
    }
}

} // namespace
} // namespace context
