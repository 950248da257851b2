/*
 * Links reinforcement details to members by comparing grid nodes. Columns are indexed once, in the
 * constructor, and then looked up one detail at a time. Beams are matched for a whole table in one
 * pass, because each match uses up a member and so affects the details that follow.
 */
#include "rebar/DetailMembers.h"

#include "data/BeamPlacements.h"
#include "data/ColumnPlacements.h"
#include "data/Members.h"

#include <set>

using namespace data;

namespace rebar {
namespace {

using BeamKey = std::array<std::int32_t, 5>;

std::array<std::int32_t, 3> MakeColumnKey(const GridNode& foot) {
    return {foot.gridX, foot.gridY, foot.story};
}

/// A small beam is found whatever its story.
BeamKey MakeBeamKey(BeamRebarClass beamClass, const GridNode& start, const GridNode& end) {
    // Start and end are not interchangeable: a beam from (1, 2) to (3, 2) has another key than one
    // from (3, 2) to (1, 2).
    return {start.gridX, start.gridY, end.gridX, end.gridY, beamClass == BeamRebarClass::Girder ? start.story : 0};
}

/// Null for a member of another class, for a dummy small beam, and when the row is missing.
const TwoNodePlacement* FindBeamPlacement(const MemberRecord& member, BeamRebarClass beamClass) {
    if (beamClass == BeamRebarClass::Girder) {
        return member.kind == MemberKind::RcGirder ? gGirderPlacements.Find(member.placementId) : nullptr;
    }
    const bool isDummy = member.label == "B999" || member.label == "B888";
    return member.kind == MemberKind::RcBeam && !isDummy ? gBeamPlacements.Find(member.placementId) : nullptr;
}

} // namespace

ColumnIndex::ColumnIndex() {
    const auto add = [&](const auto* placement, auto foot) {
        if (placement != nullptr) {
            // try_emplace leaves an existing entry alone, so a later member on the same node
            // changes nothing.
            columns_.try_emplace(MakeColumnKey(placement->*foot), ColumnMember{placement->rotation});
        }
    };
    for (const MemberRecord& member : gMembers) {
        if (member.kind == MemberKind::FoundationColumn) {
            add(gFoundationColumnPlacements.Find(member.placementId), &OneNodePlacement::node);
        } else if (member.kind == MemberKind::RcColumn) {
            add(gColumnPlacements.Find(member.placementId), &TwoNodePlacement::end);
        } else if (member.kind == MemberKind::RcPost) {
            add(gPostPlacements.Find(member.placementId), &TwoNodePlacement::end);
        }
    }
}

const ColumnMember* ColumnIndex::FindColumnMemberOfDetail(const DetailRecord& detail) const {
    const auto found = columns_.find(MakeColumnKey(detail.node));
    // Points into the map, so the result must not outlive this index.
    return found != columns_.end() ? &found->second : nullptr;
}

Table<std::int32_t> MatchBeamMembers(const Table<DetailRecord>& details, BeamRebarClass beamClass) {
    std::map<BeamKey, std::set<std::int32_t>> freeMembers;
    for (std::int32_t member = 1; member <= gMembers.Count(); ++member) {
        if (const TwoNodePlacement* placement = FindBeamPlacement(gMembers[member], beamClass)) {
            freeMembers[MakeBeamKey(beamClass, placement->start, placement->end)].insert(member);
        }
    }

    // Gets one entry per detail in either branch below, so entry and detail share a number.
    Table<std::int32_t> matches;
    std::int32_t lastTaken = 0;
    for (const DetailRecord& detail : details) {
        // An unknown key adds an empty set here; both lookups then give end() and the detail gets
        // 0.
        auto& candidates = freeMembers[MakeBeamKey(beamClass, detail.node, {detail.endGridX, detail.endGridY})];
        auto found = candidates.upper_bound(lastTaken);
        if (found == candidates.end()) {
            found = candidates.begin();
        }
        if (found == candidates.end() || gMembers[*found].sectionIndex == 0) {
            matches.Append(0);
            continue;
        }
        matches.Append(*found);
        // Going back to an earlier member does not move the mark back: with 2 and 5 free on these
        // nodes and 4 taken last, one detail gets 5, the next gets 2, and the mark stays at 5.
        lastTaken = std::max(lastTaken, *found);
        candidates.erase(found);
    }
    return matches;
}

} // namespace rebar
