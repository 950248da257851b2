// The steps that the builders of all steel members share. Millimetres.
//
// A builder computes the same in both passes up to the profile, so that the element pass asks for exactly what the
// profile pass has registered.
#pragma once

#include "data/Members.h"
#include "data/Placement.h"
#include "frame/project/MemberSteps.h"
#include "steel/profiles/Shapes.h"

#include <functional>

namespace steel {

/// Makes the story current in the element pass; false when the host refuses. Throws like `RequireStory` in both passes.
bool EnterStory(std::int32_t story, project::BuildPass pass);

/// `SkipMember`, but counting in the element pass only.
bool SkipInPass(project::BuildPass pass);

/// The profile pass registers the profile. The element pass gives what `build` gives for the profile's index, or false
/// when it was not registered.
bool BuildWithProfile(const MemberProfile& profile, project::BuildPass pass,
                      const std::function<bool(std::int32_t)>& build);

// The host takes a beam by its plan and a column by its height: without that there is no element, however long the
// axis may be. Neither accepts an axis that is not finite.
bool IsBeamAxis(const toolkit::Segment3D& axis);
bool IsColumnAxis(const toolkit::Segment3D& axis);

/// A plate is a solid of eight points: four at the member's start and four at its end.
enum class PlateFace { Start, End };
constexpr std::int32_t kCornersPerFace = 4;

/// Solids that follow each other in a member's list.
struct SolidRun {
    std::int32_t first = 1;
    std::int32_t count = 0;
};

// These two throw `data::IndexError` when a solid or a point is missing.
std::vector<toolkit::Point3D> GetFaceCorners(const data::MemberRecord& member, SolidRun plates, PlateFace face);
/// The mean of the corners.
toolkit::Point3D GetFaceCentre(const data::MemberRecord& member, SolidRun plates, PlateFace face);

/// The middle of the face's last edge, which in a beam's top flange is the top of the beam. Nothing when the points are
/// missing.
std::optional<toolkit::Point3D> FindEdgeMiddle(const data::MemberSolidRecord& plate, PlateFace face);

/// By how much each end stops short. A negative gap lengthens the member.
struct EndGaps {
    double start = 0;
    double end = 0;
};

/// Every pin but this one is a pin without a gap.
constexpr std::int32_t kPinWithGap = 1;

EndGaps GetPinGaps(const data::TwoNodePlacement& placement, double gap);

/// Leaves out a gap that would take all the length that is left; the start's is tried first.
EndGaps FitGaps(const EndGaps& gaps, double length);

/// By the gaps that fit.
toolkit::Segment3D Shorten(const toolkit::Segment3D& axis, const EndGaps& gaps);

/// Pinned or rigid, in the words of the properties.
const char* NameEndCondition(std::int32_t pin);

/// A section lies when it is turned by exactly a right angle, and is upright at any other.
Orientation GetOrientation(double axisRotation);

// Some dimensions pass through single precision. Profile names and stored parameters show it, so it stays.
float ToSingle(double value);
double MetresInSingle(double millimetres);

} // namespace steel
