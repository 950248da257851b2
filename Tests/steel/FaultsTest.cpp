// Damaged data, a host that refuses, and profiles across imports.
#include "sample/Building.h"
#include "steel/SteelTest.h"

using namespace sample;
using namespace support;
using host::HostAttributeType;
using host::HostElementType;

namespace {

// The tests write steel members into the model, damage some of them or make the host refuse a
// call, then import and check how many failures were counted, whether the import was interrupted
// and which elements stand. Damage goes in as a Change, which SteelTest applies to the placed
// member before writing it. The closures in `kinds` are bound to the fixture, and AddEveryKind
// runs them in their order, the brace last. Some tests replace only `host.project`, which keeps
// the model and imports the same members again.
class SteelFaultsTest : public SteelTest {
protected:
    /// One member of each kind that becomes a host element.
    std::vector<std::function<void(const Change&)>> kinds = {
        [this](const Change& change) { AddBeam({}, {}, change); },
        [this](const Change& change) { AddBeam({.kind = "BBB"}, {}, change); },
        [this](const Change& change) { AddColumn({}, {}, change); },
        [this](const Change& change) { AddColumn({.isPost = true}, {}, change); },
        [this](const Change& change) { AddBrace({}, {}, change); },
    };

    // An empty Change leaves the members whole. One call adds five members, which is where the 5
    // and the 10 in the expectations come from.
    void AddEveryKind(const Change& change = {}) {
        for (const auto& add : kinds) {
            add(change);
        }
    }

