// The "Shape" line, which gives a column, beam or brace another cross-section.
#pragma once

#include "diff/update/ElementChange.h"

namespace diff {

enum class SectionKind { RcColumn, RcBeam, SteelColumn, SteelBeam, Brace };

/// Does nothing unless the line is a "Shape". A concrete section is in its value, a steel section in the record's
/// "ProfileData" line. One that makes no sense leaves the section as it is, and the element is counted.
void ChangeSection(ElementChange& change, const PlacementChange& line, const PlacementFileRecord& record,
                   SectionKind kind);

} // namespace diff
