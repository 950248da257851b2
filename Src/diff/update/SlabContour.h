// The "Coordinates" line, which gives a slab another contour: (0*0*0)-(6000*0*0)-(6000*-4000*0) and so on.
#pragma once

#include "diff/update/ElementChange.h"

namespace diff {

/// Does nothing unless the line is a "Coordinates". With fewer than three good points the contour stays as it is.
void ChangeContour(ElementChange& change, const PlacementChange& line);

} // namespace diff
