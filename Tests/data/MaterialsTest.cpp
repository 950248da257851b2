/*
 * Checks which concrete and which rebar grade a part of the building gets. The first tests ask
 * Materials directly and settle the order of the tables: active catalogue, standard list, rows for
 * every story, rows for the own story, the later ones winning. The others fill the story tables
 * with names that spell out their own keys, insert sections and placements, and read the model.
 * The name a placement ends up with then tells which story, member code, position, direction and
 * size were used to look it up.
 */
#include "data/Materials.h"
#include "data/BeamPlacements.h"
#include "data/ColumnPlacements.h"
#include "data/Foundations.h"
#include "data/ReaderTest.h"
#include "data/Slabs.h"
#include "data/Walls.h"
#include "toolkit/Text.h"

namespace data {
namespace {

class MaterialsTest : public ReaderTest {
protected:
    /// Of the model as it is now.
    Materials Open() {
        // The database of the call before is closed first, because the model is saved to the same
        // file again.
        database_.reset();
        model.SaveAs(folder / "Materials.db");
        database_ = Database::Open(os::FromNativePath(folder / "Materials.db"));
        return Materials(database_.value());
    }

private:
    // Lives in the fixture so that the database stays open after Open has returned, up to the next
    // call.
    std::optional<Database> database_;
};

TEST_F(MaterialsTest, EachTableOverridesTheOnesBeforeIt) {
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"DROP TABLE HIGHBAR", "Fc0", ""},
        {"INSERT INTO MateFcCtrl VALUES (1, '1'), (2, '0'); INSERT INTO MateTkCtrl VALUES (1, '1'), (2, '0');"
         "INSERT INTO MateFc VALUES (1, 5, '', 21.0), (2, 5, '', 99), (1, 6, '', 99);"
         "INSERT INTO MateTk VALUES (1, 5, 'M', 'A', 'D13', ' active '), (2, 5, 'M', 'A', 'D13', 'idle')",
         "Fc21", "active"},
        {"INSERT INTO MATESTD VALUES (5, '', 99), (5, 'S3x', 22.4);"
         "INSERT INTO MATETKSTD VALUES (5, 'M', 'A', 'D13', 'early'), (5, 'M', 'A', 'D13', 'standard'),"
         "                             (5, 'M', 'A', 'D16', 'other size')",
         "Fc22(特殊3)", "standard"},
        {"INSERT INTO MATEZS VALUES (-1, 5, 'L2', 24), (3, 5, '', 99);"
         "INSERT INTO MATETKZS VALUES (-1, 5, 'M', 'A', 'D13', 'every story'), (3, 5, 'M', 'A', 'D13', 'third')",
         "Fc24(軽量2)", "every story"},
        {"INSERT INTO MATEZS VALUES (2, 5, 'L1', 27), (-1, 5, '', 99);"
         "INSERT INTO MATETKZS VALUES (2, 5, 'M', 'A', 'D13', 'own story'), (-1, 5, 'M', 'A', 'D13', 'late')",
         "Fc27(軽量1)", "own story"},
        {"DROP TABLE MATEZS; DROP TABLE MATETKZS", "Fc22(特殊3)", "standard"},
    };
    // The changes add up from step to step, so each result shows the new rows winning over all the
    // older ones. The last step drops the story tables, and the standard list shows through again.
    for (const auto& [change, concrete, grade] : steps) {
        model.Execute(change);
        Materials materials = Open();
        const MaterialUse use = {2, MemberCode::Column};
        // In the standard list the last row wins: 22.4 comes after 99 and gives Fc22, with S3x
        // shown as 特殊3. Among the story rows the own story 2 wins with 27, although a row for
        // every story with 99 is stored after it.
        EXPECT_EQ(materials.GetConcreteStrengthName(use), concrete);
        // Blanks around the size asked for and around the stored grade do not count: ' D13 ' finds
        // D13, and ' active ' comes back as active.
        EXPECT_EQ(materials.GetRebarGradeName(use, BarPosition::Main, " D13 "), grade);
    }
}

