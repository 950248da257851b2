/*
 * Holds the small steps that member builders share: geometry tests, story changes, failure counts
 * and the writing of properties. One flag records whether the running member has lost an element;
 * StartMember clears it, CountLostElement sets it and HasLostAnElement reads it once the builder
 * has returned.
 */
#include "frame/project/MemberSteps.h"

#include "data/Frame.h"
#include "frame/context/Tally.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"
#include "toolkit/Elements.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace toolkit;

namespace project {

bool HasLength(const Segment3D& axis) {
    return ComputeDistance3D(axis.start, axis.end) >= kTolerance;
}

bool RunsAlongY(const Segment3D& axis) {
    // Taking the remainder makes the sense of the axis irrelevant: 270 becomes 90, which is along
    // Y.
    const double angle = std::fmod(ComputeDirectionAngle(axis.start.Plan(), axis.end.Plan()), 180);
    return angle > 45 && angle < 135;
}

bool IsAnyInConversionRange(const Table<PlacementVertexRecord>& vertices) {
    return std::ranges::any_of(vertices,
                               [](const PlacementVertexRecord& vertex) { return IsInConversionRange(vertex.node); });
}

bool GoToMemberStory(std::int32_t story) {
    // Checked first, so that a bad number throws and costs one member, where a refusal by the host
    // would end the pass.
    RequireStory(story);
    return GoToStory(story);
}

namespace {

bool gElementLost = false;

} // namespace

void CountLostElement() {
    CountFailure();
    gElementLost = true;
}

bool SkipMember() {
    CountLostElement();
    return true;
}

bool StopAt(const API_Guid& element) {
    ForgetIncomplete({&element, 1});
    return false;
}

bool HasLostAnElement() {
    return gElementLost;
}

void StartMember() {
    gElementLost = false;
}

bool SkipOrStop(const PlacedObject& failed) {
    // NotPrepared short-circuits to false without counting, as the caller counts a member that
    // stopped.
    return failed.outcome != PlacedObject::Outcome::NotPrepared && SkipMember();
}

GridLineNames GetGridLineNames(const GridNode& start, const GridNode& end) {
    return {gGridNamesX[start.gridX], gGridNamesY[start.gridY], gGridNamesX[end.gridX], gGridNamesY[end.gridY]};
}

GridLineNames GetGridLineNames(const GridNode& node) {
    return {gGridNamesX[node.gridX], gGridNamesY[node.gridY]};
}

void WriteStructureKind(const API_Guid& element, const StructureKind& kind) {
    PropertyList properties;
    SetStructureKindProperties(properties, kind);
    WriteProperties(element, properties);
    WriteStructureKindIfcProperties(element, kind);
}

std::string GetConcreteStrength(std::string_view concreteName) {
    // A name such as Fc24 (N) gives Fc24.
    return TrimField(Split(concreteName, '(').front());
}

} // namespace project
