// Where the stirrups of a beam's segments stand. Millimetres.
#pragma once

#include "data/BeamSections.h"
#include "data/Details.h"

namespace rebar {

/// The units digit of a segment's `endCondition`; other digits occur.
enum class StirrupZone : std::int32_t { Start = 1, Centre = 2, End = 3 };

/// From the middle of the top edge of the segment's start face to that of its end face.
toolkit::Segment3D GetTopLine(const data::DetailHoopStpRecord& segment);

/// The middles of the detail's two outermost stirrups: the one farthest in plan from the beam's end, and the one
/// farthest from its start. Nothing when no segment has a stirrup.
std::optional<toolkit::Segment3D> FindOuterStirrups(const data::DetailRecord& detail,
                                                    const data::BeamSectionRecord& section);

} // namespace rebar
