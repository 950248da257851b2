#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"

namespace rebar {

// One object per bar; a pile's hoops too are single from the start.
void PlaceFoundationBars(const data::DetailRecord& detail, MemberBars& bars);
void PlacePileBars(const data::DetailRecord& detail, MemberBars& bars);

} // namespace rebar
