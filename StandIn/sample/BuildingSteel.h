// The sample building's topmost story, which is of steel.
#pragma once

#include "sample/Frame.h"

namespace sample {

/// A column on every crossing, a girder along every grid line and two small beams along Y in every bay; two posts on
/// line Y1 and two crossed braces on line X1. The sections take turns, so that even a building of one bay has every
/// kind of member both as a host element and, where there is that choice, as an object. `everySection` adds girders
/// across the first bay for the girder sections that the grid lines leave unused.
void WriteBuildingSteel(Model& model, const Frame& frame, bool everySection = false);

} // namespace sample
