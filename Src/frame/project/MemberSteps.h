// The contract of a member builder, and the steps that all of them share.
//
// A builder takes the number of a member in `gMembers` and runs inside its caller's undoable command. It ends in one of
// four ways:
//  - it builds the member, or one of its filters passes the member over: true;
//  - the member, or one of its elements, cannot be built but the next may be: `return SkipMember()`, or
//    `CountLostElement()` and on with the member's other elements; either counts it;
//  - the data names a row, story, solid or point that is not there: `data::IndexError`, which the caller counts;
//  - no further member is likely to succeed (a story or a library part is missing): false, which the caller counts
//    once, and which ends a bulk import. A builder that gives up at an element of its own that stands returns
//    `StopAt(element)`, so that the element is not counted a second time as incomplete.
#pragma once

#include "data/Placement.h"
#include "frame/context/Settings.h"
#include "platform/host/Guid.h"
#include "toolkit/Geometry.h"
#include "toolkit/MemberValues.h"
#include "toolkit/Objects.h"

namespace project {

/// A steel member is visited twice: first its custom profile is registered, then its element is created. A member is
/// counted as failed in the second pass only.
enum class BuildPass { Profiles, Elements };

bool HasLength(const toolkit::Segment3D& axis);

/// Whether the axis, seen from above, is nearer to Y than to X. A diagonal is not.
bool RunsAlongY(const toolkit::Segment3D& axis);

/// Of a wall's or slab's outline.
bool IsAnyInConversionRange(const data::Table<data::PlacementVertexRecord>& vertices);

/// `GoToStory` for a story number from the data. Throws like `RequireStory`.
bool GoToMemberStory(std::int32_t story);

/// Counts an element of the running member that could not be made.
void CountLostElement();

/// Counts the member as failed. Always true: the loop goes on.
bool SkipMember();

/// Always false: the builder gives up at that element, which stands. The member is counted as stopped, which counts the
/// element too.
bool StopAt(const host::API_Guid& element);

/// Whether an element of the running member has been counted as lost since `StartMember`.
bool HasLostAnElement();

/// Called before each member's builder runs.
void StartMember();

/// What a builder returns when its object was not placed: an element that the host refused, or whose numbers are not
/// finite, is skipped, while a library part that is missing or rejects its parameters gives false.
bool SkipOrStop(const toolkit::PlacedObject& failed);

toolkit::GridLineNames GetGridLineNames(const context::GridNode& start, const context::GridNode& end);

/// Of a member that stands on one crossing.
toolkit::GridLineNames GetGridLineNames(const context::GridNode& node);

/// As user properties, in a list of their own, and then as IFC properties.
void WriteStructureKind(const host::API_Guid& element, const toolkit::StructureKind& kind);

/// A concrete's name without the remark in parentheses that may follow its strength; trimmed.
std::string GetConcreteStrength(std::string_view concreteName);

} // namespace project
