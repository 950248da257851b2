#pragma once

#include "sample/Frame.h"

namespace sample {

/// A covered walk in front of the last bay, which has the concrete members and shapes that the regular frame lacks. It
/// stands off the grid, and is placed by the nodes of that bay.
void WriteBuildingAnnex(Model& model, const Frame& frame);

} // namespace sample
