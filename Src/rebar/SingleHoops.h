#pragma once

#include "rebar/CombinedObject.h"

namespace rebar {

/// Places the single hoops of a rectangular, panel-zone or round hoop object. False when the object is none of these,
/// when its length or pitch makes no sense, and when a hoop could not be placed.
bool PlaceIndividualHoops(CombinedObject& hoops);

} // namespace rebar
