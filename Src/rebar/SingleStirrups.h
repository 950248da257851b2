#pragma once

#include "rebar/CombinedObject.h"

namespace rebar {

/// Places the single stirrups of every zone of a combined stirrup object. False when the object is none, when a
/// zone's length or pitch makes no sense, and when a stirrup could not be placed.
bool PlaceIndividualStirrups(CombinedObject& stirrups);

} // namespace rebar
