/*
 * Turns a beam or column spec into a host element: takes a draft with the host's defaults, fills
 * in story, section and geometry, and creates it on the given layer. Lengths leave here in metres
 * and angles in radians, while the specs hold millimetres and degrees. Heights are measured from
 * the floor of the spec's story, so that story must exist in the data.
 */
#include "frame/project/BeamsAndColumns.h"

#include "data/Frame.h"
#include "frame/project/Stories.h"
#include "toolkit/Elements.h"
#include "toolkit/Numbers.h"

#include <numbers>

using namespace host;
using namespace toolkit;

namespace project {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr std::int16_t kAnchorAtCentre = 4;

/// Also right for a vertical axis, which has no plan vector to measure from.
double ComputeSlope(Point3D axis) {
    return std::atan2(std::abs(axis.z), Length(axis.Plan()));
}

// Has to run before the spec's rotation is added, because it sets the rotation angle outright. A
// column that leans along X, say by a run of (1000, 0, 3000), has a direction of -π/2 and starts
// from a quarter turn.
void SetSlant(HostColumn& column, const std::optional<AxisAngles>& angles) {
    column.isSlanted = angles.has_value();
    column.slantAngle = angles ? angles->slope : 0;
    column.slantDirectionAngle = angles ? angles->direction : 0;
    const bool leansAlongX = angles && std::abs(std::abs(angles->direction) - kQuarterTurn) < kTolerance;
    if (leansAlongX) {
        column.axisRotationAngle = kQuarterTurn;
    }
}

} // namespace

std::optional<API_Guid> CreateHostBeam(const HostBeamSpec& spec) {
    ElementDraft draft(HostElementType::Beam);
    if (!draft.HasDefaults()) {
        return std::nullopt;
    }
    draft.record.floorInd = GetFloorIndex(spec.story);
    auto& beam = draft.record.As<HostBeam>();
    beam.counts = kSingleSegment;
    MakeBeamSegments(draft.extras, kSingleSegment, spec.section);

    beam.begC = Metres(spec.axis.start.Plan());
    beam.endC = Metres(spec.axis.end.Plan());
    beam.level = Metres(GetHeightAboveStory(spec.axis.start.z, spec.story));
    const Point3D run = spec.axis.Vector();
    beam.isSlanted = std::abs(run.z) > kTolerance;
    // The slope has no sign, so the run's Z supplies it: (4000, 0, -4000) gives -π/4.
    beam.slantAngle = beam.isSlanted ? std::copysign(ComputeSlope(run), run.z) : 0;
    return draft.Create(spec.layer, spec.elementId);
}

std::optional<API_Guid> CreateHostColumn(const HostColumnSpec& spec) {
    ElementDraft draft(HostElementType::Column);
    if (!draft.HasDefaults()) {
        return std::nullopt;
    }
    draft.record.floorInd = GetFloorIndex(spec.story);
    auto& column = draft.record.As<HostColumn>();
    column.counts = kSingleSegment;
    MakeColumnSegments(draft.extras, kSingleSegment, spec.section);

    column.origoPos = Metres(spec.origin);
    column.bottomOffset = Metres(GetHeightAboveStory(spec.axis.start.z, spec.story));
    column.height = Metres(spec.axis.Vector().z);
    if (spec.topStory && spec.story <= data::gStoryCount) {
        column.topOffset = Metres(GetHeightAboveStory(spec.axis.end.z, *spec.topStory));
        if (spec.linkToTopStory) {
            // A column on story 2 whose top is measured from story 4 gets 2 here.
            column.relativeTopStory = static_cast<std::int16_t>(*spec.topStory - spec.story);
        }
    }
    SetSlant(column, ComputeAxisAngles(spec.axis));
    column.axisRotationAngle += Radians(spec.rotation);
    column.coreAnchor = kAnchorAtCentre;
    return draft.Create(spec.layer, spec.elementId);
}

std::optional<AxisAngles> ComputeAxisAngles(const Segment3D& axis) {
    const Point3D run = axis.Vector();
    if (run.x == 0 && run.y == 0) {
        return std::nullopt;
    }
    const double fromY = Geometry::GetVectors3DAngle({0, 1, 0}, {run.x, run.y, 0});
    // The sign comes from X: a run of (1, 1, 5) gives -π/4, one of (-1, 1, 5) gives π/4.
    return AxisAngles{ComputeSlope(run), run.x > 0 ? -fromY : fromY};
}

} // namespace project