TEST_F(MaterialsTest, ABarOutsideTheStandardListIsLookedUpBySeriesAndSize) {
    model.Execute("INSERT INTO HIGHBAR VALUES ('UHD', '13', 'UHY685 '), ('K''', '', 'no digit'), ('', '13', 'special');"
                  "INSERT INTO MATETKSTD VALUES (5, 'S', 'A', '13', 'standard'), (5, 'S', 'A', '', 'empty')");
    Materials materials = Open();
    // UHD13 is split before its first digit into the series UHD and the size 13, while K' has no
    // digit and is all series. For 13 the standard list goes before the row with an empty series.
    // A blank bar has no grade, even though the list has a row with an empty size.
    for (const auto& [spec, grade] :
         {std::pair("UHD13", "UHY685"), {"K'", "no digit"}, {"13", "standard"}, {" ", ""}, {"UHD16", ""}}) {
        EXPECT_EQ(materials.GetRebarGradeName({1, MemberCode::Column}, BarPosition::Shear, spec), grade) << spec;
    }
}

TEST_F(MaterialsTest, ASteelGradeJoinsTheTrimmedTextsOfItsFirstRow) {
    model.Execute("INSERT INTO KOZAI VALUES (0, 'none', ''), (2, ' SN', '490B '), (2, 'SS', '400')");
    const Materials materials = Open();
    // The blanks around ' SN' and '490B ' go before the two are joined, and the second row of id 2
    // is ignored.
    EXPECT_EQ(materials.LookUpSteelGrade(2), "SN490B");
    // Id 0 means no steel even when it has a row, and gives the same empty text as an id without
    // one.
    EXPECT_EQ(materials.LookUpSteelGrade(0) + materials.LookUpSteelGrade(1), "");
}

TEST_F(MaterialsTest, AStrengthSlotTakesTheLastRowOfAnyTable) {
    // The last row of slot 20 wins although it belongs to another table number, and no control row
    // is needed. Slots 21 and 0 lie outside the range 1 to 20 and are dropped.
    model.Execute("INSERT INTO MateFc VALUES (1, 20, '', 21), (2, 20, 'L1', 24.5), (1, 21, '', 9), (1, 0, '', 9)");
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_EQ(gConcreteStrengthSlots.Count(), 20);
    EXPECT_EQ(std::tuple(gConcreteStrengthSlots[20].name, gConcreteStrengthSlots[20].value), std::tuple("L1", 24.5F));

    model.Execute("DROP TABLE MateFc");
    ASSERT_EQ(Read(), std::nullopt);
    // The slots are still there after the table is gone, but the values of the read before are
    // not.
    EXPECT_EQ(gConcreteStrengthSlots[20].value, 0);
}

/// Every answer spells the question: the concrete is Fc<story><member code>, a grade
/// "story/code/position/direction/size".
class PlacementMaterialsTest : public ReaderTest {
protected:
    PlacementMaterialsTest() {
        // These two codes also get a standard strength, so a placement that skips the story table
        // shows Fc3 or Fc4 instead of a story's number.
        model.Execute("INSERT INTO MATESTD VALUES (3, '', 3), (4, '', 4)");
        // Stories start at 0, since parts on the first level are looked up one story below it.
        for (int story = 0; story <= 3; ++story) {
            for (int code = 1; code <= 19; ++code) {
                // The strength is story x 100 + code: story 1 with code 10 gives Fc110, and story
                // 0 with code 8 gives Fc8.
                model.Insert("MATEZS", {{0, story}, {1, code}, {3, story * 100 + code}});
                for (const char* position : {"M", "S", "O"}) {
                    for (const char* direction : {"A", "X", "Y"}) {
                        for (const char* size : {"D10", "D13", "D22", "D25"}) {
                            const std::string grade =
                                toolkit::Format("%d/%d/%s/%s/%s", story, code, position, direction, size);
                            model.Insert("MATETKZS",
                                         {{0, story}, {1, code}, {2, position}, {3, direction}, {4, size}, {5, grade}});
                        }
                    }
                }
            }
        }
    }

