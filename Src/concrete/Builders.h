// The builders of the concrete members. Their contract is in frame/project/MemberSteps.h. Where a member has several
// pieces, each piece that fails is counted and the others are still built.
#pragma once

#include <cstdint>

namespace concrete {

bool BuildRcGirder(std::int32_t memberNumber);
bool BuildRcBeam(std::int32_t memberNumber);

/// A column or a foundation column.
bool BuildRcColumn(std::int32_t memberNumber);
bool BuildRcPost(std::int32_t memberNumber);

/// Also false when the wrap's section has no size.
bool BuildColumnBaseWrap(std::int32_t memberNumber);

/// Slabs, or roofs when the member is not level.
bool BuildSlab(std::int32_t memberNumber);

/// With its windows and doors.
bool BuildWall(std::int32_t memberNumber);

bool BuildFoundation(std::int32_t memberNumber);

/// All the piles under one footing.
bool BuildPile(std::int32_t memberNumber);

} // namespace concrete
