// The sample building.
#pragma once

#include "sample/Frame.h"

namespace sample {

struct BuildingSize {
    int spansX = 3;
    int spansY = 2;
    int stories = 3;
};

Frame MakeSampleFrame(const BuildingSize& size);

Model MakeSampleBuilding(const BuildingSize& size);

} // namespace sample
