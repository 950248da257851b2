// What holds for every concrete builder.
#include "ConcreteTest.h"
#include "sample/Building.h"

#include <set>

using namespace host;
using namespace sample;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One member of each kind, on story 2 at X2, Y1 or from there to X3.
class ConcreteBuildersTest : public ConcreteTest {
protected:
    ConcreteBuildersTest() {
        const Node node = {2, 1, 2};
        const Node next = {3, 1, 2};
        const Point3 at = frame.Position(node);
        const Foundation foundation = {WriteFoundationSection(model, {.name = "footing"}), node};
        WriteFooting(model, frame, foundation);
        WritePiles(model, frame, {WriteFoundationSection(model, {.name = "pile"}), node, {{0, 0}}});
        for (const UprightSection& section : {UprightSection{UprightKind::Wrap, "wrap"},
                                              {UprightKind::FoundationColumn, "stub"},
                                              {UprightKind::Column, "column"},
                                              {UprightKind::Post, "post"}}) {
            WriteUpright(model, frame, {WriteUprightSection(model, section), node, {at, at + kUp * 3000}});
        }
        WriteRcBeam(model, frame, {WriteBeamSection(model, {.name = "girder"}), node, next});
        WriteRcBeam(model, frame, {WriteBeamSection(model, {.kind = "BBB", .name = "beam"}), node, next});
        const Solid box = WallBox({at, frame.Position(next)}, 180, 3000);
        WriteWall(model, frame, {WriteWallSection(model, {.name = "wall"}), node, next, {box}, {{"4", {box}}}});
        const std::vector<Point3> top = {at, frame.Position(next), at + Point3{0, 2000, 0}};
        WriteSlab(model, frame, {WriteSlabSection(model, {.name = "slab"}), {{node}, {next}, {node}}, {top}});
    }

    static constexpr int kMembers = 10; ///< not counting the window

    CommandReport ImportAnew() {
        host.project = standin::MakeTemplateProject();
        return Import();
    }

    Names Missing() const {
        Names names = Words("footing pile wrap stub column post girder beam wall K4 slab");
        std::erase_if(names, [&](const std::string& name) { return !ElementsNamed(name).empty(); });
        return names;
    }
};

TEST_F(ConcreteBuildersTest, EachKindHasItsLayerAndClassification) {
    ImportInFull();
    Names found;
    for (const Element* element : host.project.Elements()) {
        found.push_back(host.project.LayerOf(*element) + ' ' + element->classification);
        EXPECT_EQ(element->record.floorInd, 1) << element->id;
    }
    EXPECT_THAT(found, ElementsAre("ZRK-基礎 基礎", "ZRK-基礎 杭", "ZRK-根巻 柱", "ZRK-RC柱 柱", "ZRK-RC柱 柱",
                                   "ZRK-RC間柱 柱", "ZRK-RC大梁 梁", "ZRK-RC小梁 梁", "ZRK-壁 壁", "基本 壁",
                                   "ZRK-スラブ スラブ"));
}

TEST_F(ConcreteBuildersTest, EachSwitchLeavesOutItsOwnMembers) {
    const std::map<Setting, std::string> switches = {
        {Setting::Foundations, "footing"}, {Setting::Piles, "pile"},    {Setting::BaseWraps, "wrap"},
        {Setting::Columns, "stub column"}, {Setting::Posts, "post"},    {Setting::Girders, "girder"},
        {Setting::SmallBeams, "beam"},     {Setting::Walls, "wall K4"}, {Setting::WallOpenings, "K4"},
        {Setting::Slabs, "slab"},
    };
    for (const auto& [setting, names] : switches) {
        settings[setting] = 0;
        ExpectCompletedInFull(ImportAnew());
        EXPECT_EQ(Missing(), Words(names));
        settings[setting] = 1;
    }
}

TEST_F(ConcreteBuildersTest, AMemberIsInRangeWhenAnyOfItsNodesIs) {
    for (const Setting setting : {Setting::MinGridX, Setting::MaxGridX, Setting::MaxGridY, Setting::MaxStory}) {
        settings[setting] = 3;
    }
    settings[Setting::RangeFilter] = 1;
    ExpectCompletedInFull(ImportAnew());
    EXPECT_EQ(Missing(), Words("footing pile wrap stub column post"));

    settings[Setting::MaxStory] = 1;
    ExpectCompletedInFull(ImportAnew());
    EXPECT_THAT(host.project.Elements(), IsEmpty());
}

TEST_F(ConcreteBuildersTest, AMemberWithoutAPlacementIsPassedOver) {
    model.Execute("UPDATE Polygon3DArray SET c7 = 9999");
    ImportInFull();
    EXPECT_THAT(host.project.Elements(), IsEmpty());
}

