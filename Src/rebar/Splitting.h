#pragma once

#include "rebar/BarObjects.h"

namespace rebar {

enum class DecomposeMode { Stirrups, Hoops };

/// Replaces each combined object of the member by its single bars. One that cannot be replaced in full stays, without
/// any of them, and is counted. Leaves no group and no selection.
void SplitMemberBars(const MemberBars& bars, DecomposeMode mode);

} // namespace rebar
