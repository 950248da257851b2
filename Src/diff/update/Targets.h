// Finding, deleting and building the elements that the placement file names. The project holds someone's work, so
// nothing is deleted on a guess, and whatever should have happened and did not is counted as failed.
#pragma once

#include "diff/update/PlacementFile.h"
#include "frame/import/MemberLoop.h"
#include "platform/host/Interface.h"

#include <span>

namespace diff {

struct FoundElements {
    /// Distinct, in the order in which they were named. A text that names no element is passed over.
    std::vector<host::HostElementRecord> elements;
    /// False when the host could not tell of some text whether it names an element; that has been counted.
    bool complete = true;

    std::vector<host::API_Guid> Guids() const;
};

FoundElements FindElements(std::span<const std::string> guidTexts);

/// The element of the record's GUID at that position, from 0, if the record has one and it names an element.
std::optional<host::HostElementRecord> FindElement(const PlacementFileRecord& record, std::size_t position);

/// They must be distinct and exist.
void DeleteElements(host::GuidSpan guids);

/// The "null" rule: the comparison program marks a member that no longer exists by leaving it no line with a value.
bool SaysRemoved(std::span<const PlacementChange> changes);

/// Builds the member as the bulk import would, with its profile if it is of steel. A number that names no member is
/// counted, and lost.
frame::MemberOutcome AddMember(std::int32_t member);

/// Builds the members, and deletes the old elements once every builder has finished and made each element that it has
/// solids for, be they incomplete. Otherwise the old ones stay, what was built of the new ones is taken away again, and
/// the change is counted once, unless the builder has counted what it lost.
void ReplaceElements(host::GuidSpan old, std::span<const std::int32_t> members);

} // namespace diff
