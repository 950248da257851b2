// The way from a member's kind to its builder (see MemberSteps.h for a builder's contract).
#pragma once

#include "frame/project/MemberSteps.h"

namespace frame {

/// What became of a member, as its builder ended.
enum class MemberOutcome {
    Finished, ///< every element that it makes stands, or a filter passed the member over
    Lost,     ///< some element of it could not be made, and has been counted; the next member may fare better
    Stopped,  ///< its builder gave up, and the member has been counted once; no further member is likely to succeed
};

/// Runs one pass of the member's builder, and counts the member when that throws or gives false (in the element pass
/// only). A kind that has no builder, or none for this pass, is finished.
MemberOutcome BuildMember(std::int32_t member, project::BuildPass pass);

/// One pass over every member that has solids and whose class the settings include. It ends at the first builder that
/// gives false; the element pass then gives false too.
bool CreateMembers(project::BuildPass pass);

} // namespace frame
