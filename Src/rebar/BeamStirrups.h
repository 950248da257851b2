#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"

namespace rebar {

/// One object for all the stirrups of a beam: a combined one, or for single-leg stirrups one that stays whole.
/// `member` is the beam's number in `gMembers`; 0 places nothing.
void PlaceBeamStirrups(const data::DetailRecord& detail, BeamRebarClass beamClass, std::int32_t member,
                       MemberBars& bars);

} // namespace rebar
