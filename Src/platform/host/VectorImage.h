// The drawing of a custom profile, in metres: x to the right, y upward.
#pragma once

#include "platform/host/Geometry.h"

#include <cstdint>
#include <vector>

namespace host {

struct ProfileItem {
    static constexpr std::uint32_t kCoreFlag = 0x1;

    std::uint32_t flags = 0;
    std::int16_t material = 0;
};

/// One or more closed contours with a fill.
struct HatchObject {
    /// Numbered from 1. Each contour lists its vertices and then one closing slot.
    std::vector<Geometry::Point2> coordinates;
    /// Entry 0 is 0; entry k is the closing slot of contour k.
    std::vector<std::int32_t> contourEnds;
    /// Empty, or per slot the angle of the arc that starts there.
    std::vector<double> arcAngles;
    std::int16_t fill = 0;
    std::int16_t contourPen = 0;
    std::int16_t fillPen = 0;
    std::int16_t backgroundPen = 0;
    ProfileItem item;
};

struct ProfileVectorImage {
    std::vector<HatchObject> hatches;
    std::vector<Geometry::Point2> hotspots;
};

} // namespace host
