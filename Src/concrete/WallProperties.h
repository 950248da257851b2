// The values that every piece of a wall carries.
#pragma once

#include "data/Walls.h"
#include "platform/host/Guid.h"

namespace concrete {

struct WallRows {
    const data::WallSectionRecord& section;
    const data::WallPlacementRecord& placement;
    bool isX = false; ///< the placement is a row of XWWHAI
};

void WriteWallProperties(const host::API_Guid& element, const WallRows& wall);
void WriteWallIfcProperties(const host::API_Guid& element, const WallRows& wall);

} // namespace concrete
