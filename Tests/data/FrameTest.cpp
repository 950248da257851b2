/*
 * Checks how the building's grid lines, stories, names and nodes are read. Most tests change the
 * sample model with SQL, call Read, and look at the global tables it fills. Read returns nothing
 * on success and a message on failure, and the tests separate data that stops the import from data
 * that is replaced by defaults. Tests that try several kinds of damage start afresh for each, as
 * the changes would otherwise add up.
 */
#include "data/Frame.h"
#include "data/Nodes.h"
#include "data/ReaderTest.h"
#include "toolkit/Text.h"

#include <gmock/gmock.h>

namespace data {
namespace {

using FrameTest = ReaderTest;

// Copies all entries, including the zero entry that the coordinate tables carry after their last
// real value.
std::vector<double> Values(const Table<double>& table) {
    return {table.begin(), table.end()};
}

TEST_F(FrameTest, AccumulatesCoordinatesFromTheOriginAndTheBaseStory) {
    model.Execute("UPDATE KEI001 SET c4 = 0, c5 = 1, c6 = 1, c7 = 2, c8 = 100");
    context::gConversionSettings = {.originOffsetX = 1000, .originOffsetY = -200};
    // This must not be an ASSERT: that would leave the test on failure and skip the reset of the
    // global settings on the next line.
    EXPECT_EQ(Read(), std::nullopt);
    context::gConversionSettings = {};

    // Starting at the offset 1000, the spans 6000, 7000 and 6000 add up to 7000, 14000 and 20000.
    // The last 0 is the spare entry.
    EXPECT_THAT(Values(gGridX), testing::ElementsAre(1000, 7000, 14000, 20000, 0));
    EXPECT_THAT(Values(gGridY), testing::ElementsAre(-200, 4800, 0));
    EXPECT_THAT(Values(gStoryLevels), testing::ElementsAre(0, 4000, 7500, 0));
    // This is the level of story 2, 4000, plus the 100 in c8, with the sign turned.
    EXPECT_EQ(gLevelOffset, -4100);
    EXPECT_THROW(gStoryLevels[5], IndexError);
}

TEST_F(FrameTest, BadDataFailsWithTheMessageOfItsTable) {
    const std::string outline = "建物概要情報を取得できませんでした！！";
    const std::string spans = "スパン長情報を取得できませんでした！！";
    const std::pair<const char*, std::string> cases[] = {
        {"DROP TABLE KEI001", outline},
        {"DELETE FROM KEI001", outline},
        {"UPDATE KEI001 SET c2 = -1", outline},
        {"UPDATE KEI001 SET c3 = 4294967297", outline},
        {"UPDATE KEI001 SET c4 = 50, c5 = 48", outline},
        {"UPDATE KEI001 SET c7 = 1000", outline},
        {"DROP TABLE KEI002", spans},
        {"DELETE FROM KEI002 WHERE c0 = 'X' AND c1 = 3", spans},
        {"UPDATE KEI002 SET c1 = 500 WHERE c0 = 'Y'", spans},
        {"UPDATE KEI002 SET c1 = 1 WHERE c0 = 'Z'", spans},
        {"UPDATE KEI002 SET c2 = 1e308 WHERE c0 = 'Z'", spans},
        {"DROP TABLE VerticalPlane", "節点情報を取得できませんでした！！"},
        {"DROP TABLE Polygon3DArray", "データの読み込みに失敗しました"},
    };
    // Besides missing tables and rows, the cases cover counts and indexes out of range, a repeated
    // index and a span too large to add up. The count 4294967297 would pass as 1 if it were cut to
    // 32 bits.
    for (const auto& [damage, message] : cases) {
        StartAfresh();
        model.Execute(damage);
        EXPECT_EQ(Read(), message) << damage;
    }
}

TEST_F(FrameTest, NamesAreKeptWholeAndAnEmptyLevelNameIsMadeUp) {
    const std::string name = "表通りのとても長い通り芯の名前";
    // The database holds UTF-8, while the name in the program is in the ANSI code page, and it has
    // to come back in that form.
    model.Execute(toolkit::ConvertAnsiToUtf8("UPDATE DWTNAME SET c2 = '" + name + "' WHERE c0 = 'X' AND c1 = 2"));
    model.Execute("UPDATE DWTNAME SET c2 = NULL WHERE c0 = 'Z' AND c1 = 3");
    // A row with an unknown direction is skipped and does not count as a bad one.
    model.Insert("DWTNAME", {{0, "W"}, {1, 1}, {2, "no direction"}});
    ASSERT_EQ(Read(), std::nullopt);

    EXPECT_EQ(gGridNamesX[2], name);
    EXPECT_EQ(gStoryNames[2], "2F");
    EXPECT_EQ(gStoryNames[3], "(Z3)");
    // Names give an empty text for an index outside the table, unlike the story levels, which
    // throw.
    for (const int outside : {-2, -1, 0, 5, 100000}) {
        EXPECT_EQ(gGridNamesX[outside], "");
    }
}

TEST_F(FrameTest, OneBadNameRowGivesDefaultNamesThroughout) {
    for (const char* damage : {"DROP TABLE DWTNAME", "DELETE FROM DWTNAME WHERE c0 = 'Y' AND c1 = 2",
                               "UPDATE DWTNAME SET c1 = -7 WHERE c0 = 'Y' AND c1 = 2"}) {
        StartAfresh();
        // With every name set, a default in the result can come just from the damage. The damage
        // touches at most the Y rows or the whole table, yet X and Z lose their names too.
        model.Execute("UPDATE DWTNAME SET c2 = 'named'");
        model.Execute(damage);
        ASSERT_EQ(Read(), std::nullopt) << damage;
        EXPECT_EQ(gGridNamesX[4] + gGridNamesY[1] + gStoryNames[3], "X4Y1Z3") << damage;
    }
}

TEST_F(FrameTest, NodesOutsideTheFrameAreMappedOneWayForTheGridAndAnotherForLookups) {
    // Plane 1 lies before the first line (-1), plane 2 after the last (-2), and plane 3 has an
    // index that does not exist.
    model.Execute("INSERT INTO VerticalPlane VALUES (1, -1), (2, -2), (3, 77);"
                  "INSERT INTO HorizontalPlane VALUES (1, -1), (2, -2);"
                  "INSERT INTO KEINODE VALUES (901, 1, 302, 1, -500, 5000, -800), (902, 2, 302, 2, 9e999, 5000, 8000),"
                  "                           (903, 3, 302, 501, 1, 2, 3)");
    ASSERT_EQ(Read(), std::nullopt);

    const NodeRecord* inside = gNodeGrid.Find({3, 2, 2});
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ((Point3D{inside->gridX, inside->gridY, inside->level}), (Point3D{13000, 5000, 4000}));
    ASSERT_NE(gNodeGrid.Find({0, 2, 0}), nullptr);
    EXPECT_EQ(gNodeGrid.Find({0, 2, 0})->position, (Point3D{-500, 5000, -800}));
    ASSERT_NE(gNodeGrid.Find({5, 2, 4}), nullptr);
    EXPECT_EQ(gNodeGrid.Find({5, 2, 4})->position, (Point3D{0, 5000, 8000})) << "an infinite x reads as 0";
    EXPECT_EQ(gNodeGrid.Find({77, 2, 1}), nullptr);

    // Lookups keep the -1 for x, but move the story to the nearest real one: 1 below the frame and
    // 3 above it.
    EXPECT_EQ(GetNodeLocation(901).value().gridX, -1);
    EXPECT_EQ(GetNodeLocation(901).value().story, 1);
    EXPECT_EQ(GetNodeLocation(902).value().story, 3);
    EXPECT_FALSE(GetNodeLocation(999));
    EXPECT_EQ(GetStoryOfHorizontalPlane(2), 3);
    EXPECT_EQ(GetStoryOfHorizontalPlane(502), 2);
    EXPECT_EQ(GetStoryOfHorizontalPlane(999), 0);
}

} // namespace
} // namespace data