    // Runs the import itself, so all members have to be written before the call. `built` is
    // compared with everything in the project, not with what this import added, so the project
    // must hold no elements beforehand.
    void ExpectOutcome(std::size_t built, int failed) {
        const CommandReport report = Import();
        EXPECT_FALSE(WasInterrupted(report));
        EXPECT_EQ(FailureCount(report), failed);
        EXPECT_EQ(host.project.Elements().size(), built);
    }
};

// Keeps the number of solids and points and removes only the distances between them; the cases
// that call resize damage the counts instead.
void PutEveryPointAt(Member& member, Point3 place) {
    for (Solid& solid : member.solids) {
        std::ranges::fill(solid.points, place);
    }
}

TEST_F(SteelFaultsTest, ADamagedMemberIsCountedOnceAndTheNextIsBuilt) {
    const struct {
        const char* what;
        Change damage;
        int failed; ///< of the five
    } cases[] = {
        {"section outside its table", [](Member& member) { member.sectionIndex = 77; }, 5},
        {"no length in the plates", [](Member& member) { PutEveryPointAt(member, {}); }, 5},
        {"one plate", [](Member& member) { member.solids.resize(1); }, 3},
        {"a short plate", [](Member& member) { member.solids[1].points.resize(7); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartAfresh();
        // The damaged members go in first, so the five whole ones after them show that a failure
        // does not stop the import. With one plate each, three of the damaged fail and two are
        // still built: 10 - 3 = 7 elements.
        AddEveryKind(c.damage);
        AddEveryKind();
        ExpectOutcome(10 - c.failed, c.failed);
    }
}

TEST_F(SteelFaultsTest, NothingInfiniteReachesTheHost) {
    // 1e308 fits a double, but the sum of two such values is infinite. The 1e300 of the column
    // below is finite as a double and overflows a float. Six members go in, five count as
    // failures, and no call may be refused.
    AddEveryKind([](Member& member) { PutEveryPointAt(member, {1e308, 1e308, 1e308}); });
    AddColumn({.top = {"H", {"H", 400, 200, 8, 13}}, .more = {{63, 1e300}}}); // beyond single precision
    const CommandReport report = Import();
    EXPECT_THAT(report.refusals, testing::IsEmpty());
    EXPECT_EQ(FailureCount(report), 5);
}

// Thirteen members go in, 5 + 5 + 3, and neither an element nor a failure may come out.
TEST_F(SteelFaultsTest, WhatTheFiltersPassOverIsNoFailure) {
    AddEveryKind([](Member& member) { member.end = member.start; });
    AddEveryKind([](Member& member) { member.placementId = 9999; });
    AddBeam({.kind = "FGG"});
    AddBeam({.centre = {"H", 400, 0, 8, 13}});
    // Index 0 is passed over in silence, unlike index 77 in the damage test, which counts as a
    // failure.
    AddBeam({.kind = "BBB"}, {}, [](Member& member) { member.sectionIndex = 0; });
    ExpectOutcome(0, 0);
}

TEST_F(SteelFaultsTest, ABeamThatLacksPointsFallsBackOnWhatItHas) {
    const Haunch haunch = {{"BH", 600, 200, 9, 16}, 900};
    // The two ends are expected from different sources: the start stays at 0 despite the 50 set
    // here, while the end follows the member's own 5000.
    AddBeam({.kind = "BBB", .name = "small"}, {}, [](Member& member) {
        member.solids[1].points.resize(4);
        member.start.x = 50;
        member.end.x = 5000;
    });
    // Both ends have the same haunch and joint distance, so the difference in the results, 0 on
    // the left and 500 on the right, comes from the shortened solid alone.
    AddBeam({.name = "girder", .type = "3", .start = haunch, .end = haunch}, {.jointDistance = 500},
            [](Member& member) { member.solids[4].points.resize(6); });
    ImportInFull();
    ExpectAxis("small", {0, 0, 4000}, {5000, 0, 4000});
    EXPECT_EQ(Ifc(ElementNamed("girder"), "Joint_Length_L2"), standin::Value(0.0));
    EXPECT_EQ(Ifc(ElementNamed("girder"), "Joint_Length_R2"), standin::Value(500.0));
}

TEST_F(SteelFaultsTest, AGapThatDoesNotFitIsLeftOutAndNotDescribed) {
    // The beams are 6000 long. A gap of 4000 at the start leaves 2000, too little for another at
    // the end, so only the start gets one. With the end inset by 3000 neither fits. The post is
    // 4000 long, so a gap equal to the whole length is left out too.
    settings[Setting::SteelEndGap] = 4000;
    model.Insert("BLDSTD", {{0, "Kutai.PinAki"}, {1, "10"}});
    // The project has to hold both definitions before the import; the values expected under them
    // equal LAki and RAki.
    host.project.propertyDefinitions.emplace_back("ZRK_始端_ピンアキ");
    host.project.propertyDefinitions.emplace_back("ZRK_終端_ピンアキ");
    AddBeam({.name = "one fits"}, {.pins = {1, 1}});
    AddBeam({.name = "none fits"}, {.endInset = 3000, .pins = {1, 1}});
    AddBeam({.kind = "BBB", .name = "small"}, {.pins = {1, 1}});
    AddBeam({.name = "object", .type = "3"}, {.pins = {1, 1}});
    AddColumn({.name = "post", .isPost = true}, {.pins = {1, 1}});
    ImportInFull();
    ExpectAxis("one fits", {4000, 0, 4000}, {6000, 0, 4000});
    ExpectAxis("none fits", {0, 0, 4000}, {3000, 0, 4000});
    // The small beam's plates stop short by the standard gap already; it is described by the whole gap.
    ExpectAxis("small", {3990, 0, 4000}, {6000, 0, 4000});
    ExpectNumbers("object", {{"LAki", 4}, {"RAki", 0}});
    ExpectAxis("post", {0, 0, 0}, {0, 0, 4000});

    const struct {
        const char* id;
        double start; ///< metres
        double end;
    } described[] = {{"one fits", 4, 0}, {"none fits", 0, 0}, {"small", 4, 0}};
    for (const auto& d : described) {
        SCOPED_TRACE(d.id);
        const Element& beam = ElementNamed(d.id);
        EXPECT_EQ(Ifc(beam, "LAki"), standin::Value(d.start));
        EXPECT_EQ(Ifc(beam, "RAki"), standin::Value(d.end));
        EXPECT_EQ(beam.properties.at("ZRK_始端_ピンアキ"), standin::Value(d.start));
        EXPECT_EQ(beam.properties.at("ZRK_終端_ピンアキ"), standin::Value(d.end));
    }
}

TEST_F(SteelFaultsTest, AnElementThatTheHostRefusesIsCountedAndLeftAlone) {
    AddEveryKind();
    AddColumn({.base = ColumnSteel{"C", {"H", 400, 200, 8, 13}, {"H", 400, 200, 8, 13}}});
    AddBeam({.type = "3"});
    AddBeam({.kind = "BBB", .type = "3"});
    AddColumn({.isPost = true, .top = {"LX"}});
    int writes = 0;
    // Counts property writes as well as refusing creation, so that zero writes proves nothing is
    // set on an element that was never made.
    host.failCall = [&](std::string_view call, std::int64_t) {
        writes += call == "SetIfcProperty" ? 1 : 0;
        return call == "CreateElement";
    };
    ExpectOutcome(0, 9);
    EXPECT_EQ(writes, 0);
}

TEST_F(SteelFaultsTest, AnElementThatStandsWithoutAnIfcPropertyOrItsClassificationIsCountedOnce) {
    AddEveryKind(); // the brace last
    const struct {
        const char* call;
        bool interrupted;
    } cases[] = {
        // The brace, refused the first of the properties that say which brace it is, stops the import.
        {"SetIfcProperty", true},
        {"AddElementClassification", false},
    };
    for (const auto& [call, interrupted] : cases) {
        // Only the project is new; both cases import the same five members. The brace interrupts
        // the first case, yet five elements stand, because nothing is left to import after it.
        host.project = standin::MakeTemplateProject();
        FailCalls(call);
        const CommandReport report = Import();
        EXPECT_EQ(WasInterrupted(report), interrupted) << call;
        EXPECT_EQ(FailureCount(report), 5) << call;
        EXPECT_EQ(host.project.Elements().size(), 5U) << call;
    }
}

// The first import makes the profile, the second meets a project in which it cannot be made. If an
// index from the first were used again, an element could be built, which the empty project rules
// out.
TEST_F(SteelFaultsTest, AMissingProfileStopsTheImportEvenIfAnEarlierOneHadIt) {
    for (const auto& add : kinds) {
        StartAfresh();
        add({});
        // Lifts the refusal set in the previous pass, since this import has to create its profile.
        host.failCall = nullptr;
        ImportInFull();

        host.project = standin::MakeTemplateProject();
        FailCalls("CreateAttributeWithDetails");
        const CommandReport report = Import();
        EXPECT_TRUE(WasInterrupted(report));
        EXPECT_THAT(report.refusals, testing::IsEmpty());
        EXPECT_THAT(host.project.Elements(), testing::IsEmpty());
    }
}

// The beam written before the brace stands, and the column written after it is not built.
TEST_F(SteelFaultsTest, AnUnknownBraceTypeStopsTheImport) {
    AddBeam({});
    AddBrace({.type = "X"});
    AddColumn({});
    EXPECT_TRUE(WasInterrupted(Import()));
    EXPECT_EQ(host.project.Elements().size(), 1);
}

// The width of 0 does not exclude a pipe, as it does the H section in the filter test. Its name
// needs only the 300 and the wall of 10.
TEST_F(SteelFaultsTest, OnePipeServesAGirderAndASmallBeam) {
    AddBeam({.name = "girder", .centre = {"P", 300, 0, 10}});
    AddBeam({.kind = "BBB", .name = "small", .centre = {"P", 300, 0, 10}});
    ImportInFull();
    EXPECT_EQ(ProfileOf("girder"), "ZRK鉄骨梁-鋼管300*10.0");
    EXPECT_EQ(ProfileOf("small"), "ZRK鉄骨梁-鋼管300*10.0");
    EXPECT_EQ(Ifc(ElementNamed("girder"), "B"), standin::Value(0.0));
    EXPECT_EQ(Ifc(ElementNamed("girder"), "tf"), standin::Value(0.0));
}

TEST_F(SteelFaultsTest, ASecondImportIntoAnotherProjectGetsThatProjectsProfiles) {
    AddBeam({.name = "girder"});
    AddBrace({.name = "brace"});
    ImportInFull();

    StartAfresh();
    // This extra profile and the reversed order of the members give the profiles other indexes
    // than in the first project, so a remembered index would show up as a wrong name.
    host.project.AddAttribute(HostAttributeType::Profile, {"the user's own"});
    AddBrace({.name = "brace"});
    AddBeam({.name = "girder"});
    ImportInFull();
    EXPECT_EQ(ProfileOf("girder"), "ZRK鉄骨梁-H形鋼400*200* 8.0*13.0");
    EXPECT_EQ(ProfileOf("brace"), "ZRK鉄骨ブレース-H形鋼200*150* 6.0* 9.0*  8");
}

// Whole sets are compared for each layer, so a missing element type fails as surely as an
// unexpected one.
TEST_F(SteelFaultsTest, TheSmallestSampleHasEveryKindAndRoute) {
    model = MakeSampleBuilding({1, 1, 1});
    ImportInFull();
    const std::map<std::string, std::set<HostElementType>> expected = {
        {"ZRK-S大梁", {HostElementType::Beam, HostElementType::Object}},
        {"ZRK-S小梁", {HostElementType::Beam, HostElementType::Object}},
        {"ZRK-S柱", {HostElementType::Column}},
        {"ZRK-S間柱", {HostElementType::Column, HostElementType::Object}},
        {"ZRK-ブレース", {HostElementType::Beam}},
    };
    for (const auto& [layer, types] : expected) {
        std::set<HostElementType> found;
        for (const Element* element : ElementsOn(layer)) {
            found.insert(element->record.type);
        }
        EXPECT_EQ(found, types) << layer;
    }
}

} // namespace
