// The reinforcement of the sample building's concrete frame.
#pragma once

#include "sample/BuildingConcrete.h"

namespace sample {

/// One detail for every member.
void WriteBuildingBars(Model& model, const Frame& frame, const ConcreteFrame& concrete);

} // namespace sample
