// A newer state of the sample building, and what the comparison program would hand over for it.
#pragma once

#include "sample/Frame.h"
#include "sample/PlacementText.h"

namespace sample {

/// Adds the members that the newer state brings to the sample building's model: a small beam, and a steel column where
/// a concrete one stood. Gives the placement records that move a girder, resize a column, remove a small beam, add the
/// new one and change the column from concrete to steel.
std::vector<PlacementRecord> ReviseSampleBuilding(Model& model, const Frame& frame);

} // namespace sample