TEST_F(ConcreteBuildersTest, ASectionOrStoryOutsideItsTableIsCountedAndTheLoopGoesOn) {
    for (const char* damage : {"UPDATE Polygon3DArray SET c10 = c10 + 50",
                               "UPDATE Polygon3DArray SET c10 = c10 - 50; UPDATE HorizontalPlane SET Zno = 70"}) {
        model.Execute(damage);
        const CommandReport report = ImportAnew();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), kMembers) << damage;
        EXPECT_THAT(host.project.Elements(), IsEmpty());
    }
}

TEST_F(ConcreteBuildersTest, AMemberWithTooFewPointsIsCounted) {
    model.Execute("UPDATE Polygon3DSolid SET c2 = 1; DELETE FROM Polygon3DPoint WHERE PointID > 1");
    EXPECT_EQ(FailureCount(Import()), kMembers - 1);
    EXPECT_EQ(host.project.Elements().size(), 1U);
    EXPECT_EQ(ElementsNamed("girder").size(), 1U) << "it goes by its axis";
}

TEST_F(ConcreteBuildersTest, NothingIsWrittenToAnElementThatTheHostRefused) {
    FailCalls("CreateElement");
    const CommandReport report = Import();
    EXPECT_FALSE(WasInterrupted(report));
    EXPECT_EQ(FailureCount(report), kMembers);
    EXPECT_THAT(report.refusals, IsEmpty());
}

// Not on another layer: the footing is missing, counted, and the pile, of the same layer, makes it afresh.
TEST_F(ConcreteBuildersTest, AnElementWhoseLayerCannotBeMadeIsCounted) {
    FailCalls("CreateAttribute", 1);
    const CommandReport report = Import();
    EXPECT_FALSE(WasInterrupted(report));
    EXPECT_EQ(FailureCount(report), 1);
    EXPECT_THAT(report.refusals, IsEmpty());
    EXPECT_EQ(Missing(), Words("footing"));
    EXPECT_EQ(ElementsOn("ZRK-基礎").size(), 1U);
}

TEST_F(ConcreteBuildersTest, AnElementThatStandsWithoutAnIfcPropertyOrItsClassificationIsCountedOnce) {
    const struct {
        const char* call;
        int only; ///< of that call in the import; 0 for all of them
        int failures;
        Names unclassified;
    } cases[] = {
        {"SetIfcProperty", 0, 11, {}},
        {"SetIfcProperty", 1, 1, {}},
        {"AddElementClassification", 0, 11, Words("footing pile wrap stub column post girder beam wall K4 slab")},
        {"GetClassificationSystems", 1, 1, {"footing"}},
        // The first look-up of children is that of the root, which holds every item: the next element looks again.
        {"GetClassificationItemChildren", 1, 1, {"footing"}},
        // The second is that of an item without children: what the footing needs was found all the same.
        {"GetClassificationItemChildren", 2, 0, {}},
        // The slab's IFC type: the attributes must be readable, but a sloped slab is a roof, which may not take a
        // slab's type.
        {"GetIfcAttributes", 0, 1, {}},
        {"SetIfcAttribute", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.call << ' ' << c.only);
        FailCalls(c.call, c.only);
        const CommandReport report = ImportAnew();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), c.failures);
        EXPECT_THAT(Missing(), IsEmpty());
        Names unclassified;
        for (const Element* element : host.project.Elements()) {
            if (element->classification.empty()) {
                unclassified.push_back(element->id);
            }
        }
        EXPECT_EQ(unclassified, c.unclassified);
    }
}

// The host never lists the children of one item: the look-up is walked again only a few times in the command, not
// once for each element, and what it found serves the rest.
TEST_F(ConcreteBuildersTest, AClassificationBranchThatTheHostNeverListsCostsABoundedNumberOfLookUps) {
    host.project = standin::MakeTemplateProject();
    host.project.classificationItems = {{"建築要素"}, {"躯体", 1, 1},   {"柱", 1, 2},   {"梁", 1, 2},
                                        {"壁", 1, 1}, {"スラブ", 1, 1}, {"基礎", 1, 1}, {"杭", 1, 1}};
    // A walk goes parent before children, so its second look-up of children is that of the frame.
    int lookUps = 0;
    int childrenInWalk = 0;
    host.failCall = [&](std::string_view call, std::int64_t) {
        childrenInWalk = call == "GetClassificationSystems" ? 0 : childrenInWalk;
        const bool children = call == "GetClassificationItemChildren";
        childrenInWalk += children ? 1 : 0;
        lookUps += children || call == "GetClassificationRootItems" || call == "GetClassificationSystems" ? 1 : 0;
        return children && childrenInWalk == 2;
    };
    const CommandReport report = Import();

    // A whole walk: the systems, the root items of the one system, the children of each of the 8 items.
    const int walk = 1 + 1 + 8;
    EXPECT_LE(lookUps, 3 * walk);
    EXPECT_FALSE(WasInterrupted(report));
    EXPECT_EQ(FailureCount(report), 6);
    EXPECT_THAT(Missing(), IsEmpty());
    Names classified;
    for (const Element* element : host.project.Elements()) {
        classified.push_back(element->id + ' ' + element->classification);
    }
    EXPECT_THAT(classified, ElementsAre("footing 基礎", "pile 杭", "wrap ", "stub ", "column ", "post ", "girder ",
                                        "beam ", "wall 壁", "K4 壁", "slab スラブ"));
}

