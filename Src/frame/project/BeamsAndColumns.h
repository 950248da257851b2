// The host beam and the host column, as concrete and steel members both use them. Millimetres in the model's frame.
#pragma once

#include "toolkit/Geometry.h"
#include "toolkit/Segments.h"

#include <optional>
#include <string_view>

namespace project {

struct HostBeamSpec {
    std::string_view layer;
    std::string_view elementId;
    std::int32_t story = 0;
    toolkit::Segment3D axis; ///< along the middle of the top face
    toolkit::CrossSection section;
};

/// Nothing when the host does not create it. Throws like `RequireStory`.
std::optional<host::API_Guid> CreateHostBeam(const HostBeamSpec& spec);

struct HostColumnSpec {
    std::string_view layer;
    std::string_view elementId;
    std::int32_t story = 0;
    toolkit::Point2D origin;
    toolkit::Segment3D axis; ///< from the bottom up; gives the column its heights and its slant
    double rotation = 0;     ///< degrees, about the axis
    toolkit::CrossSection section;
    /// The story from whose floor the top is measured. A column on the top level or below the base has none.
    std::optional<std::int32_t> topStory;
    bool linkToTopStory = true;
};

/// Nothing when the host does not create it. Throws like `RequireStory`.
std::optional<host::API_Guid> CreateHostColumn(const HostColumnSpec& spec);

/// Radians.
struct AxisAngles {
    double slope = 0;     ///< from the horizontal, without a sign
    double direction = 0; ///< in plan, from +Y, positive towards -X
};

/// Nothing for an axis that is exactly vertical.
std::optional<AxisAngles> ComputeAxisAngles(const toolkit::Segment3D& axis);

} // namespace project
