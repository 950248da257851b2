#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"

namespace rebar {

/// One object per bar, with its anchorages. The column itself need not be in the member list.
void PlaceColumnMainBars(const data::DetailRecord& detail, MemberBars& bars);

} // namespace rebar
