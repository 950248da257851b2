/*
 * Checks that the rows of the detail tables reach the right fields, lists and parents, and that a
 * bar finds its end plate. Rows are mostly filled with their own column numbers, so a field read
 * from the wrong column shows up as a wrong number. The fixture's helpers write a parent with
 * record id 70 and its children, Read then loads the model into global tables, and the tests look
 * at those tables. The last detail test uses a whole generated building instead and checks the
 * geometry of the bars against the members around them.
 */
#include "data/Details.h"
#include "data/BarEndPlates.h"
#include "data/Members.h"
#include "data/ReaderTest.h"
#include "sample/Building.h"
#include "sample/BuildingBars.h"
#include "sample/Schema.h"

#include <algorithm>

namespace data {
namespace {

using sample::Cells;

/// What a numbered row holds in three columns from this one on.
Point3D From(double column) {
    return {column, column + 1, column + 2};
}

// Reduces a list of points to one number per point, so that a test can name its points by x and
// compare both their choice and their order.
std::vector<double> Xs(const Table<Point3D>& points) {
    std::vector<double> xs;
    for (const Point3D& point : points) {
        xs.push_back(point.x);
    }
    return xs;
}

// Parents and children written here are tied together by record id 70 and by a class number, whose
// column differs from table to table.
class DetailsTest : public ReaderTest {
protected:
    /// A row in which every cell but the given ones holds its own column's number.
    void Numbered(const std::string& table, const Cells& given) {
        Cells cells;
        // The table has to be in the schema, as the entry found is used without a check.
        const int count = std::ranges::find(sample::GetSchema(), table, &sample::TableSchema::name)->columnCount;
        for (int column = 0; column < count; ++column) {
            cells.push_back({column, column});
        }
        // A given column is listed twice in the sum, first with its number and then with its given
        // value, and the given one has to win.
        model.Insert(table, cells + given);
    }

    /// A point of the girder with record id 70.
    void Point(int bar, int solid, const std::string& parent, int x) {
        // Columns 6 and 7 keep their own numbers, so y is 6 and z is 7. With x = 5 the point is
        // (5, 6, 7), which equals From(5). The 2 in column 0 is the girder class.
        Numbered("Detail3DPoint", {{0, 2}, {1, 70}, {2, bar}, {3, solid}, {4, parent}, {5, x}});
    }