// The project's own definitions may not take the values, whose types and whose availability to each kind of element
// are the project's choice: an element whose list the host refuses is complete. One whose value was left out because
// the definitions could not be listed is not.
TEST_F(ConcreteBuildersTest, AnElementIsCountedOnlyWhenTheDefinitionsOfItsUserPropertiesCannotBeListed) {
    ImportInFull();
    const auto described = std::ranges::count_if(host.project.Elements(),
                                                 [](const Element* element) { return !element->properties.empty(); });
    ASSERT_GT(described, 1);

    FailCalls("SetElementProperties");
    const CommandReport report = ImportAnew();
    EXPECT_TRUE(report.CompletedInFull()) << ClosingMessage(report);
    EXPECT_THAT(Missing(), IsEmpty());

    FailCalls("GetPropertyDefinitions", 1);
    EXPECT_EQ(FailureCount(ImportAnew()), 1);
}

// The opening's settings are its part's own, which a part of another make may not have: it is placed without them.
// A part that has them and refuses one leaves the opening without it, which is counted.
TEST_F(ConcreteBuildersTest, AnOpeningWhosePartRefusesASettingIsCounted) {
    ImportInFull();
    const std::string part = PartOf(host, ElementNamed("K4"));
    const Names openingSettings = Words("gs_retain_nominal_sizes gs_stack_left gs_stack_right");
    for (const auto& [make, failures] : {std::pair{PartMake::Without, 0}, {PartMake::Refusing, 1}}) {
        SCOPED_TRACE(make == PartMake::Without ? "without" : "refusing");
        host.library = standin::Library::Load();
        RemakePart(host.library, part, openingSettings, make);
        const CommandReport report = ImportAnew();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), failures);
        EXPECT_THAT(Missing(), IsEmpty());
    }

    host.library = standin::Library::Load();
    host.failCall = [&](std::string_view call, std::int64_t) {
        return call == "CHGP" && !ElementsNamed("wall").empty() && ElementsNamed("K4").empty();
    };
    EXPECT_EQ(FailureCount(ImportAnew()), 1);
}

TEST_F(ConcreteBuildersTest, ALibraryPartThatCannotBePreparedStopsTheImport) {
    for (const char* call : {"FindLibraryPart", "GetElementDefaults", "OPAR", "CHGP", "GPAR"}) {
        FailCalls(call);
        EXPECT_TRUE(WasInterrupted(ImportAnew())) << call;
        EXPECT_THAT(host.project.Elements(), IsEmpty()) << call;
    }
}

TEST_F(ConcreteBuildersTest, AWallIsNotBuiltOnAnotherStoryWhenItsOwnCannotBeReached) {
    bool atWall = false;
    host.failCall = [&](std::string_view call, std::int64_t) {
        atWall = atWall || !ElementsNamed("beam").empty();
        return atWall && call == "CSTO";
    };
    EXPECT_TRUE(WasInterrupted(Import()));
    EXPECT_EQ(Missing(), Words("wall K4 slab"));
}

TEST_F(ConcreteBuildersTest, TheStoryBelowTheBaseIsIndexMinusOne) {
    host.project.stories.insert({-1, {"B1", -3, 3}});
    model.Execute("UPDATE HorizontalPlane SET Zno = 4 WHERE Zno = 2");
    ImportInFull();
    for (const Element* element : host.project.Elements()) {
        EXPECT_EQ(element->record.floorInd, -1) << element->id;
    }
    EXPECT_THAT(Missing(), IsEmpty());
}

using ConcreteSampleTest = SystemTest;

TEST_F(ConcreteSampleTest, TheSampleBuildingUsesEveryConcretePartAndElementType) {
    model = MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 3});
    ImportInFull();
    std::set<std::string> parts;
    for (const Element* element : host.project.Elements()) {
        parts.insert(element->part != nullptr ? element->part->Name() : "");
    }
    for (const char* part : {"RC梁_2", "RC梁_2_DH", "RC柱 斜め傾斜_2", "BOX基礎_2", "布基礎", "三角基礎_2", "基礎31_2",
                             "基礎32_2", "基礎33_2", "基礎41X_2", "基礎41Y_2", "六角基礎X_2", "六角基礎Y_2", "杭_3"}) {
        EXPECT_THAT(parts, testing::Contains(std::string("ZRK標準 ") + part + ".gsm"));
    }
    using enum HostElementType;
    for (const HostElementType type : {Wall, Column, Beam, Window, Door, Slab, Roof}) {
        EXPECT_FALSE(ElementsOfType(type).empty()) << static_cast<int>(type);
    }
}

} // namespace
