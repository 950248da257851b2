// The sample building.
#pragma once

#include "sample/Frame.h"

namespace sample {

struct BuildingSize {
    int spansX = 3;
    int spansY = 2;
    int stories = 3;
    /// What a building of one span lacks and a larger one has: X girders on level 2 that meet at mid-span, and a roof
    /// girder across the first bay for each steel section that the grid lines leave unused.
    bool everyShape = false;
};

Frame MakeSampleFrame(const BuildingSize& size);

Model MakeSampleBuilding(const BuildingSize& size);

} // namespace sample