    // The smallest parent to which the children below can attach: record id 70 in column 0 and
    // class 2, the girder, in column 1.
    void Girder() { Numbered("Detail3DArray", {{0, 70}, {1, 2}}); }
};

// The main bar uses number 80 and the other bar 81, with solid 90 and block 91 below them, so a
// child attached through the wrong id would be missing or land elsewhere.
TEST_F(DetailsTest, EveryFieldComesFromItsColumn) {
    // The right cover is expected to be 36, so the 65536 added here has to drop out when the cell
    // is read.
    Numbered("Detail3DArray", {{0, 70}, {1, 2}, {36, 65536 + 36}});
    Numbered("Detail3DHoopStp", {{0, 70}, {2, 0}, {35, 2}});
    Numbered("Detail3DShukin", {{0, 70}, {1, 80}, {20, 2}});
    Numbered("Detail3DSolid", {{0, 2}, {1, 70}, {2, 80}, {3, 90}, {4, "TeiSolid1"}});
    Point(80, 90, "TeiSolid1Detail3DSolid", 5);
    Numbered("Detail3DKisoKuiSub", {{0, 70}, {1, 81}, {6, 2}});
    Numbered("Detail3DKisoKuiBlock", {{0, 70}, {1, 81}, {2, 91}, {18, 2}});
    Point(81, 91, "Detail3DKisoKuiBlock", 0);
    // This point names block 92, which has no row. It must not be counted in block 91, whose
    // expected count is 1.
    Point(81, 92, "Detail3DKisoKuiBlock", 0);
    ASSERT_EQ(Read(), std::nullopt);

    const DetailRecord& d = gGirderDetails[1];
    EXPECT_EQ(d.bzType, BzType::Girder);
    EXPECT_EQ((std::array{d.node.gridX, d.node.gridY, d.node.story, d.endGridX, d.endGridY, d.sectionShape}),
              (std::array{3, 4, 5, 7, 8, 26}));
    EXPECT_EQ((std::array{d.axis.start, d.axis.end}), (std::array{From(10), From(13)}));
    EXPECT_EQ(d.sectionDims, (std::array{27.0, 28.0}));
    EXPECT_EQ((std::array<int, 4>{d.coverTop, d.coverBottom, d.coverLeft, d.coverRight}), (std::array{33, 34, 35, 36}));
    EXPECT_EQ((std::array{d.hoopStps.Count(), d.mainBars.Count(), d.panelHoopStps.Count()}), (std::array{1, 1, 0}));

    const DetailHoopStpRecord& hoops = d.hoopStps[1];
    EXPECT_EQ(hoops.points, (std::array{From(3), From(6), From(9), From(12), From(15), From(18), From(21), From(24)}));
    // The three texts hold the column numbers 27, 28 and 29, and joining them compares all three
    // at once.
    EXPECT_EQ(hoops.barSeries + hoops.barSpec + hoops.barMaterial, "272829");
    EXPECT_EQ((std::array{hoops.endsOnly, hoops.legKind, hoops.pitch, hoops.endCondition}),
              (std::array{30, 31, 32, 33}));

    const DetailMainBarRecord& bar = d.mainBars[1];
    EXPECT_EQ(bar.barSize + bar.barMaterial, "34");
    EXPECT_EQ((std::array{bar.cornerCode, bar.bottomPlateFlag, bar.topPlateFlag}), (std::array{7, 17, 18}));
    EXPECT_EQ(bar.cornerDir, (Point2D{8, 9}));
    EXPECT_EQ(bar.anchorageSolids1[1].kind, 5);
    EXPECT_EQ(bar.anchorageSolids1[1].angle, 6);
    EXPECT_EQ(bar.anchorageSolids1[1].points[1], From(5));

    const DetailKisoKuiBlockRecord& block = d.kisoKuiSubs[1].blocks[1];
    EXPECT_EQ(d.kisoKuiSubs[1].barSpec, "4");
    EXPECT_EQ(block.pointCount, 1); // the rows there are, not column 6
    EXPECT_EQ(block.points[1], (Point3D{0, 6, 7}));
    EXPECT_EQ((std::array{block.start, block.end, block.third}), (std::array{From(7), From(10), From(13)}));
    EXPECT_EQ((std::array{block.radius, block.angle}), (std::array{16.0, 17.0}));
}

// Every detail here has record id 70, so the class is what tells them apart.
TEST_F(DetailsTest, TheColumnClassesShareTheirChildrenAndTheOthersKeepTheirOwn) {
    for (const int type : {6, 4, 5, 3, 1, 2, 7}) {
        Numbered("Detail3DArray", {{0, 70}, {1, type}});
        // Column 2 is 1, which makes the row a panel hoop. The class is written a second time in
        // column 32, the pitch, so that the group can be traced back after the read.
        Numbered("Detail3DHoopStp", {{0, 70}, {2, 1}, {32, type}, {35, type}});
    }
    ASSERT_EQ(Read(), std::nullopt);

    // Of each detail its class, then the classes of its panel hoops.
    const auto classes = [](const Table<DetailRecord>& details) {
        std::vector<int> found;
        for (const DetailRecord& detail : details) {
            found.push_back(static_cast<int>(detail.bzType));
            for (const DetailHoopStpRecord& group : detail.panelHoopStps) {
                found.push_back(group.pitch);
            }
        }
        return found;
    };
    // Classes 4 and 1 are both columns and come in row order. Each of the two details holds the
    // hoops of both, which gives 4 with 4, 1 and then 1 with 4, 1. Class 7 turns up in none of the
    // five tables.
    EXPECT_EQ(classes(gColumnDetails), (std::vector{4, 4, 1, 1, 4, 1}));
    EXPECT_EQ(classes(gGirderDetails), (std::vector{2, 2}));
    EXPECT_EQ(classes(gBeamDetails), (std::vector{3, 3}));
    EXPECT_EQ(classes(gFoundationDetails), (std::vector{5, 5}));
    EXPECT_EQ(classes(gPileDetails), (std::vector{6, 6}));
}

// The rows are written out of numeric order on purpose of the comparison: lists have to follow the
// order of the rows, not that of ids or coordinates.
TEST_F(DetailsTest, PointsFindTheirListInTheDatabasesOrder) {
    Girder();
    Numbered("Detail3DShukin", {{0, 70}, {1, 1}, {20, 2}});
    Numbered("Detail3DSubHoopStp", {{0, 70}, {1, 1}, {2, 9}, {6, 2}});
    // Solid 2 of TeiSolid2 comes before solid 1, so the list entries [1] and [2] below are solids
    // 2 and 1. The HoopStps solid has the same bar number but belongs to another kind of parent.
    for (const auto& [solid, parent] : {std::pair{2, "TeiSolid2"}, {1, "HoopStps"}, {1, "TeiSolid2"}}) {
        Numbered("Detail3DSolid", {{0, 2}, {1, 70}, {2, 1}, {3, solid}, {4, parent}});
    }
    Point(1, 1, "Detail3DShukin", 12);
    Point(1, 1, "TeiSolid2Detail3DSolid", 21);
    Point(1, 2, "TeiSolid2Detail3DSolid", 22);
    // The points with x = 0 have no list to go to: this one lacks a TeiSolid1 solid, the next
    // names solid 2 directly under the bar, and the third names bar 2, which has no row.
    Point(1, 1, "TeiSolid1Detail3DSolid", 0);
    Point(1, 2, "Detail3DShukin", 0);
    Point(2, 1, "Detail3DShukin", 0);
    Point(1, 1, "Detail3DShukin", 11);
    int x = 30;
    // The x values run from 31 to 37 in this order. ST_XYZ1 therefore gets 32 and 36, ED_XYZ1 gets
    // 31, 35 and 37, and Info_XYZ1 gets 34. The 33 of ST_XYZ2 belongs to the second set.
    for (const char* parent : {"ED_XYZ1", "ST_XYZ1", "ST_XYZ2", "Info_XYZ1", "ED_XYZ1", "ST_XYZ1", "ED_XYZ1"}) {
        Point(1, 1, parent, ++x);
    }
    ASSERT_EQ(Read(), std::nullopt);

    const DetailMainBarRecord& bar = gGirderDetails[1].mainBars[1];
    EXPECT_EQ(Xs(bar.points), (std::vector<double>{12, 11}));
    EXPECT_EQ(bar.anchorageSolids1.Count(), 0);
    ASSERT_EQ(bar.anchorageSolids2.Count(), 2);
    EXPECT_EQ(Xs(bar.anchorageSolids2[1].points), std::vector<double>{22});
    EXPECT_EQ(Xs(bar.anchorageSolids2[2].points), std::vector<double>{21});

    const DetailSubHoopStpRecord& straight = gGirderDetails[1].subHoopStps[1];
    EXPECT_EQ(Xs(straight.startPoints), (std::vector<double>{32, 36}));
    EXPECT_EQ(Xs(straight.endPoints), (std::vector<double>{31, 35, 37}));
    EXPECT_EQ(Xs(straight.infoPoints), std::vector<double>{34});
    // Column 2 holds 9 and the lists hold 2, 3 and 1 points, yet the expected count is 1, the
    // length of the shortest list.
    EXPECT_EQ(straight.BarCount(), 1);
}

TEST_F(DetailsTest, HoopSolidsAndTheSecondSetOfStraightBarsFindTheirPoints) {
    Girder();
    // Both groups have bar number 8, so a point is told apart by its parent text and its solid.
    // The first group owns solid 5 and the second solid 6, which leaves x = 10 for the first and x
    // = 21 for the second. The points 20 and 11 name solids that their group does not have.
    for (const auto& [kind, parent] : {std::pair{0, "HoopStps"}, {1, "Panels"}}) {
        Numbered("Detail3DHoopStp", {{0, 70}, {1, 8}, {2, kind}, {35, 2}});
        Numbered("Detail3DSolid", {{0, 2}, {1, 70}, {2, 8}, {3, 5 + kind}, {4, parent}});
        Point(8, 5, parent + std::string("Detail3DSolid"), 10 + kind);
        Point(8, 6, parent + std::string("Detail3DSolid"), 20 + kind);
    }
    Numbered("Detail3DSubHoopStp", {{0, 70}, {1, 9}, {2, 0}, {4, 1}, {6, 2}});
    int x = 30;
    // The x values run from 31 to 35. The last one belongs to the first set and must not appear
    // among the info points of the second.
    for (const char* parent : {"ST_XYZ2", "ED_XYZ2", "Info_XYZ2", "ED_XYZ2", "Info_XYZ1"}) {
        Point(9, 1, parent, ++x);
    }
    ASSERT_EQ(Read(), std::nullopt);

    const DetailRecord& detail = gGirderDetails[1];
    EXPECT_EQ(Xs(detail.hoopStps[1].solids[1].points), std::vector<double>{10});
    EXPECT_EQ(Xs(detail.panelHoopStps[1].solids[1].points), std::vector<double>{21});
    const auto& second = detail.subHoopStps[1].stored;
    EXPECT_EQ((std::vector{Xs(second.startPoints2), Xs(second.endPoints2), Xs(second.infoPoints2)}),
              (std::vector<std::vector<double>>{{31}, {32, 34}, {33}}));
    EXPECT_EQ((std::array{detail.subHoopStps[1].setCount1, second.setCount2}), (std::array{1, 2}));
}

TEST_F(DetailsTest, AMissingTableEmptiesOnlyItsOwnListsAndNothingOutlivesTheNextRead) {
    Girder();
    Numbered("Detail3DShukin", {{0, 70}, {20, 2}});
    // The read still succeeds without these tables. The girder and its main bar stay, and just the
    // lists fed by the dropped tables are empty.
    model.Execute("DROP TABLE Detail3DHoopStp; DROP TABLE Detail3DPoint");
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(gGirderDetails[1].hoopStps.Count(), 0);
    EXPECT_EQ(gGirderDetails[1].mainBars[1].points.Count(), 0);

    // The global tables still hold the girder of the read before, so an empty list here shows that
    // a read clears old data even when the table is gone.
    model.Execute("DROP TABLE Detail3DArray");
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(gGirderDetails.Count(), 0);
}

TEST_F(DetailsTest, TheSampleFrameHasADetailForEveryMemberWithItsMainBarsInside) {
    frame = sample::MakeSampleFrame({.spansX = 3, .spansY = 2, .stories = 3});
    StartAfresh();
    // The concrete is written first, as its result is an argument for writing the bars.
    sample::WriteBuildingBars(model, frame, sample::WriteBuildingConcrete(model, frame));
    ASSERT_EQ(Read(), std::nullopt);

    // 12 crossings, 17 girders to a level and 6 bays; two stories of concrete.
    const std::vector<std::tuple<MemberKind, const Table<DetailRecord>*, int>> classes = {
        {MemberKind::RcColumn, &gColumnDetails, 24},
        {MemberKind::RcGirder, &gGirderDetails, 51},
        {MemberKind::RcBeam, &gBeamDetails, 12},
    };
    // There is one foundation and one pile for each of the 12 crossings.
    EXPECT_EQ(gFoundationDetails.Count(), 12);
    EXPECT_EQ(gPileDetails.Count(), 12);
    // The expected counts are 12 x 2 = 24 columns, 17 x 3 = 51 girders and 6 x 2 = 12 beams.
    for (const auto& [kind, details, count] : classes) {
        ASSERT_EQ(details->Count(), count);
        int number = 0;
        for (const MemberRecord& member : gMembers) {
            if (member.kind != kind) {
                continue;
            }
            // Details are matched to members by position: the first detail of a table goes with
            // the first member of that kind, and so on, counting from 1.
            const DetailRecord& detail = (*details)[++number];
            // Corners 1 and 7 lie opposite each other.
            const Point3D a = member.solids[1].points[1];
            const Point3D b = member.solids[1].points[7];
            EXPECT_GT(detail.mainBars.Count(), 0);
            for (const DetailMainBarRecord& bar : detail.mainBars) {
                const Point3D p = toolkit::Mean(bar.points[1], bar.points[2]);
                // On one axis the product is negative just when p lies strictly between a and b:
                // with 0 and 600, a p of 100 gives 100 x -500. The largest of the three must be
                // negative, so a bar lying on a face, with a product of 0, fails.
                EXPECT_LT(std::max({(p.x - a.x) * (p.x - b.x), (p.y - a.y) * (p.y - b.y), (p.z - a.z) * (p.z - b.z)}),
                          0);
            }
            for (const DetailHoopStpRecord& group : detail.hoopStps) {
                // The order of the three points decides which way the plane faces. Point 4 has to
                // lie on its positive side, which fails if the hoop's corners are listed the other
                // way round.
                const auto face = toolkit::ComputePlaneFromPoints(group.points[0], group.points[1], group.points[2]);
                EXPECT_GT(toolkit::ComputePointPlaneDistance(face, group.points[4]), 0);
            }
        }
        // Without this check, details left over after the last member would go unnoticed.
        EXPECT_EQ(number, count);
    }
}

using BarEndPlatesTest = DetailsTest;

// Puts the five sizes into one array, so that a whole plate can be compared in one step.
std::array<double, 5> PlateFor(double diameter) {
    const BarEndPlateRecord& plate = FindBarEndPlate(diameter);
    return {plate.plateR1, plate.plateBB, plate.plateC, plate.plateT, plate.plateL};
}

// Control row 1 is switched off and row 2 on. The plate row of 99 belongs to the first, so it must
// not be used, although it would take every bar asked for here.
TEST_F(BarEndPlatesTest, TheFirstRowInUseThatTakesTheBarWins) {
    Numbered("TkPlateCtrl", {{0, 1}, {2, "0"}});
    Numbered("TkPlateCtrl", {{0, 2}, {2, "1"}});
    Numbered("TkPlate", {{0, 1}, {2, 99}});
    Numbered("TkPlate", {{0, 2}, {2, 30}});
    Numbered("TkPlate", {{0, 2}, {2, 40}, {3, 50}});
    ASSERT_EQ(Read(), std::nullopt);

    // The three columns of the control table come first, so joined column 6 is the plate table's 3.
    EXPECT_EQ(PlateFor(30), (std::array<double, 5>{3, 4, 5, 6, 7}));
    // 31 is too large for the row of 30, so the next row in use, the one of 40, answers with its
    // 50 from column 3.
    EXPECT_EQ(PlateFor(31)[0], 50);
    // 41 exceeds both rows in use. The plate returned then is a default that comes from none of
    // the inserted rows.
    EXPECT_EQ(PlateFor(41), (std::array<double, 5>{100, 63, 69, 16, 96}));
}

TEST_F(BarEndPlatesTest, BuiltInRowsStandInForAMissingTable) {
    // Dropping the table does not fail the read. Nine built-in rows take its place and are
    // searched by diameter in the same way.
    model.Execute("DROP TABLE TkPlate");
    ASSERT_EQ(Read(), std::nullopt);

    EXPECT_EQ(gBarEndPlates.Count(), 9);
    EXPECT_EQ(PlateFor(17.5), (std::array<double, 5>{43, 26, 30, 7, 47}));
    EXPECT_EQ(PlateFor(20), (std::array<double, 5>{50, 32, 36, 7, 47}));
    EXPECT_EQ(PlateFor(38), (std::array<double, 5>{95, 58, 63, 15, 90}));
}

} // namespace
} // namespace data
