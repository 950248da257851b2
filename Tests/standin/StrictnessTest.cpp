// The stand-in host is the witness in every other test, so these check that it does object.
#include "support/HostedTest.h"
#include "toolkit/Elements.h"
#include "toolkit/Parameters.h"

#include <cmath>

using namespace host;
using namespace toolkit;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using StrictnessTest = support::HostedTest;

TEST_F(StrictnessTest, RefusesAnElementThatNamesWhatIsNotThere) {
    // Each case spoils one thing in a draft that is otherwise fit to create, and its text must
    // appear in the one refusal. Clearing segmentCuts, for instance, leaves a segment without its
    // cuts, which is refused for the counts.
    const std::pair<const char*, std::function<void(ElementDraft&)>> cases[] = {
        {"unknown story", [](ElementDraft& beam) { beam.record.floorInd = 2; }},
        {"unknown layer", [](ElementDraft& beam) { beam.record.layer = 9; }},
        {"unknown profile", [](ElementDraft& beam) { beam.extras.beamSegments[0].structure = HostStructure::Profile; }},
        {"level is not finite", [](ElementDraft& beam) { beam.record.As<HostBeam>().level = std::nan(""); }},
        {"width is not finite", [](ElementDraft& beam) { beam.extras.beamSegments[0].width = HUGE_VAL; }},
        {"counts", [](ElementDraft& beam) { beam.extras.segmentCuts.clear(); }},
    };
    for (const auto& spoilt : cases) {
        const auto report = RunCommand([&] {
            ElementDraft beam(HostElementType::Beam);
            spoilt.second(beam);
            EXPECT_FALSE(beam.Create({}, {}));
        });
        EXPECT_THAT(report.refusals, ElementsAre(HasSubstr(spoilt.first)));
    }
    // Run through the host directly, even an unspoilt draft is refused for want of an undo scope,
    // so the fixture's RunCommand above must supply one.
    EXPECT_THAT(host.RunCommand([] { ElementDraft(HostElementType::Beam).Create({}, {}); }).refusals,
                ElementsAre(HasSubstr("outside an undoable command")));
}

TEST_F(StrictnessTest, WatchesParameterSessionsAndLentMemory) {
    const auto report = host.RunCommand([] {
        const HostParameterOwner owner{.libraryPart = FindLibraryPart("標準通り芯マーカー.gsm").value().index};
        HostUtilityCall(HostSelector::OPAR, &owner);
        // Opening again without closing is the first refusal. The earlier session stays open, so
        // the next two calls get as far as the parameter checks.
        HostUtilityCall(HostSelector::OPAR, &owner);
        ChangeLibPartNumberParameter("Nonesuch", 1);
        // The letter case is ignored here, so ac_length is found and then refused for its type,
        // not as unknown.
        ChangeLibPartTextParameter("ac_length", "text");
        // Neither this list nor the session is given back, which makes the two leaks.
        HostParameterList forgotten;
        HostUtilityCall(HostSelector::GPAR, &forgotten);
    });
    EXPECT_THAT(report.refusals,
                ElementsAre(HasSubstr("open already"), HasSubstr("unknown"), HasSubstr("another type")));
    EXPECT_THAT(report.leaks, ElementsAre(HasSubstr("not released"), HasSubstr("left open")));
}

TEST_F(StrictnessTest, AChangeTakesOnlyMarkedFieldsAndUndoRestoresThem) {
    HostElementRecord record;
    RunCommand([&] { record.guid = ElementDraft(HostElementType::Column).Create({}, "C").value(); });
    RunCommand([&] {
        HostGetElement(record);
        record.As<HostColumn>().height = 5;
        record.As<HostColumn>().bottomOffset = 1;
        HostChangeElement(record, {HostField::Height}, nullptr);
        const HostColumn& changed = host.project.Find(record.guid)->record.As<HostColumn>();
        EXPECT_EQ(changed.height, 5);
        EXPECT_EQ(changed.bottomOffset, 0);
        // Naming one element twice is refused and deletes nothing, as the single deletion after it
        // still succeeds.
        EXPECT_TRUE(Failed(HostDeleteElements(std::array{record.guid, record.guid})));
        EXPECT_FALSE(Failed(HostDeleteElements({&record.guid, 1})));
    });
    // One undo takes back the change and the deletion together, since they share a command: the
    // height returns to 3, not 5.
    host.project.Undo();
    ASSERT_NE(host.project.Find(record.guid), nullptr);
    EXPECT_EQ(host.project.Find(record.guid)->record.As<HostColumn>().height, 3);
}

} // namespace