    int Node(int x, int y, int level) const { return frame.NodeId({x, y, level}); }
};

TEST_F(PlacementMaterialsTest, GirdersAndBeamsTakeTheStoryUnderTheirLowerEnd) {
    model.Insert("GGGSTA", {{0, "GGG"}, {1, 2}, {2, 2}, {3, "G"}, {15, "D25"}, {30, "D22"}, {65, "D10"}, {70, "D13"}});
    model.Insert("GGGSTA", {{0, "CFG"}, {3, "G"}, {15, "D22"}});
    model.Insert("BBBSTA", {{0, "BBB"}, {1, "B"}, {13, "D22"}});
    model.Insert("BBBSTA", {{0, "CFB"}, {1, "FB"}, {13, "D22"}});
    model.Insert("GGGHAI", {{1, Node(1, 1, 3)}, {2, Node(1, 2, 2)}, {3, 1}, {4, "G"}});
    // The value in column 9 makes this girder a cantilever, so it takes the section of kind CFG
    // and with it another member code.
    model.Insert("GGGHAI", {{1, Node(1, 1, 1)}, {2, Node(2, 1, 1)}, {3, 2}, {4, "G"}, {9, -1500}});
    model.Insert("GGGHAI", {{1, Node(1, 1, 3)}, {2, Node(2, 1, 3)}, {4, "G"}});
    model.Insert("KOBTHAI", {{1, Node(1, 2, 2)}, {2, Node(1, 1, 3)}, {3, "B"}});
    model.Insert("KOBTHAI", {{1, Node(1, 1, 1)}, {2, Node(2, 2, 1)}, {3, "FB"}});
    model.Execute("UPDATE KEINODE SET Y = 6000 WHERE Y = 5000"); // the second beam runs at exactly 45 degrees
    ASSERT_EQ(Read(), std::nullopt);

    // Joins the concrete and one bar grade. A placement without a section leaves both empty, which
    // shows as a single blank.
    const auto names = [](const HorizontalPlacement& p) { return p.concreteName + " " + p.rebarGrades.start.thick; };
    // The ends lie on levels 3 and 2. The lower one counts, and the story under it is 1. The
    // girder runs along y, so its bars are looked up with Y and code 10.
    EXPECT_EQ(names(gGirderPlacements[1]), "Fc110 1/10/M/Y/D25");
    EXPECT_EQ(gGirderPlacements[1].rebarGrades.center.thin, "1/10/M/Y/D22");
    EXPECT_EQ(gGirderPlacements[1].rebarGrades.end.stirrup, "1/10/S/Y/D10");
    EXPECT_EQ(gGirderPlacements[1].webBarGrade, "1/10/O/Y/D13");
    EXPECT_EQ(names(gGirderPlacements[2]), "Fc8 0/8/M/X/D22");
    // The section G covers story 2 alone, and this girder lies on story 3. With no section there
    // is no member code, and so no concrete either.
    EXPECT_EQ(names(gGirderPlacements[3]), " ");
    EXPECT_EQ(names(gBeamPlacements[1]), "Fc114 1/14/M/Y/D22");
    EXPECT_EQ(names(gBeamPlacements[2]), "Fc12 0/12/M/X/D22");
    // The first beam runs along y. The second covers 6000 in both directions, and a tie counts as
    // x.
    EXPECT_EQ((std::array{gBeamPlacements[1].yDirection, gBeamPlacements[2].yDirection}), (std::array{1, 0}));
}

