/*
 * Resolves GUID texts to element records and swaps a change's old elements for newly built ones.
 * The lookups drop null and repeated GUIDs, so their results suit DeleteElements as they stand.
 * ReplaceElements builds through AddMember before it deletes anything, so the old elements are
 * still there when a build falls short. Losses go into the shared tally where they are noticed,
 * and callers must not count them again.
 */
#include "diff/update/Targets.h"

#include "data/Members.h"
#include "frame/context/Tally.h"
#include "frame/import/MemberLoop.h"
#include "toolkit/Elements.h"

#include <algorithm>
#include <unordered_set>

using namespace context;
using namespace data;
using namespace host;

namespace diff {

std::vector<API_Guid> FoundElements::Guids() const {
    std::vector<API_Guid> guids(elements.size());
    std::ranges::transform(elements, guids.begin(), &HostElementRecord::guid);
    return guids;
}

FoundElements FindElements(std::span<const std::string> guidTexts) {
    FoundElements found;
    std::unordered_set<API_Guid> seen;
    for (const std::string& text : guidTexts) {
        HostElementRecord element{.guid = GuidFromText(text)};
        // The test is on the parsed GUID, so two spellings of one GUID count as a repeat. The null
        // check comes first and keeps null out of the set.
        if (element.guid.IsNull() || !seen.insert(element.guid).second) {
            continue;
        }
        const HostStatus status = HostGetElement(element);
        if (!Failed(status)) {
            found.elements.push_back(element);
        } else if (status != HostError::NotFound) {
            CountFailure();
            found.complete = false;
        }
    }
    return found;
}

std::optional<HostElementRecord> FindElement(const PlacementFileRecord& record, std::size_t position) {
    if (position >= record.elementGuids.size()) {
        return std::nullopt;
    }
    // An empty result can also mean that the host failed to answer, which FindElements has then
    // counted.
    const FoundElements found = FindElements({&record.elementGuids[position], 1});
    return found.elements.empty() ? std::nullopt : std::optional(found.elements.front());
}

void DeleteElements(GuidSpan guids) {
    if (!guids.empty() && Failed(HostDeleteElements(guids))) {
        // The host call covers the whole batch, so one failure with 5 GUIDs adds 5 to the tally.
        CountFailure(static_cast<int>(guids.size()));
    }
}

bool SaysRemoved(std::span<const PlacementChange> changes) {
    // An empty list gives true as well: a record without lines counts as removed.
    return std::ranges::all_of(changes, &PlacementChange::IsNull);
}

frame::MemberOutcome AddMember(std::int32_t member) {
    if (!gMembers.Contains(member)) {
        CountFailure();
        return frame::MemberOutcome::Lost;
    }
    frame::BuildMember(member, project::BuildPass::Profiles);
    return frame::BuildMember(member, project::BuildPass::Elements);
}

void ReplaceElements(GuidSpan old, std::span<const std::int32_t> members) {
    toolkit::CreationLog log;
    bool complete = true;
    bool lossCounted = false;
    for (const std::int32_t member : members) {
        // The log spans all members, so only its growth shows what this one made. A count of 3
        // before and after spoils the replacement if the member has solids, but not if it has
        // none.
        const std::size_t createdBefore = log.Created().size();
        const frame::MemberOutcome outcome = AddMember(member);
        // A builder's filter can pass a member over without a word; only one without solids has nothing to show.
        const bool hasSolids = gMembers.Contains(member) && gMembers[member].solidCount > 0;
        complete = complete && outcome == frame::MemberOutcome::Finished &&
                   (log.Created().size() > createdBefore || !hasSolids);
        lossCounted = lossCounted || outcome != frame::MemberOutcome::Finished;
    }

    // An element that stands incomplete has been built, and has been noted.
    if (complete && !log.Created().empty()) {
        // An empty log never gets here, so old elements are not deleted when nothing took their
        // place.
        DeleteElements(old);
        return;
    }
    if (!lossCounted) {
        CountFailure();
    }
    if (!old.empty()) {
        // What the deleted elements lacked is no loss: the old elements stay.
        DeleteElements(log.Created());
        toolkit::ForgetIncomplete(log.Created());
    }
}

} // namespace diff
