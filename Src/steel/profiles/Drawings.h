// What each profile looks like.
#pragma once

#include "steel/profiles/Hatches.h"
#include "steel/profiles/Shapes.h"

namespace steel {

/// Hangs from the origin, which is the middle of its top. A shape that beams do not have is drawn as an H.
Drawing DrawBeamProfile(const MemberProfile& profile);

/// Centred on the origin, and always upright. Empty for an unknown shape.
Drawing DrawBraceProfile(const BraceProfile& profile);

/// About the column's axis: the centre, or of an L the corner. Empty for a shape that columns do not have.
Drawing DrawColumnProfile(const MemberProfile& profile);

} // namespace steel
