/*
 * Builds a concrete girder: it loads placement and section, assigns the section's end values,
 * finds the free edges and hands the result to BuildBeamElement. The placement's end codes count
 * twice, once for the end values and once in ApplyEndCode.
 */
#include "concrete/BeamElement.h"
#include "concrete/Builders.h"
#include "data/BufferScope.h"
#include "frame/project/MemberSteps.h"

using namespace context;
using namespace data;
using namespace project;

namespace concrete {
namespace {

/// An end code overrules what the neighbours say.
FreeEdges ApplyEndCode(const FreeEdges& detected, std::string_view code) {
    // "O" frees both edges and "I" neither; any other code keeps what was detected.
    const bool outer = code == "O";
    return outer || code == "I" ? FreeEdges{outer, outer} : detected;
}

/// The data and the library part count eccentricities to opposite sides of a girder that runs along Y or towards +Y.
double GetEccentricitySign(const GirderPlacementRecord& placement) {
    // From gridY 2 to 5 the sign is -1, so an eccentricity of 200 becomes -200; with equal gridY
    // and different gridX it stays 200.
    return placement.start.gridX == placement.end.gridX || placement.start.gridY < placement.end.gridY ? -1 : 1;
}

} // namespace

bool BuildRcGirder(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentGirderPlacement);
    // Not const, because ResolveRcGirderEndSections rearranges the bar grades in this buffer. That
    // must happen before BuildBeamElement takes them.
    GirderPlacementRecord& placement = gCurrentGirderPlacement;
    if (!HasLength(member.axis) || !SelectGirderPlacement(member.placementId)) {
        return true;
    }
    auto section = GetBeamSection(BeamClass::Girder, member);
    if (!section || !IsInConversionRange(placement.start, placement.end)) {
        return true;
    }
    if (!GoToMemberStory(placement.start.story)) {
        return false;
    }

    ResolveRcGirderEndSections(BeamClass::Girder, member, {placement.startCode, placement.endCode}, *section,
                               placement.rebarGrades);
    const BeamEnds detected = DetectContinuousBeamEnds(BeamClass::Girder, member);
    return BuildBeamElement({
        .beamClass = BeamClass::Girder,
        .member = member,
        .placement = placement,
        .section = *section,
        .axis = member.axis,
        .ends = {ApplyEndCode(detected.start, placement.startCode), ApplyEndCode(detected.end, placement.endCode)},
        .kaburi = placement.kaburi,
        .cantilever = placement.cantilever,
        .eccentricityLeft = GetEccentricitySign(placement) * placement.eccentricityLeft,
        .eccentricityRight = GetEccentricitySign(placement) * placement.eccentricityRight,
    });
}

} // namespace concrete
