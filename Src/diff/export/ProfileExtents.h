// The measuring of custom profiles, in metres.
#pragma once

#include "platform/host/Extras.h"

#include <span>

namespace diff {

/// A box around some points and the profile's origin.
struct Extents {
    Geometry::Point2 max;
    Geometry::Point2 min;
};

struct ProfileExtents {
    Extents core;
    Extents other; ///< of the hatches that are not the core
};

struct SectionSize {
    double width = 0;
    double height = 0;
};

/// Of all its contours, closing points included.
std::span<const Geometry::Point2> HatchPoints(const host::HatchObject& hatch);

ProfileExtents MeasureProfile(const host::ProfileVectorImage& image);

struct MeasuredSection {
    host::HostStatus status = host::HostError::None; ///< of the segment's read, which the host refused
    SectionSize size;
};

/// The size of the core of a beam or column segment's profile; 0 by 0 when the host gives no drawing of it.
MeasuredSection MeasureSegmentProfile(const host::HostSegment& segment);

} // namespace diff
