#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"

namespace rebar {

/// One object per bar group of a foundation's detail, or of a pile's; a pile's hoops too are single from the start.
void PlaceFoundationOrPileBars(const data::DetailRecord& detail, bool isFoundation, MemberBars& bars);

} // namespace rebar
