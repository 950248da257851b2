// The shape and the axis of the steel of a column or post. A column can have a top part and a base part, each with its
// own steel; the top part's solids come first in the member's list and the base part's last. Millimetres.
#pragma once

#include "data/Members.h"
#include "steel/profiles/Shapes.h"

namespace steel {

/// How the piece along X and the piece along Y are put together.
enum class ColumnPattern { H, Box, Pipe, T, Cross, L, LX, LY };

/// A type that is not known counts as `LX`.
ColumnPattern GetColumnPattern(const data::ColumnSteel& steel);

/// In the patterns `T` and `L`: the piece along X is the T, and that along Y the H.
bool HasTeeAlongX(const data::ColumnSteel& steel);

/// The signs of the F offsets in `sides` say where the pieces of a T or an L point; 0 counts as positive.
SteelShape SelectSteelColumnPart(const data::ColumnSectionRecord& section, data::ColumnEnd part,
                                 const data::SteelOffsets& sides);

/// With the pieces in single precision, and without offsets.
MemberProfile MakeColumnProfile(const data::ColumnSteel& steel, SteelShape shape);

/// The axis of one part, from the bottom up. Throws `data::IndexError` when a solid or a point is missing.
toolkit::Segment3D ComputeColumnSectionExtents(const data::MemberRecord& member,
                                               const data::ColumnSectionRecord& section, ColumnPattern pattern,
                                               data::ColumnEnd part);

} // namespace steel
