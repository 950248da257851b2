// The way from a member's kind to its builder (see MemberSteps.h for a builder's contract).
#pragma once

#include "frame/project/MemberSteps.h"

namespace frame {

/// Runs one pass of the member's builder, and counts the member when that throws or gives false. A kind that has no
/// builder, or none for this pass, gives true.
bool BuildMember(std::int32_t member, project::BuildPass pass);

/// One pass over every member that has solids and whose class the settings include. It ends at the first builder that
/// gives false; the element pass then gives false too.
bool CreateMembers(project::BuildPass pass);

} // namespace frame
