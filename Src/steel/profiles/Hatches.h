// A section as filled areas, and its way into the host's vector image.
#pragma once

#include "platform/host/VectorImage.h"
#include "toolkit/Geometry.h"

namespace steel {

/// Counter-clockwise, without a closing point. Millimetres; x to the right, y upward.
using Contour = std::vector<toolkit::Point2D>;

enum class Fill : std::int16_t { Steel = 1, Concrete = 3 };

struct Hatch {
    std::vector<Contour> contours; ///< the outline, and in a tube the hole
    double arcAngle = 0;           ///< of every edge, in radians; 0 when they are straight
    Fill fill = Fill::Steel;
};

using Drawing = std::vector<Hatch>;

Hatch Moved(Hatch hatch, toolkit::Point2D by);

/// With a hotspot at every vertex.
void AddProfileHatch(host::ProfileVectorImage& image, const Hatch& hatch);

} // namespace steel
