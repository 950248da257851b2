#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"
#include "rebar/DetailMembers.h"

namespace rebar {

// `column` is null when the member list has no column for the detail; its hoops are then counted as failed.

/// One combined object for the hoops of the shaft.
void PlaceColumnHoops(const data::DetailRecord& detail, const ColumnMember* column, MemberBars& bars);

/// One combined object for each group of hoops in the panel zone, where the girders meet the column.
void PlaceColumnPanelHoops(const data::DetailRecord& detail, const ColumnMember* column, MemberBars& bars);

} // namespace rebar
