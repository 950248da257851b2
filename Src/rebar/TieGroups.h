// What runs of hoops and of stirrups, together ties, have alike. Millimetres.
#pragma once

#include "data/Details.h"
#include "toolkit/NamedValue.h"

namespace rebar {

// Values of `DetailRecord::sectionShape`.
inline constexpr std::int32_t kRectangularSection = 0;
inline constexpr std::int32_t kRoundSection = 1;

/// The values of the combined stirrup part's "L_Flag" and "R_Flag": how long its start or end zone is.
enum class EndZoneFlag : std::int32_t { None = 0, Quarter = 1, OwnLength = 2 };

/// From the centre of the group's start face to that of its end face.
toolkit::Segment3D GetCentreLine(const data::DetailHoopStpRecord& group);

/// To the centre line of the group's bar.
double GetTieBendRadius(const data::DetailHoopStpRecord& group);

toolkit::NamedValues ListCoverParameters(const data::DetailRecord& detail);

} // namespace rebar
