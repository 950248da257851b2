// The solids of steel members: one box for each plate, or for a round section its axis. Millimetres and degrees.
//
// Boxes, channels, Ts and flat bars have their own plates; any other shape is given those of an H.
#pragma once

#include "sample/Member.h"
#include "sample/Shapes.h"
#include "sample/SteelSections.h"

namespace sample {

/// Under a line along the middle of the top. The second plate is the top flange.
std::vector<Solid> MakeBeamPlates(const SteelPiece& piece, const Line& top, double code);

/// About a line through the middle of the section.
std::vector<Solid> MakeBracePlates(const BraceSection& section, const Line& axis);

/// About an upward line through the centre or, of an L, the corner. The pieces of a T or an L point to +X and +Y.
std::vector<Solid> MakeColumnPlates(const ColumnSteel& steel, const Line& axis, double rotation);

} // namespace sample
