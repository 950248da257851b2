/*
 * Builds a small concrete beam by gathering its placement, section, axis, free ends and covers for
 * BuildBeamElement. BuildRcBeam passes over members that lack length, placement or section or lie
 * out of range before it changes the story. The axis is fitted to the solids, and the covers come
 * from the building standards, not from the placement.
 */
#include "concrete/BeamElement.h"
#include "concrete/Builders.h"
#include "data/BufferScope.h"
#include "data/Standards.h"
#include "frame/project/MemberSteps.h"

using namespace context;
using namespace data;
using namespace project;
using namespace toolkit;

namespace concrete {
namespace {

/// A small beam's axis may reach into its supports. Its solids do not, so it ends at the middle of their nearest top
/// edges.
Segment3D RefineAxis(const MemberRecord& member) {
    const auto nearer = [](Point3D target, Point3D best, Point3D candidate) {
        // On equal distance the earlier solid's point stays.
        return ComputeDistance3D(target, candidate) < ComputeDistance3D(target, best) ? candidate : best;
    };
    std::optional<Segment3D> best;
    for (std::int32_t solid = 1; solid <= member.solidCount; ++solid) {
        const auto& p = member.solids[solid].points;
        const Segment3D top = {Mean(p[3], p[4]), Mean(p[7], p[8])};
        // The first solid starts off both ends. After that each end is chosen by itself, so the
        // two may come from different solids; without solids the member's axis is kept.
        const Segment3D soFar = best.value_or(top);
        best = {nearer(member.axis.start, soFar.start, top.start), nearer(member.axis.end, soFar.end, top.end)};
    }
    return best.value_or(member.axis);
}

// Without a section table the ordinary beam covers apply. The result refers into
// gBuildingStandards and is no copy.
const Faces& GetCovers(const MemberRecord& member) {
    const auto table = FindBeamSectionKind(member.sectionTable);
    const StirrupCovers& covers =
        table && table->foundation ? gBuildingStandards.foundationBeamKaburi : gBuildingStandards.beamKaburi;
    return RunsAlongY(member.axis) ? covers.alongY : covers.alongX;
}

} // namespace

bool BuildRcBeam(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentBeamPlacement);
    const BeamPlacementRecord& placement = gCurrentBeamPlacement;
    if (!HasLength(member.axis) || !SelectBeamPlacement(member.placementId)) {
        return true;
    }
    const auto section = GetBeamSection(BeamClass::SmallBeam, member);
    if (!section || !IsInConversionRange(placement.start, placement.end)) {
        return true;
    }
    if (!GoToMemberStory(placement.start.story)) {
        return false;
    }
    return BuildBeamElement({
        .beamClass = BeamClass::SmallBeam,
        .member = member,
        .placement = placement,
        .section = *section,
        .axis = RefineAxis(member),
        .ends = DetectContinuousBeamEnds(BeamClass::SmallBeam, member),
        .kaburi = GetCovers(member),
    });
}

} // namespace concrete
