/*
 * Imports footings and piles from a sample model and checks the library parts that stand for them:
 * which part a shape code gets, where it stands, how it is turned, and what parameters and IFC
 * values it takes from the cells. The element holds the position in plan, while the depth goes
 * into the LV parameter. Tests that expect a failure take the report from Import() and count the
 * failures in it. The part library, the project and the settings outlive an import, so a test that
 * imports again resets what the next run must not inherit.
 */
#include "ConcreteTest.h"

using namespace host;
using namespace sample;
using namespace support;
using testing::ElementsAreArray;

namespace {

using ConcreteFoundationsTest = ConcreteTest;

TEST_F(ConcreteFoundationsTest, EveryShapeStandsOnTheCentreOfItsTurnedSolid) {
    struct Case {
        int code;
        std::string direction;
        std::string part;
        std::vector<std::pair<std::string, double>> parameters;
        double turn = 0; ///< of the library part against the sample's outline
    };
    // Shape 31 is the one case whose part is turned against the outline: 25 + 180 makes the
    // expected angle 205 degrees. Codes 12, 21 and 32 share one part, and code 41 picks its part
    // by the case of the direction letter.
    const std::vector<Case> cases = {
        {150, "", "BOX基礎_2", {{"D1", 0.6}, {"D2", 0.6}, {"BB", 1.8}, {"DD", 1.4}}},
        {1, "", "布基礎", {{"D1", 0.6}}},
        {11, "", "三角基礎_2", {{"D", 0.6}, {"OFFSETA", 0.6}}},
        {12, "", "基礎32_2", {{"OFFSETA", 0.6}, {"OFFSETB", 0.4}}},
        {21, "", "基礎32_2", {}},
        {32, "", "基礎32_2", {}},
        {31, "", "基礎31_2", {{"OFFSETA", 0.7}, {"OFFSETB", 0.8}, {"OFFSETC", 0.2}}, 180},
        {33, "", "基礎33_2", {{"OFFSETA", 0.5}, {"OFFSETB", 0.6}}},
        {41, "X", "基礎41X_2", {{"OFFSETA", 0.5}, {"OFFSETB", 0.6}}},
        {41, "x", "基礎41Y_2", {{"OFFSETA", 0.6}, {"OFFSETB", 0.5}}},
        {71, "X", "六角基礎X_2", {{"OFFSETA", 0.5}}},
        {101, "Y", "六角基礎Y_2", {{"OFFSETA", 0.5}}},
    };
    // Code 41 occurs twice, so the direction has to be in the name: "41X" and "41x" are different
    // footings.
    const auto name = [](const Case& c) { return std::to_string(c.code) + c.direction; };
    for (const Case& c : cases) {
        WriteShapedFooting(model, frame, {name(c), c.code, c.direction, {2, 2, 1}, {6100, 4900, -1500}, 25});
    }
    ImportInFull();
    for (const Case& c : cases) {
        const Element& footing = ElementNamed(name(c));
        EXPECT_EQ(footing.part->Name(), "ZRK標準 " + c.part + ".gsm");
        // The position has z = 0 although the centre lies at -1500; LV carries the -1.5 m.
        EXPECT_THAT(ObjectPosition(host.project, footing), IsAt({6100, 4900, 0})) << name(c);
        EXPECT_NEAR(footing.record.As<HostObject>().angle, (25 + c.turn) * kDegree, 1e-9) << name(c);
        ExpectNumbers(footing, c.parameters);
        ExpectNumbers(footing, {{"LV", -1.5}});
        ExpectIfc(footing, {{"部位", c.code == 1 ? "布基礎" : "基礎"}});
    }
}

TEST_F(ConcreteFoundationsTest, AFootingAboveStory1IsMeasuredFromItsNodeEvenOffTheGrid) {
    WriteShapedFooting(model, frame, {.name = "on", .node = {1, 1, 2}, .centre = {0, 0, 3000}});
    WriteShapedFooting(model, frame, {.name = "off", .node = {3, 1, 2}, .centre = {0, 0, 3000}});
    // The plane is changed in the stored model after both footings are written. Story 2 lies at
    // 4000, so a centre at 3000 has to give LV -1 with or without a place on the grid.
    model.Execute("UPDATE VerticalPlane SET Tno = -2 WHERE VID = 103");
    ImportInFull();
    for (const char* name : {"on", "off"}) {
        EXPECT_EQ(ElementNamed(name).record.floorInd, 1);
        ExpectNumbers(ElementNamed(name), {{"LV", -1}});
    }
}

TEST_F(ConcreteFoundationsTest, AFootingWhoseEdgesNeverMeetIsCounted) {
    WriteShapedFooting(model, frame, {.shapeCode = 32});
    // With this point moved, the edges of the outline have no common corners to compute. The
    // footing counts as one failure and leaves no element behind.
    model.Execute("UPDATE Polygon3DPoint SET c4 = -900 WHERE PointID = 4");
    EXPECT_EQ(FailureCount(Import()), 1);
    EXPECT_THAT(host.project.Elements(), testing::IsEmpty());
}

TEST_F(ConcreteFoundationsTest, AFootingCarriesItsBarsAndTieBarsOnlyUnderTopBars) {
    // The blank after D10 has to be gone in TunagiKEI below.
    const Cells ties = {{39, "D10 "}, {40, 4}};
    // Cells 25, 27 and 29 are the top bar counts TB1N, TB2N and TNAN. With the first two at 0, the
    // remaining 2 is enough for the box to keep its 4 ties, while the triangle gets 0 ties from
    // the same cells.
    const Cells diagonalsOnly = ties + Cells{{25, 0}, {27, 0}, {29, 2}};
    WriteShapedFooting(model, frame, {.name = "F", .moreInSection = Numbered(19, 30) + ties, .more = Numbered(7, 13)});
    WriteShapedFooting(model, frame, {.name = "box", .moreInSection = diagonalsOnly});
    WriteShapedFooting(model, frame, {.name = "triangle", .shapeCode = 11, .moreInSection = diagonalsOnly});
    ImportInFull();

    const Element& footing = ElementNamed("F");
    ExpectNumbers(footing, {{"DB1N", 19}, {"DB2N", 21}, {"DNAN", 23}, {"TB1N", 25}, {"TB2N", 27}, {"TNAN", 29}});
    ExpectNumbers(footing, {{"MATE_COL", 4}, {"B1", 1.8}, {"Fukashi_L", 7}, {"Fukashi_U", 10}, {"TunagiDN", 4}});
    EXPECT_EQ(Text(footing, "TB2D"), "28");
    EXPECT_EQ(Text(footing, "TunagiKEI"), "D10");
    EXPECT_THAT(IfcNames(footing), ElementsAreArray(Words("Kaburi_Com Kaburi_Top Kaburi_Btm 構造種別 部位 Grid_Start_X "
                                                          "Grid_Start_Y guid strength_concrete")));
    ExpectIfc(footing, {{"Kaburi_Top", 12}, {"strength_concrete", "Fc27"}});
    ExpectNumbers(ElementNamed("box"), {{"TunagiDN", 4}});
    ExpectNumbers(ElementNamed("triangle"), {{"TunagiDN", 0}});
}

// A part of another make may have no build-outs, and the footing is as it should be without them. One that has them
// and does not take a value leaves the footing without it, which the closing message counts.
TEST_F(ConcreteFoundationsTest, AFootingIsBuiltThoughItsPartRejectsABuildOut) {
    WriteShapedFooting(model, frame, {.shapeCode = 1});
    ImportInFull();
    // The first import serves to learn the name of the part that the footing uses, which
    // RemakePart needs.
    const std::string part = PartOf(host, *ElementsOn("ZRK-基礎").at(0));
    const Names buildOuts = Words("Fukashi_U Fukashi_D Fukashi_L Fukashi_R");
    // The part refuses four build-outs, yet the footing counts as one failure. A part without
    // those parameters counts as none.
    for (const auto& [make, failures] : {std::pair{PartMake::Without, 0}, {PartMake::Refusing, 1}}) {
        SCOPED_TRACE(make == PartMake::Without ? "without" : "refusing");
        // Every pass loads the library and makes the project afresh. Otherwise the part remade in
        // the pass before and the footing built then would still be there, and the counts below
        // would mix two imports.
        host.library = standin::Library::Load();
        RemakePart(host.library, part, buildOuts, make);
        host.project = standin::MakeTemplateProject();
        const CommandReport report = Import();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), failures);
        EXPECT_EQ(ElementsOn("ZRK-基礎").size(), 1U);
    }

    // The last pass left a refusing part in the library, which would add its own failure. With the
    // library loaded again, 16 + 2 = 18 parameter calls go through before the failing one.
    host.library = standin::Library::Load();
    FailCalls("CHGP", 19); // after 16 common parameters, "D1" and "Fc"
    host.project = standin::MakeTemplateProject();
    EXPECT_EQ(FailureCount(Import()), 1);
}

