#include "data/Members.h"
#include "data/ReaderTest.h"
#include "sample/Member.h"

namespace data {
namespace {

class MembersTest : public ReaderTest {
protected:
    /// Its record id is 1001.
    void WriteGirder() {
        const sample::Member girder = {
            .kind = 2402,
            .label = " \" G1\"  ",
            .placementTable = "GGGHAI  ",
            .placementId = 7,
            .sectionTable = "CGGSTA",
            .sectionIndex = 3,
            .start = {1, 2, 3},
            .end = {4, 5, 6},
            .solids = {{.points = {{1, 0, 0}, {2, 0, 0}}, .code = 11.5, .flag = 1}, {.points = {{3, 4, 5}}}},
            .connections = {{2, 9}},
        };
        sample::WriteMember(model, girder);
    }
};

TEST_F(MembersTest, HoldsAMemberWithItsSolidsAndConnections) {
    WriteGirder();
    ASSERT_EQ(Read(), std::nullopt);

    ASSERT_EQ(gMembers.Count(), 1);
    const MemberRecord& girder = gMembers[1];
    EXPECT_EQ(girder.kind, MemberKind::RcGirder);
    EXPECT_EQ(girder.label + "|" + girder.placementTable + "|" + girder.sectionTable, "G1|GGGHAI|CGGSTA");
    EXPECT_EQ(girder.placementId, 7);
    EXPECT_EQ(girder.sectionIndex, 3);
    EXPECT_EQ(girder.axis.start, (Point3D{1, 2, 3}));
    EXPECT_EQ(girder.axis.end, (Point3D{4, 5, 6}));
    EXPECT_EQ(girder.solids[1].solidCode, 11.5);
    EXPECT_EQ(girder.solids[1].solidFlag, 1);
    EXPECT_EQ(girder.solids[2].points[1], (Point3D{3, 4, 5}));
    EXPECT_THROW(girder.solids[2].points[2], IndexError);
    EXPECT_EQ(girder.connects[1].end, MemberEnd::End);
    EXPECT_EQ(girder.connects[1].otherMember, 9);
}

TEST_F(MembersTest, TheLastRowForAPositionWinsAndAMissingRowLeavesZero) {
    WriteGirder();
    model.Execute("UPDATE Polygon3DSolid SET c2 = -1 WHERE SolID = 1; DELETE FROM Polygon3DSolid WHERE SolID = 2;"
                  "INSERT INTO Polygon3DPoint VALUES (1001, 1, 1, 7, 7, 7), (1001, 1, 5, 8, 8, 8),"
                  "                                  (1001, 1, NULL, 9, 9, 9), (1001, 1, 2.5, 9, 9, 9)");
    ASSERT_EQ(Read(), std::nullopt);

    const Table<Point3D>& points = gMembers[1].solids[1].points;
    EXPECT_EQ(std::vector(points.begin(), points.end()), (std::vector<Point3D>{{7, 7, 7}, {2, 0, 0}, {}, {}}));
    EXPECT_EQ(gMembers[1].solids[2].points.Count(), 0);
}

TEST_F(MembersTest, WildCountsSizeNothing) {
    WriteGirder();
    model.Execute("UPDATE Polygon3DArray SET c2 = 30000;"
                  "UPDATE Polygon3DSolid SET c2 = CASE SolID WHEN 1 THEN 2000000000 ELSE -5 END;"
                  "DROP TABLE Polygon3DConnect");
    ASSERT_EQ(Read(), std::nullopt);

    EXPECT_LT(gMembers[1].solids.Count(), 100);
    EXPECT_LT(gMembers[1].solids[1].points.Count(), 100);
    EXPECT_EQ(gMembers[1].solids[2].points.Count(), 0);
    EXPECT_EQ(gMembers[1].connects.Count(), 0);
}

TEST_F(MembersTest, ADamagedPageFailsTheReadInsteadOfShorteningTheList) {
    for (int i = 0; i < 500; ++i) {
        WriteGirder();
    }
    model.SaveAs(folder / "damaged.db");
    std::string bytes = support::ReadFile(folder / "damaged.db");
    bytes.replace(bytes.size() - 4096, 4096, 4096, '\xFF');
    support::WriteFile(folder / "damaged.db", bytes);

    EXPECT_EQ(ReadAllTables(Database::Open(os::FromNativePath(folder / "damaged.db")).value()),
              "データの読み込みに失敗しました");
}

} // namespace
} // namespace data