TEST_F(PlacementMaterialsTest, ColumnsAndPostsTakeTheStoryOfTheirLowerNode) {
    // Columns and posts have the same layout in these tables and should differ just in their
    // member code, 5 against 7.
    for (const auto& [sections, placements] : {std::pair("CCCSTA", "CCCHAI"), std::pair("PPPSTA", "PPTHAI")}) {
        model.Insert(sections, {{1, 3}, {2, 3}, {3, "C"}, {9, "D10"}});
        model.Insert(
            sections,
            {{1, 2}, {2, 2}, {3, "C"}, {9, "D25"}, {20, "D22"}, {29, "D13"}, {39, "D10"}, {48, "D13"}, {57, "D10"}});
        // This section covers story 2 as well, but it comes after the one for 2 to 2, and the
        // first that fits wins. D13 as the thick bar would show the wrong choice.
        model.Insert(sections, {{1, 2}, {2, 3}, {3, "C"}, {9, "D13"}});
        model.Insert(placements, {{1, Node(1, 1, 3)}, {2, Node(1, 1, 2)}, {3, "C"}});
        model.Insert(placements, {{1, Node(1, 1, 2)}, {2, Node(1, 1, 1)}, {3, "C"}});
    }
    ASSERT_EQ(Read(), std::nullopt);

    const auto names = [](const ColumnMaterials& m) {
        const auto& [top, base] = m.rebarGrades;
        return m.concreteName + " " + top.thick + " " + base.thin + " " + top.hoop + " " + base.spacer;
    };
    // The column stands between levels 3 and 2 and takes story 2 itself, unlike a girder, which
    // takes the story below.
    EXPECT_EQ(names(gColumnPlacements[1]), "Fc205 2/5/M/A/D25 2/5/M/A/D22 2/5/S/A/D13 2/5/O/A/D10");
    EXPECT_EQ(names(gPostPlacements[1]), "Fc205 2/7/M/A/D25 2/7/M/A/D22 2/7/S/A/D13 2/7/O/A/D10");
    // The second column is on story 1, where no section fits. Its concrete is still known, and the
    // four blanks separate empty grades.
    EXPECT_EQ(names(gColumnPlacements[2]), "Fc105    ");
    const auto& [top, base] = gColumnPlacements[1].rebarGrades;
    EXPECT_EQ(top.axialThick + " " + base.axialThin, "2/5/M/A/D10 2/5/M/A/D13");
}

TEST_F(PlacementMaterialsTest, FoundationsAndColumnBasesTakeTheStoryUnderTheirNode) {
    model.Insert("FCCSTA", {{1, "F"}, {6, "D25"}});
    model.Insert("FFFSTA", {{1, "F"}, {20, "D10"}, {22, "D13"}, {26, "D22"}, {30, "D25"}});
    model.Insert("NNNSTA", {{1, 2}, {2, "F"}, {7, "D22"}, {10, "D10"}});
    for (const char* table : {"FFFHAI", "FCCHAI", "NNNHAI"}) {
        model.Insert(table, {{1, Node(1, 1, 2)}, {2, "F"}});
    }
    model.Insert("NNNHAI", {{1, Node(1, 1, 1)}, {2, "F"}});
    ASSERT_EQ(Read(), std::nullopt);

    EXPECT_EQ(gFoundationPlacements[1].concreteName, "Fc101");
    // The six places stand for fixed columns of the section, so an empty cell leaves a gap and the
    // later grades do not move up.
    EXPECT_EQ(gFoundationPlacements[1].rebarGrades,
              (std::array<std::string, 6>{"1/1/M/A/D10", "1/1/M/A/D13", "", "1/1/M/A/D22", "", "1/1/M/A/D25"}));
    // The concrete of the other two ignores the story table; their bars do not.
    const FoundationColumnPlacementRecord& column = gFoundationColumnPlacements[1];
    EXPECT_EQ(column.concreteName + " " + column.rebarGrades.top.thick, "Fc4 1/4/M/A/D25");
    const auto names = [](const auto& wrap) {
        return wrap.concreteName + " " + wrap.mainBarGrade + " " + wrap.bandGrade;
    };
    EXPECT_EQ(names(gColumnBasePlacements[1]), "Fc3 1/3/M/A/D22 1/3/O/A/D10");
    // The base on level 1 has no section for its story, so its bars have no grade, while the
    // concrete does not depend on a section.
    EXPECT_EQ(names(gColumnBasePlacements[2]), "Fc3  ");
}

