// The names of the profile attributes. Stored projects and the comparison program know them, so every label and number
// format is fixed, also where it is odd.
#pragma once

#include "steel/profiles/Shapes.h"

#include <string>

namespace steel {

std::string NameBeamProfile(const MemberProfile& profile);
std::string NameColumnProfile(const MemberProfile& profile);

/// Empty for an unknown shape.
std::string NameBraceProfile(const BraceProfile& profile);

} // namespace steel
