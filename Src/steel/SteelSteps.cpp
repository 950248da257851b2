/*
 * Provides the control flow and geometry that the steel builders have in common. The pass decides
 * what a step does: the profile pass registers profiles and leaves the story and the skip count
 * alone, while the element pass looks the profiles up and builds. For the end gaps, GetPinGaps
 * turns pins into lengths, and Shorten moves the ends by what FitGaps lets through.
 */
#include "steel/SteelSteps.h"

#include "frame/project/Stories.h"
#include "steel/profiles/Registry.h"
#include "toolkit/Numbers.h"

#include <numeric>

using namespace data;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

// Points are numbered from 1, so the start face ends at point 4 and the end face at point 8.
std::int32_t GetLastCorner(PlateFace face) {
    return face == PlateFace::Start ? kCornersPerFace : 2 * kCornersPerFace;
}

bool IsFinite(const Segment3D& axis) {
    // A single coordinate that is not finite spoils the length, so one test covers both points.
    return std::isfinite(Length(axis.Vector()));
}

} // namespace

bool EnterStory(std::int32_t story, BuildPass pass) {
    RequireStory(story);
    return pass == BuildPass::Profiles || GoToStory(story);
}

bool SkipInPass(BuildPass pass) {
    return pass == BuildPass::Profiles || SkipMember();
}

bool BuildWithProfile(const MemberProfile& profile, BuildPass pass, const std::function<bool(std::int32_t)>& build) {
    if (pass == BuildPass::Profiles) {
        CreateSteelMemberProfile(profile);
        return true;
    }
    const auto index = FindSteelMemberProfile(profile);
    return index && build(*index);
}

bool IsBeamAxis(const Segment3D& axis) {
    return IsFinite(axis) && Length(axis.Vector().Plan()) >= kTolerance;
}

bool IsColumnAxis(const Segment3D& axis) {
    // The sign counts: an axis that runs downwards is refused, however long it is.
    return IsFinite(axis) && axis.Vector().z >= kTolerance;
}

std::vector<Point3D> GetFaceCorners(const MemberRecord& member, SolidRun plates, PlateFace face) {
    const std::int32_t last = GetLastCorner(face);
    std::vector<Point3D> corners;
    for (std::int32_t solid = plates.first; solid < plates.first + plates.count; ++solid) {
        // For the end face this runs over points 5 to 8.
        for (std::int32_t point = last - kCornersPerFace + 1; point <= last; ++point) {
            corners.push_back(member.solids[solid].points[point]);
        }
    }
    return corners;
}

Point3D GetFaceCentre(const MemberRecord& member, SolidRun plates, PlateFace face) {
    const std::vector<Point3D> corners = GetFaceCorners(member, plates, face);
    // The run must hold at least one solid, since the sum is divided by the number of corners.
    return std::accumulate(corners.begin(), corners.end(), Point3D{}) / static_cast<double>(corners.size());
}

std::optional<Point3D> FindEdgeMiddle(const MemberSolidRecord& plate, PlateFace face) {
    const std::int32_t last = GetLastCorner(face);
    if (!plate.points.Contains(last)) {
        return std::nullopt;
    }
    return Mean(plate.points[last - 1], plate.points[last]);
}

EndGaps GetPinGaps(const TwoNodePlacement& placement, double gap) {
    return {placement.startPin == kPinWithGap ? gap : 0, placement.endPin == kPinWithGap ? gap : 0};
}

EndGaps FitGaps(const EndGaps& gaps, double length) {
    // With a length of 100 and two gaps of 60, the start's leaves 40 and is kept; the end's would
    // leave -20 and becomes 0.
    const double start = length - gaps.start >= kTolerance ? gaps.start : 0;
    const double end = length - start - gaps.end >= kTolerance ? gaps.end : 0;
    return {start, end};
}

Segment3D Shorten(const Segment3D& axis, const EndGaps& gaps) {
    const EndGaps fitting = FitGaps(gaps, Length(axis.Vector()));
    return {OffsetPoint3D(axis.start, axis, fitting.start), OffsetPoint3D(axis.end, axis, -fitting.end)};
}

const char* NameEndCondition(std::int32_t pin) {
    return pin != 0 ? "ピン" : "剛";
}

Orientation GetOrientation(double axisRotation) {
    constexpr double kRightAngle = 90;
    return axisRotation == kRightAngle ? Orientation::Lying : Orientation::Upright;
}

float ToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined in C++, so the value is clamped
    // first. NaN passes through unchanged.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

double MetresInSingle(double millimetres) {
    // The division is done in single precision and only its result is widened. Dividing as double
    // would change the last digits of the stored parameters.
    return ToSingle(millimetres) / 1000.0F;
}

} // namespace steel
