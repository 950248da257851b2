#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"

namespace rebar {

/// One object per main bar, with its anchorages.
void PlaceBeamMainBars(const data::DetailRecord& detail, BeamRebarClass beamClass, MemberBars& bars);

/// One object per bar without anchorage, such as a web bar.
void PlaceBeamStraightMainBars(const data::DetailRecord& detail, MemberBars& bars);

} // namespace rebar
