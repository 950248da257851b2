#pragma once

#include "data/Members.h"
#include "data/Walls.h"
#include "platform/host/Elements.h"

namespace concrete {

/// Sets a window or door into the host wall for each solid of the opening's member. What fails is counted here, and
/// does not concern the wall.
void BuildWallOpening(const data::MemberRecord& member, const data::WallOpeningRecord& opening,
                      const data::WallPlacementRecord& placement, const host::HostElementRecord& wall);

} // namespace concrete
