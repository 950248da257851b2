/*
 * Checks the lookups that later steps make in the imported tables: placements by id, members by
 * placement, beam and girder sections by name, rolled profiles by size, and building standards by
 * key. Each test inserts the rows it needs, reads the model and asks for results. Much of the work
 * lies in which row wins when several fit, as this differs by table, and in what a miss returns.
 * Some results go into global buffers, which therefore have to be emptied on a miss and around
 * each use.
 */
#include "data/BeamSections.h"
#include "data/BufferScope.h"
#include "data/ColumnPlacements.h"
#include "data/Foundations.h"
#include "data/Members.h"
#include "data/ReaderTest.h"
#include "data/RolledProfiles.h"
#include "data/Slabs.h"
#include "data/Standards.h"
#include "data/Walls.h"
#include "sample/Member.h"
#include "sample/Schema.h"

#include <set>

namespace data {
namespace {

using LookupsTest = ReaderTest;

TEST_F(LookupsTest, SelectTakesTheFirstRowOfAnIdAndAMissZeroesTheBuffer) {
    // Id 4 occurs twice and the first row wins. That row names node 999, which does not exist, so
    // its location stays zero.
    model.Execute("INSERT INTO CCCHAI (c0, c1, c74) VALUES (9, 1, 'a'), (4, 999, 'first'), (4, 1, 'second')");
    ASSERT_EQ(Read(), std::nullopt);

    ASSERT_TRUE(SelectColumnPlacement(4));
    EXPECT_EQ(gCurrentColumnPlacement.guid, "first");
    EXPECT_EQ(gCurrentColumnPlacement.start.story, 0) << "its node is unknown";
    EXPECT_FALSE(SelectColumnPlacement(5));
    // The buffer held the row of id 4 until now. After the miss it must be empty, or a caller
    // would go on with the wrong placement.
    EXPECT_EQ(gCurrentColumnPlacement.guid, "");
}

// The buffers are global, so values put in before the scope or inside it would otherwise be seen
// by whoever uses them next.
TEST_F(LookupsTest, AScopeZeroesItsBuffersAtBothEnds) {
    gCurrentColumnPlacement.id = 1;
    {
        const BufferScope scope(gCurrentColumnPlacement, gCurrentColumnSection);
        EXPECT_EQ(gCurrentColumnPlacement.id, 0);
        gCurrentColumnSection.sectionName = "C1";
    }
    EXPECT_EQ(gCurrentColumnSection.sectionName, "");
}

TEST_F(LookupsTest, AMemberIsFoundByKindTableAndId) {
    for (const auto& [kind, table] :
         {std::pair(2602, "WWKHAI"), {2652, "XWKHAI"}, {2652, "WWKHAI "}, {2652, "WWKHAI"}}) {
        sample::WriteMember(model, {.kind = kind, .placementTable = table, .placementId = 7});
    }
    ASSERT_EQ(Read(), std::nullopt);

    // The first member has another kind and the second another table. The third matches, since the
    // blank after its table name does not count, and it comes before the fourth. A miss gives 0,
    // which is free because members count from 1.
    EXPECT_EQ(FindMemberByPlacement(MemberKind::WallOpening, "WWKHAI", 7), 3);
    EXPECT_EQ(FindMemberByPlacement(MemberKind::WallOpening, "WWKHAI", 8), 0);
}

/// Each section carries a mark in its `rcType`.
std::string Describe(const std::optional<FoundBeamSection>& found) {
    // A miss becomes the word none, so that hits and misses can be compared as plain texts.
    return found ? found->section.rcType + (found->foundation ? " foundation" : "") : "none";
}

TEST_F(LookupsTest, BeamSectionsAreSearchedFoundationFirstAndCantileversLast) {
    // The model is not started afresh, so the rows pile up under one name and each new kind has to
    // win over those before it. Read backwards, the list is the order of search: FBB, BBB, CFB,
    // CBB. XXX is no known kind and finds nothing.
    for (const auto& [kind, expected] : {std::pair("XXX", "none"),
                                         {"CBB", "CBB"},
                                         {"CFB", "CFB foundation"},
                                         {"BBB", "BBB"},
                                         {"FBB", "FBB foundation"}}) {
        model.Insert("BBBSTA", {{0, kind}, {1, "B1"}, {4, kind}});
        ASSERT_EQ(Read(), std::nullopt);
        EXPECT_EQ(Describe(FindBeamSection("B1")), expected);
    }
    // Names are compared with regard to upper and lower case.
    EXPECT_EQ(Describe(FindBeamSection("b1")), "none");
}

TEST_F(LookupsTest, GirderSectionsGoByCantileverAndStory) {
    model.Execute(
        "INSERT INTO GGGSTA (KIND, c1, c2, c3, c6) VALUES ('GGG', 1, 3, 'G', 'low'), ('GGG', 3, 4, 'G', 'high'),"
        "('CGG', 2, 2, 'G', 'CGG'), ('GGG', 1, 9, 'F', 'GGG'), ('FGG', 1, 1, 'F', 'FGG'),"
        "('CGG', 1, 9, 'F', 'CGG'), ('CFG', 1, 1, 'F', 'CFG')");
    ASSERT_EQ(Read(), std::nullopt);

    const std::tuple<int, const char*, double, const char*> cases[] = {
        {1, "G", 0, "low"},  {3, "G", 0, "low"},  {4, "G", 0, "high"},           {5, "G", 0, "none"},
        {2, "G", -1, "CGG"}, {3, "G", 1, "none"}, {5, "F", 0, "FGG foundation"}, {5, "F", 1, "CFG foundation"},
    };
    // Story 3 fits both rows of G, and the first wins. Any cantilever other than 0, of either
    // sign, goes to the cantilever kinds, so story 3 finds none there. F is found as a foundation
    // on story 5 although its row says 1 to 1: foundation sections come first and ignore the
    // story.
    for (const auto& [story, name, cantilever, expected] : cases) {
        EXPECT_EQ(Describe(FindGirderSection(story, name, cantilever)), expected) << name << story;
    }
}

TEST_F(LookupsTest, ASectionTableNameLeadsToTheRowsOfItsKind) {
    // Girder, foundation, cantilever.
    const std::tuple<std::string, bool, bool, bool> kinds[] = {
        {"GGG", true, false, false}, {"CGG", true, false, true},   {"FGG", true, true, false},
        {"CFG", true, true, true},   {"BBB", false, false, false}, {"CBB", false, false, true},
        {"FBB", false, true, false}, {"CFB", false, true, true},
    };
    for (const auto& [code, girder, foundation, cantilever] : kinds) {
        // The name sits in column 3 of the girder table and in column 1 of the beam table. It
        // repeats the kind, so the first section of a result shows whether the right rows were
        // picked.
        model.Insert(girder ? "GGGSTA" : "BBBSTA", {{0, code}, {girder ? 3 : 1, code}});
    }
    ASSERT_EQ(Read(), std::nullopt);

    for (const auto& expected : kinds) {
        const BeamSectionKind kind = FindBeamSectionKind(std::get<0>(expected) + "STA").value();
        EXPECT_EQ(std::tuple(kind.sections[1].sectionName, kind.girder, kind.foundation, kind.cantilever), expected);
    }
    // Column sections are not beam sections, so their table name gives no result.
    EXPECT_FALSE(FindBeamSectionKind("CCCSTA"));
}

// Turns a miss into an empty list, so that one comparison covers both whether a profile was found
// and its two radii.
std::vector<double> List(const std::optional<ProfileRadii>& radii) {
    return radii ? std::vector{radii->r1, radii->r2} : std::vector<double>();
}

TEST_F(LookupsTest, TheBuiltInProfilesServeUntilTheActiveCatalogueHasARow) {
    // The catalogue rows are there from the start, but their control rows are switched off, so the
    // lookups below are answered by the built-in profiles.
    model.Execute("INSERT INTO RolC VALUES (1, 'M', 1, 2, 3, 4, 5, 6, 7), (1, 'M', 1, 2, 3, 4, 9, 9, 9);"
                  "INSERT INTO RolL VALUES (1, 'L', 1, 2, 3, 4, 5, 6);"
                  "INSERT INTO RolCCtrl VALUES (1, '0'); INSERT INTO RolLCtrl VALUES (1, '0')");
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(List(FindChannelProfileRadii(75, 40, 5, 7)), (std::vector{8.0, 4.0}));
    EXPECT_EQ(List(FindChannelProfileRadii(380, 100, 13, 20)), (std::vector{24.0, 12.0}));
    EXPECT_FALSE(FindChannelProfileRadii(150, 75, 6.4, 10));
    EXPECT_EQ(List(FindAngleProfileRadii(25, 25, 3)), (std::vector{4.0, 2.0}));
    EXPECT_EQ(List(FindAngleProfileRadii(400, 100, 13)), (std::vector{24.0, 12.0}));
    EXPECT_EQ(gChannelProfiles[16].kei + gAngleProfiles[60].kei, "ML");

    model.Execute("UPDATE RolCCtrl SET UseFlag = '1'; UPDATE RolLCtrl SET UseFlag = '1'");
    ASSERT_EQ(Read(), std::nullopt);
    // Two rows have the same four sizes, and the first one wins with 5 and 6 over 9 and 9.
    EXPECT_EQ(List(FindChannelProfileRadii(1, 2, 3, 4)), (std::vector{5.0, 6.0}));
    EXPECT_EQ(List(FindAngleProfileRadii(1, 2, 3)), (std::vector{4.0, 5.0}));
    EXPECT_EQ(std::tuple(gChannelProfiles[1].kei, gChannelProfiles[1].mm, gAngleProfiles[1].mm), std::tuple("M", 7, 6));
    // Once the catalogue is active it replaces the built-in profiles altogether, so sizes found
    // before are now missing.
    EXPECT_FALSE(FindChannelProfileRadii(75, 40, 5, 7) || FindAngleProfileRadii(25, 25, 3));
}

TEST_F(LookupsTest, AStandardTakesTheLastValueOfItsKey) {
    model.Execute("INSERT INTO BLDSTD VALUES ('Kutai.PinAki', '5'), ('Kutai.PinAki', ' 12abc'), ('Later.Key', '1'),"
                  "('Rebar.SiguHoop.Pitch', '100.5'), ('Rebar.SiguHoop.Mate', 'SD295'), ('Kaburi.GStpX.U', '1'),"
                  "('Kaburi.GStpY.D', '2'), ('Kaburi.FGStpX.L', '3'), ('Kaburi.FGStpY.R', '4')");
    ASSERT_EQ(Read(), std::nullopt);

    const BuildingStandards& s = gBuildingStandards;
    // Kutai.PinAki has two rows and the last counts. Its text ' 12abc' reads as 12: the blank in
    // front is skipped and reading stops at the first letter.
    EXPECT_EQ(std::tuple(s.kutaiPinAki, s.rebarSiguHoopPitch, s.rebarSiguHoopMate), std::tuple(12, 100.5, "SD295"));
    // In the key, X or Y picks the direction and the last letter the side: U, D, L and R for up,
    // down, left and right. A side without a row is 0.
    EXPECT_EQ((std::vector{s.beamKaburi.alongX.up, s.beamKaburi.alongY.down, s.foundationBeamKaburi.alongX.left,
                           s.foundationBeamKaburi.alongY.right, s.beamKaburi.alongY.up}),
              (std::vector<double>{1, 2, 3, 4, 0}));
}

TEST_F(LookupsTest, AStandardThatIsAFlagIsSetOnlyByTheWordTrue) {
    model.Execute("INSERT INTO BLDSTD VALUES ('Kutai.WallStretch', 'True'), ('Kutai.PileStretch.Girder', 'TRUE'),"
                  "('Kutai.PileStretch.Beam', '1'), ('Kutai.PileStretch.Slab', 'true '),"
                  "('Kutai.Diaphragm', 'true'), ('Kutai.Diaphragm', NULL)");
    ASSERT_EQ(Read(), std::nullopt);

    const BuildingStandards& s = gBuildingStandards;
    // Upper and lower case do not matter, but '1' and 'true ' with a blank are not the word. The
    // last row wins here too, so the NULL turns the diaphragm flag off again.
    EXPECT_EQ((std::array{s.kutaiWallStretch, s.kutaiPileStretchGirder, s.kutaiPileStretchBeam, s.kutaiPileStretchSlab,
                          s.kutaiDiaphragm}),
              (std::array{true, true, false, false, false}));
}

TEST_F(LookupsTest, EveryFoundationCarriesTheLastActiveTieBarSetting) {
    model.Execute("INSERT INTO FFFHAI (c0) VALUES (1), (2); INSERT INTO EstZumenCtrl VALUES (1, '1'), (2, '0');"
                  "INSERT INTO EstZumenListFFF VALUES (1, 'D10', 100), (1, 'D13', 200.5), (2, 'D16', 300)");
    ASSERT_EQ(Read(), std::nullopt);
    // The number in the list is that of the control row, not of the foundation. Foundation 2
    // therefore gets D13, the last entry of the active setting 1, and not D16 from the idle
    // setting 2.
    const SpacedBars tieBars = gFoundationPlacements[2].tieBars;
    EXPECT_EQ(std::tuple(tieBars.diameter, tieBars.pitch), std::tuple("D13", 200.5));

    // With no control table no setting is active, so the bars are empty although the list still
    // has its rows.
    model.Execute("DROP TABLE EstZumenCtrl");
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(gFoundationPlacements[2].tieBars.diameter, "");
}

TEST_F(LookupsTest, RepeatedOpeningIdsAndMissingVerticesLeaveZeroEntries) {
    model.Execute("INSERT INTO WWWHAI (c0, c4) VALUES (1, 3), (2, 2000000000);"
                  "INSERT INTO SLBTHAI (c0, c4) VALUES (1, -4), (2, 2000000000);"
                  "INSERT INTO WWWPOINT (GID, Sno, c2) VALUES (1, 3, 5), (2, 1, 6), (1, 1, 7), (1, 1, 8);"
                  "INSERT INTO WWKHAI (c0, WallID, c11) VALUES (9, 1, 'a'), (9, 1, 'b'), (8, 2, 'c'), (7, 1, 'd')");
    ASSERT_EQ(Read(), std::nullopt);

    std::string children;
    for (const PlacementVertexRecord& vertex : gWallPlacements[1].vertices) {
        children += std::to_string(vertex.nodeId) + " ";
    }
    for (const WallOpeningRecord& opening : gWallPlacements[1].openings) {
        children += opening.guid + std::to_string(opening.id) + " ";
    }
    // Vertex 1 takes its last row, 8, vertex 2 has none and stays 0, and vertex 3 is 5. Wall 1 has
    // three opening rows, but the second 9 is dropped in favour of the first, so the third place
    // stays zero.
    EXPECT_EQ(children, "8 0 5 a9 d7 0 ");
    // A stored count of 2000000000 must not be used as a size, as the lists would exhaust the
    // memory. A negative count gives an empty list.
    EXPECT_LT(gWallPlacements[2].vertices.Count() + gSlabPlacements[2].vertices.Count(), 200);
    EXPECT_EQ(gSlabPlacements[1].vertices.Count(), 0);
}

TEST_F(LookupsTest, AnImportWithoutTheTablesSucceedsAndKeepsNothingOfTheOneBefore) {
    model.Execute("INSERT INTO CCCHAI (c0) VALUES (1); INSERT INTO GGGSTA (KIND, c3) VALUES ('FGG', 'G');"
                  "INSERT INTO BLDSTD VALUES ('Kutai.PinAki', '5'); INSERT INTO MATESTD VALUES (5, '', 24)");
    ASSERT_EQ(Read(), std::nullopt);
    // The first read has to show a real strength, or the default after the second read would prove
    // nothing.
    ASSERT_EQ(gColumnPlacements[1].concreteName, "Fc24");

    // CCCHAI stays so that there is still a column whose concrete can be asked for. The other
    // tables kept hold the frame, the nodes and the members.
    const std::set<std::string> kept = {"KEI001",          "KEI002",         "KEINODE", "VerticalPlane",
                                        "HorizontalPlane", "Polygon3DArray", "CCCHAI"};
    for (const sample::TableSchema& table : sample::GetSchema()) {
        if (!kept.contains(table.name)) {
            model.Execute("DROP TABLE " + table.name);
        }
    }
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(gColumnPlacements[1].concreteName, "Fc0");
    EXPECT_FALSE(FindGirderSection(1, "G", 0));
    EXPECT_EQ(gBuildingStandards.kutaiPinAki, 0);
}

} // namespace
} // namespace data
