// The project's custom steel profiles. All four functions give the index of the profile attribute.
//
// The attribute is known to the project by its name, which rounds the dimensions and leaves out those that are not
// drawn. Sections that print the same name therefore share one attribute, drawn as the last of them to be registered,
// and each of them is found.
//
// What is registered is remembered until the menu command ends: before the next, the user may have deleted the
// attribute or opened another project.
#pragma once

#include "steel/profiles/Shapes.h"

#include <optional>

namespace steel {

// These create the attribute, or redraw the one of that name, unless it shows the section already. They need an
// undoable command. Nothing when the host refuses, or when the drawing would not be finite.

/// Nothing also for a kind other than `Beam` and `Column`.
std::optional<std::int32_t> CreateSteelMemberProfile(const MemberProfile& profile);
/// Nothing also for an unknown shape.
std::optional<std::int32_t> CreateSteelBraceProfile(const BraceProfile& profile);

// Nothing unless this command has registered the section. Dimensions closer than `kTolerance` count as equal.
std::optional<std::int32_t> FindSteelMemberProfile(const MemberProfile& profile);
std::optional<std::int32_t> FindSteelBraceProfile(const BraceProfile& profile);

} // namespace steel
