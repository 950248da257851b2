#include "support/SystemTest.h"

#include <numbers>

using namespace host;
using namespace support;
using testing::ElementsAre;

namespace {

class StoriesTest : public SystemTest {
protected:
    // Whole millimetres keep floating-point noise out of the comparison.
    std::vector<std::string> DescribeStories() const {
        std::vector<std::string> lines;
        for (const auto& [index, story] : host.project.stories) {
            const auto mm = [](double metres) { return std::to_string(std::lround(metres * 1000)); };
            lines.push_back(std::to_string(index) + " " + story.name + " " + mm(story.elevation) + " " +
                            mm(story.height));
        }
        return lines;
    }
};

TEST_F(StoriesTest, TakeTheirLevelsAndNamesFromTheData) {
    frame = {.spansX = {1}, .spansY = {1}, .storyHeights = {4000, 3500, 3000}, .baseStory = 2, .baseDepth = 100};
    StartAfresh();
    host.project.stories[-1] = {"B1", -3, 3};
    ImportInFull();
    // The second level is the base and lies at -100; the others are stacked from it: -100 - 4000 =
    // -4100 below, -100 + 3500 = 3400 above. B1 goes down to -100 m and reaches up to 1F: 100000 -
    // 4100 = 95900.
    EXPECT_THAT(DescribeStories(), ElementsAre("-1 B1 -100000 95900", "0 1F -4100 4000", "1 2F -100 3500",
                                               "2 3F 3400 3000", "3 RF 6400 1000"));
}

TEST_F(StoriesTest, TheStoryBelowTheBaseIsRaisedOnlyWhenNothingIsToBeDeleted) {
    // Story 0 moves down to -4.1 m, and the story below it then reaches up to it.
    const std::pair<double, const char*> cases[] = {{0, "-1 B1 -100000 95900"}, {2, "-1 B1 -10000 5900"}};
    frame = {.spansX = {1}, .spansY = {1}, .storyHeights = {4000, 3500, 3000}, .baseStory = 2, .baseDepth = 100};
    StartAfresh();
    for (const auto& [deleteExisting, below] : cases) {
        // Each round needs a new template, since an import changes the stories. With the setting
        // at 2, B1 keeps its -10 m and gets the height 10000 - 4100 = 5900.
        host.project = standin::MakeTemplateProject();
        host.project.stories[-1] = {"B1", -10, 3};
        settings[Setting::DeleteExisting] = deleteExisting;
        ImportInFull();
        EXPECT_EQ(DescribeStories().front(), below) << deleteExisting;
    }
}

TEST_F(StoriesTest, WithoutConversionOnlyMissingOnesAreAdded) {
    settings[Setting::ConvertStories] = 0;
    ImportInFull();
    // The added story has an empty name, hence the two spaces.
    EXPECT_THAT(DescribeStories(), ElementsAre("0 1F 0 3000", "1 2F 3000 3000", "2  6000 3500"));

    host.project.stories[3] = {"extra", 9.5, 1};
    ImportInFull();
    EXPECT_EQ(host.project.stories.size(), 4U);
}

class GridsTest : public SystemTest {
protected:
    GridsTest() { settings[Setting::Grids] = 1; }

    /// Per dimension: the names of its two lines, and where it begins.
    std::vector<std::string> DescribeDimensions() const {
        std::vector<std::string> lines;
        for (const Element* dimension : ElementsOfType(HostElementType::Dimension)) {
            std::ostringstream line;
            // The names come from the elements that the points are bound to, so a wrong binding
            // shows in the text.
            for (const HostDimensionPoint& point : dimension->Shape().dimensionPoints) {
                line << Text(*host.project.Find(point.element), "AC_MarkerText_1") << " (" << point.position.x << ", "
                     << point.position.y << ") ";
            }
            line << static_cast<int>(dimension->record.As<HostDimension>().kind);
            lines.push_back(line.str());
        }
        return lines;
    }
};

TEST_F(GridsTest, MarkersOverrunTheFrameAndDimensionsAreBoundToThem) {
    frame.baseDepth = 250;
    StartAfresh();
    settings[Setting::UseOriginOffset] = 1;
    settings[Setting::OriginOffsetX] = 1000;
    ImportInFull();

    struct Marker {
        const char* name;
        Point3 start;
        double angle;
        double length;
    };
    constexpr double kAlongY = std::numbers::pi / 2;
    // A line starts 3 m before the frame and ends 2 m beyond it: 3 + 5 + 2 = 10 for the X lines, 3
    // + 13 + 2 = 18 for the Y lines. The base depth leaves the markers at height 0.
    const Marker expected[] = {
        {"X1", {1000, -3000, 0}, kAlongY, 10},  {"X2", {7000, -3000, 0}, kAlongY, 10},
        {"X3", {14000, -3000, 0}, kAlongY, 10}, {"Y1", {-2000, 0, 0}, 0, 18},
        {"Y2", {-2000, 5000, 0}, 0, 18},
    };
    const std::vector<const Element*> markers = ElementsOn("通り芯");
    ASSERT_EQ(markers.size(), std::size(expected));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const auto& object = markers[i]->record.As<HostObject>();
        EXPECT_EQ(Text(*markers[i], "AC_MarkerText_1"), expected[i].name);
        EXPECT_THAT(ObjectPosition(host.project, *markers[i]), IsAt(expected[i].start));
        EXPECT_DOUBLE_EQ(object.angle, expected[i].angle);
        EXPECT_EQ(Number(*markers[i], "AC_Length"), expected[i].length);
        EXPECT_EQ(object.tag, ObjectTag::GREL);
    }
    // Neighbouring lines get a dimension each, and an overall one lies half a metre further out.
    // For the two Y lines both span the same pair.
    EXPECT_THAT(DescribeDimensions(),
                ElementsAre("X1 (1, -2) X2 (7, -2) 1", "X2 (7, -2) X3 (14, -2) 1", "X1 (1, -2.5) X3 (14, -2.5) 1",
                            "Y1 (-0.5, 0) Y2 (-0.5, 5) 2", "Y1 (-1, 0) Y2 (-1, 5) 2"));
}

TEST_F(GridsTest, AFailedLineIsCountedAndGetsNoDimension) {
    FailCalls("GPAR", 2);
    const CommandReport report = Import();
    EXPECT_EQ(FailureCount(report), 1);
    EXPECT_FALSE(WasInterrupted(report));
    // X2 is the line that fails, so both dimensions that would end on it are left out, while the
    // overall one from X1 to X3 remains.
    EXPECT_THAT(DescribeDimensions(), ElementsAre(testing::StartsWith("X1 (0, -2.5) X3"), testing::_, testing::_));

    host.library.Unload("標準通り芯マーカー.gsm");
    EXPECT_EQ(FailureCount(Import()), 5);
}

} // namespace
