#pragma once

#include "sample/BuildingConcrete.h"

namespace sample {

/// A slab in every bay of every level of the concrete frame, and in each of its stories outer walls along the last Y
/// line and the first X line, with windows and doors.
void WriteBuildingPanels(Model& model, const Frame& frame, const ConcreteFrame& concrete);

} // namespace sample
