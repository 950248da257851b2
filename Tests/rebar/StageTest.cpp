/*
 * Checks the import of reinforcement as a whole: which details are taken, in which order the kinds
 * come, and what is left after failures. Most tests write small details whose bars can be told
 * apart by their x, import them, and read the x values back. The later ones make a chosen host
 * call fail and check that the loss is limited and counted. After the split no selection,
 * suspended grouping or group may remain, except where ungrouping itself is made to fail.
 */
#include "RebarTest.h"
#include "sample/Building.h"

#include <set>

using namespace support;
using sample::Detail;
using sample::DetailClass;
using testing::ElementsAre;

namespace {

class StageTest : public RebarTest {
protected:
    /// A detail of one bar, which stands at x.
    void WriteOneBar(DetailClass memberClass, sample::Node node, double x) {
        // The same line is written as a main bar and as a ground bar, so one detail serves every
        // class: whichever of the two lists a class reads, exactly one bar comes out.
        const sample::Line line = {{x, 0, 0}, {x, 0, 1000}};
        Write({.memberClass = memberClass,
               .start = node,
               .mainBars = {{line}},
               .groundBars = {{{{{line.start, line.end}}}}}});
    }

    std::vector<double> Xs() const {
        std::vector<double> xs;
        for (const Element* bar : host.project.Elements()) {
            // Rounded so that the values can be compared exactly with whole numbers.
            xs.push_back(std::round(ObjectPosition(host.project, *bar).x));
        }
        return xs;
    }

    void ExpectNothingLeftBehind() const {
        EXPECT_THAT(host.selection, testing::IsEmpty());
        EXPECT_FALSE(host.groupsSuspended);
        EXPECT_EQ(std::ranges::count(host.project.Elements(), 0, &Element::group), std::ssize(host.project.Elements()));
    }
};

TEST_F(StageTest, TheSampleHasEveryKindOfBarAndAllAreSplit) {
    model = sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2});
    ImportInFull();
    ExpectNothingLeftBehind();
    for (const char* part : {"柱フープ_4", "柱丸フープ_2", "柱パネルフープ_2", "梁スターラップ_4"}) {
        EXPECT_THAT(Bars(part), testing::IsEmpty()) << part;
    }
    for (const char* part :
         {"柱フープ個別変換用_1", "柱丸フープ個別変換用_1", "柱パネルフープ個別変換用_1", "梁スターラップ個別変換用_1",
          "梁スターラップ単", "基礎鉄筋_1", "杭フープ_1", "杭鉄筋_1"}) {
        EXPECT_FALSE(Bars(part).empty()) << part;
    }
    // The sets must be equal, so each listed value has to occur on some bar of the sample and no
    // other value may.
    const std::tuple<const char*, const char*, std::set<double>> flags[] = {
        {"柱主筋_2", "Top_Flag", {1, 2, 3, 4}}, {"柱主筋_2", "Btm_Flag", {0, 1, 2, 3}},
        {"柱主筋_2", "TopPlate_Flag", {0, 1}},  {"柱主筋_2", "BtmPlate_Flag", {0, 1}},
        {"梁主筋_3", "Left_Flag", {0, 1, 2}},   {"梁主筋_3", "Right_Flag", {0, 1, 2}},
        {"梁主筋_3", "LeftPlate_Flag", {0, 1}}, {"梁主筋_3", "RightPlate_Flag", {0, 1}},
    };
    for (const auto& [part, flag, expected] : flags) {
        std::set<double> values;
        for (const Element* bar : Bars(part)) {
            values.insert(Number(*bar, flag));
        }
        EXPECT_EQ(values, expected) << flag;
    }
}

TEST_F(StageTest, EachSwitchTakesOutItsOwnPass) {
    using enum Setting;
    for (int type = 1; type <= 6; ++type) {
        // The bar's x is the number of its class, so the lists below name the classes that remain.
        // Their order is checked too: 1 and 4 come first, then 2, then 5 and 6, and 3 last,
        // whatever the order of writing.
        WriteOneBar(static_cast<DetailClass>(type), {}, type);
    }
    // Walls has no influence on bars and shows the full list. Rebar takes out everything, and
    // FoundationPileRebar takes out 5 and 6 together, which Foundations and Piles take out singly.
    const std::pair<Setting, std::vector<double>> cases[] = {
        {Walls, {1, 4, 2, 5, 6, 3}},       {Rebar, {}},
        {ColumnRebar, {2, 5, 6, 3}},       {GirderRebar, {1, 4, 5, 6, 3}},
        {SmallBeamRebar, {1, 4, 2, 5, 6}}, {FoundationPileRebar, {1, 4, 2, 3}},
        {Foundations, {1, 4, 2, 6, 3}},    {Piles, {1, 4, 2, 5, 3}},
    };
    // A switch is on for 1 only.
    for (const auto& [line, types] : cases) {
        for (const double off : {0, 2}) {
            // The model stays as written, but the project has to be new, or the bars of earlier
            // runs would be read as well.
            host.project = standin::MakeTemplateProject();
            settings[line] = off;
            ImportInFull();
            EXPECT_EQ(Xs(), types) << static_cast<int>(line) << " = " << off;
        }
        // Switched on again so that the next case has only its own switch off.
        settings[line] = 1;
    }
}

