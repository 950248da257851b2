/*
 * Measures custom profiles by boxing the points of their hatches, core and other hatches apart. A
 * segment's size comes from its profile image by way of the core's box.
 */
#include "diff/export/ProfileExtents.h"

#include "platform/host/Operations.h"

#include <algorithm>

using namespace host;
using Geometry::Point2;

namespace diff {

std::span<const Point2> HatchPoints(const HatchObject& hatch) {
    // Entry 0 is passed over; an empty list needs offset 0, since subspan must not start past the
    // end.
    return std::span(hatch.coordinates).subspan(hatch.coordinates.empty() ? 0 : 1);
}

ProfileExtents MeasureProfile(const ProfileVectorImage& image) {
    ProfileExtents extents;
    for (const HatchObject& hatch : image.hatches) {
        Extents& box = (hatch.item.flags & ProfileItem::kCoreFlag) != 0 ? extents.core : extents.other;
        for (const Point2 point : HatchPoints(hatch)) {
            // The point wins a tie, which shows in the file as the sign of a zero.
            box.max = {std::max(point.x, box.max.x), std::max(point.y, box.max.y)};
            box.min = {std::min(point.x, box.min.x), std::min(point.y, box.min.y)};
        }
    }
    return extents;
}

MeasuredSection MeasureSegmentProfile(const HostSegment& segment) {
    OwnedExtras extras;
    if (const HostStatus status = HostGetElementExtras(segment.guid, extras); Failed(status)) {
        return {.status = status};
    }
    if (!extras.profileImage) {
        return {};
    }
    // With the origin in the box, a core from x = 0.1 to 0.3 is 0.3 wide, not 0.2.
    const Extents core = MeasureProfile(*extras.profileImage).core;
    return {.size = {core.max.x - core.min.x, core.max.y - core.min.y}};
}

} // namespace diff
