// The reinforcement of a girder or small beam.
#pragma once

#include "concrete/ValueTable.h"
#include "data/BeamPlacements.h"

namespace concrete {

/// As a host beam carries it.
ValueTable DescribeBeamBars(const data::BeamSectionRecord& section, const data::HorizontalPlacement& placement);

/// As the library part takes it.
toolkit::NamedValues ListBeamBarParameters(const data::BeamSectionRecord& section,
                                           const data::HorizontalPlacement& placement);

} // namespace concrete