TEST_F(ConcreteFoundationsTest, EachPileStandsOnItsSolidAndThoseOfAFootingFormAGroup) {
    WritePileSection(model, {.more = Numbered(6, 17)});
    // Kept in a variable because its pile offsets give the expected positions below: the node at
    // X2, Y2 lies at (6000, 5000), and x is added for each pile.
    const Foundation pair = {.section = WriteFoundationSection(model, {}), .node = {2, 2, 1}};
    WritePiles(model, frame, pair);
    WritePiles(model, frame, {.section = WriteFoundationSection(model, {.name = "F2"}), .piles = {{0, 0}}});
    settings[Setting::GroupPiles] = 1;
    ImportInFull();

    const auto piles = ElementsNamed("P1");
    ASSERT_EQ(piles.size(), 2U);
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const Element& pile = *piles[i];
        EXPECT_THAT(ObjectPosition(host.project, pile), IsAt({6000 + pair.piles[i].x, 5000, 0}));
        ExpectNumbers(pile, {{"r", 0.25}, {"L", 6}, {"kt", 0.1}, {"LV", -1.5}, {"RebarKaburiKakutou", 0.1}});
        // Cells 8, 10 and 17 of the pile section come back here, the counts unchanged and the
        // pitch as 0.017 m.
        ExpectNumbers(pile, {{"KuitouA2Num", 8}, {"Kuikyaku1Num", 10}, {"KuitouBHoopPich", 0.017}});
        EXPECT_THAT(IfcNames(pile), ElementsAreArray(Words("構造種別 部位 guid 基礎符号 杭符号 strength_concrete")));
        ExpectIfc(pile, {{"基礎符号", "F1"}, {"杭符号", "P1"}});
        EXPECT_EQ(pile.classification, "杭");
        EXPECT_NE(pile.group, 0);
        EXPECT_EQ(pile.group, piles[0]->group);
    }
    // This pile is found under the name of its footing, and its pile mark is empty. Being alone,
    // it stays out of any group although the setting is on.
    const Element& lone = ElementNamed("F2");
    EXPECT_EQ(lone.group, 0);
    ExpectNumbers(lone, {{"RebarKaburi", 0}});
    ExpectIfc(lone, {{"杭符号", ""}});

    // With the setting off, even a pile of the pair has group 0.
    settings[Setting::GroupPiles] = 0;
    ImportInFull();
    EXPECT_EQ(ElementsNamed("P1").back()->group, 0);
}

} // namespace