TEST_F(PlacementMaterialsTest, AWallTakesItsOwnStoryAndASlabTheOneUnderIt) {
    model.Execute("INSERT INTO WWWSTA (c1, KIND) VALUES ('A', 'OWW'), ('A', 'WWW'), ('B', 'OWW');"
                  "INSERT INTO SSSSTA (c1) VALUES ('A')");
    // The name with a blank at the end matches no section, so names are compared here without
    // trimming.
    for (const char* name : {"A", "B", "A "}) {
        model.Insert("WWWHAI", {{1, sample::Frame::PlaneId(2)}, {3, name}});
        model.Insert("SLBTHAI", {{1, sample::Frame::PlaneId(2)}, {2, name}});
    }
    ASSERT_EQ(Read(), std::nullopt);

    // Both walls are on plane 2 and keep story 2. A has a row of each kind, and WWW wins with code
    // 16 although OWW is stored first. B has OWW alone and gets code 17.
    EXPECT_EQ(gWallPlacements[1].concreteName + " " + gWallPlacements[2].concreteName, "Fc216 Fc217");
    // The slab on the same plane takes story 1, and has a second concrete of its own under code
    // 19.
    EXPECT_EQ(gSlabPlacements[1].concreteName + " " + gSlabPlacements[1].fukashiConcreteName, "Fc118 Fc119");
    EXPECT_EQ(gWallPlacements[3].concreteName + gSlabPlacements[3].concreteName, "");
}

TEST_F(PlacementMaterialsTest, AWallListsEachOfItsBarsOncePerPosition) {
    model.Execute("INSERT INTO WWWSTA (c1, KIND, c7, c10, c11, c17, c20, c22, c24, c28, c60, c61) VALUES"
                  "('A', 'WWW', 'D13', 'D10', 'D13', 'D22', 'D13', 'D13', 'D25', 'D25', '', ''),"
                  "('B', 'OWW', 'D13', '', '', '', '', '', '', 'D25', 'D25', 'D10')");
    for (const char* name : {"A", "B", "C"}) {
        model.Insert("XWWHAI", {{1, sample::Frame::PlaneId(2)}, {3, name}});
    }
    ASSERT_EQ(Read(), std::nullopt);

    const auto list = [](const WallPlacementRecord& wall) {
        std::string text;
        for (const RebarSpecRecord& spec : wall.rebarSpecs) {
            // The sign between size and grade tells the position: = for main bars and @ for the
            // others.
            text += spec.barDiameter + (spec.barPosition == BarPosition::Main ? "=" : "@") + spec.gradeName + " ";
        }
        return text;
    };
    // D13 occurs in several columns but is listed once for each position, and D25 likewise once.
    // The order is that of first appearance, main bars first.
    EXPECT_EQ(list(gXWallPlacements[1]),
              "D13=2/16/M/A/D13 D10=2/16/M/A/D10 D22=2/16/M/A/D22 D13@2/16/S/A/D13 D25@2/16/S/A/D25 ");
    // For kind OWW the bars come from columns 60 and 61. The D13 in column 7 belongs to the other
    // kind of wall and is not listed.
    EXPECT_EQ(list(gXWallPlacements[2]), "D25=2/17/M/A/D25 D10=2/17/M/A/D10 ");
    EXPECT_EQ(list(gXWallPlacements[3]), "");
}

} // namespace
} // namespace data