TEST_F(StageTest, TheRangeIsInclusiveAndABeamBeforeTheFirstLineIsOnIt) {
    using enum Setting;
    settings[RebarRangeFilter] = settings[RebarMinGridX] = settings[RebarMinGridY] = 1;
    settings[RebarMinStory] = settings[RebarMaxStory] = settings[RebarMaxGridY] = 2;
    settings[RebarMaxGridX] = 3;
    // The range is 1 to 3 in X, 1 to 2 in Y and story 2 alone. The first two nodes are its
    // corners. The third lies before the first lines and is kept for the beam only, at x = 12. The
    // other four are each outside in one direction: X, Y, below and above.
    const sample::Node nodes[] = {{1, 1, 2}, {3, 2, 2}, {0, 0, 2}, {4, 1, 2}, {1, 3, 2}, {1, 1, 1}, {1, 1, 3}};
    for (int i = 0; i < std::ssize(nodes); ++i) {
        WriteOneBar(DetailClass::Column, nodes[i], i);
        WriteOneBar(DetailClass::Beam, nodes[i], 10 + i);
    }
    ImportInFull();
    EXPECT_THAT(Xs(), ElementsAre(0, 1, 10, 11, 12));
}

TEST_F(StageTest, AnUnknownStoryIsCountedAndTheOneBelowTheBaseIsKnown) {
    host.project.stories[-1] = {"B1", -3, 3};
    // Story 0 gives the two bars on floor -1. Stories 4 and 70'000 do not exist, and a column and
    // a pile on each make the four failures. 70'000 is also more than 16 bits can hold.
    for (const int story : {0, 4, 70'000}) {
        WriteOneBar(DetailClass::Column, {1, 1, story}, 0);
        WriteOneBar(DetailClass::Pile, {1, 1, story}, 0);
    }
    ImportWithFailures(4);
    ASSERT_EQ(host.project.Elements().size(), 2U);
    for (const Element* bar : host.project.Elements()) {
        EXPECT_EQ(bar->record.floorInd, -1);
    }
}

TEST_F(StageTest, AMemberMayHaveHundredsOfBarsAndHoops) {
    Detail detail = AddColumn({1, 1, 1});
    detail.mainBars.resize(600, detail.mainBars[0]);
    // A pitch of 5 over a run of 3300 makes 660 gaps and so 661 hoops.
    detail.ties[0].pitch = 5;
    Write(detail);
    ImportInFull();
    EXPECT_EQ(Bars("柱主筋_2").size(), 600U);
    EXPECT_EQ(Bars("柱フープ個別変換用_1").size(), 661U);
    ExpectNothingLeftBehind();
}

TEST_F(StageTest, AFailedCallCostsOneBarOrLeavesOneObjectWholeAndIsCounted) {
    Detail detail = AddColumn({1, 1, 1});
    detail.mainBars.resize(2);
    detail.ties[0].pitch = 1100; // four hoops, and four in the panel
    Write(detail);
    struct Case {
        const char* call;
        // The number of the call that fails, counted from 1; 0 makes every such call fail.
        int only;
        int failures;
        std::array<std::size_t, 4> bars; ///< main bars, combined hoops, single hoops, single panel hoops
    };
    // The first four objects are the main bars and the two combined ones.
    const Case cases[] = {
        {"CreateElement", 1, 1, {1, 0, 4, 4}},  {"CreateElement", 3, 1, {2, 0, 0, 4}},
        {"CreateElement", 7, 1, {2, 1, 0, 4}},  {"CHGP", 1, 1, {1, 0, 4, 4}},
        {"SelectElements", 0, 2, {2, 1, 0, 0}}, {"GetSelection", 0, 2, {2, 1, 0, 0}},
        {"GetElement", 1, 1, {2, 1, 0, 4}},     {"GPVL", 1, 1, {2, 1, 0, 4}},
        {"DeleteElements", 1, 1, {2, 1, 0, 4}}, {"GRUP", 0, 0, {2, 0, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call + std::to_string(c.only));
        host.project = standin::MakeTemplateProject();
        FailCalls(c.call, c.only);
        const CommandReport report = Import();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), c.failures);
        EXPECT_THAT(c.bars,
                    ElementsAre(Bars("柱主筋_2").size(), Bars("柱フープ_4").size(), Bars("柱フープ個別変換用_1").size(),
                                Bars("柱パネルフープ個別変換用_1").size()));
        ExpectNothingLeftBehind();
    }

    host.failCall = nullptr;
    host.library.Unload("ZRK標準 柱主筋_2.gsm");
    host.library.Unload("ZRK標準 柱フープ個別変換用_1.gsm");
    // Two main bars cannot be placed without their part, and one combined object cannot be split
    // without the single hoop's part.
    ImportWithFailures(3);
}

// The member's bars are grouped for the split and ungrouped after it, when the combined objects are gone. Bars that
// stay in their group are each counted; the hoops that replaced the combined objects are in no group. Bars that the
// host would not group never were, and lack nothing.
TEST_F(StageTest, BarsThatStayGroupedAreCounted) {
    Detail detail = AddColumn({1, 1, 1});
    detail.mainBars.resize(2);
    Write(detail);
    const struct {
        const char* failing;
        int failures;
        bool grouped;
    } cases[] = {
        {"", 0, false},
        {"UGRP", 2, true},
        {"GRUP", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        host.project = standin::MakeTemplateProject();
        FailCalls(c.failing);
        const CommandReport report = Import();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), c.failures);
        // The count comes first, because a loop over no bars would pass whatever the grouping.
        ASSERT_EQ(Bars("柱主筋_2").size(), 2U);
        for (const Element* bar : Bars("柱主筋_2")) {
            EXPECT_EQ(bar->group != 0, c.grouped);
        }
        EXPECT_THAT(Bars("柱フープ_4"), testing::IsEmpty());
        EXPECT_FALSE(Bars("柱フープ個別変換用_1").empty());
    }
}

} // namespace
