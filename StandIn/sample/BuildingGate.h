// A gate in front of the sample building, which has the kinds of bar that the regular frame lacks.
#pragma once

#include "sample/Frame.h"

namespace sample {

/// Two round columns before the first bay, and between their heads a thin beam with single-leg stirrups.
void WriteBuildingGate(Model& model, const Frame& frame);

} // namespace sample
