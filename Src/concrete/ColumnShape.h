// The shape of a column, post or wrap. Millimetres and degrees.
#pragma once

#include "data/ColumnSections.h"
#include "data/Members.h"
#include "toolkit/Segments.h"

namespace concrete {

struct ColumnAxis {
    toolkit::Segment3D line; ///< from the middle of the bottom to the middle of the top
    double rotation = 0;     ///< of the section in plan, in [0, 360)
};

/// From the member's first solid, which is two points for a round section and a box for any other. Throws
/// `data::IndexError` when it has too few.
ColumnAxis GetSolidAxis(const data::MemberRecord& member, bool round);

/// `GetSolidAxis`, round as the section's type says.
ColumnAxis GetColumnAxis(const data::MemberRecord& member, const data::ColumnSectionRecord& section);

/// Columns and wraps carry their sizes in single precision, and existing projects are compared with those values.
float ToSinglePrecision(double size);

} // namespace concrete
