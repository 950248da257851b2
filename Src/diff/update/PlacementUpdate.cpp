/*
 * Turns the records of a placement file into deletions, additions and changes in the host. The
 * file is read and the damaged records are taken out before the undoable command starts, so the
 * passes inside it see only records that are whole. Each pass goes through the same list and picks
 * the records of its action; a change is then handed on by member kind to its applier. The
 * conversion settings are shared state and must be opened up before the command, since they still
 * hold the choices of an earlier import.
 */
#include "diff/update/PlacementUpdate.h"

#include "data/Members.h"
#include "diff/update/Appliers.h"
#include "diff/update/Targets.h"
#include "frame/context/Messages.h"
#include "frame/context/Settings.h"
#include "frame/context/Tally.h"
#include "platform/host/Operations.h"

#include <functional>

using namespace context;
using namespace data;
using namespace host;

namespace diff {
namespace {

using Records = std::vector<PlacementFileRecord>;

/// The end gap and the origin offsets stay those of the last bulk import.
void IncludeEverything(ConversionSettings& settings) {
    constexpr std::int32_t kFarLimit = 99;
    // The filter is switched off, and its bounds are also opened to -99 to 99 for grids and
    // stories.
    settings.rangeFilterOn = {0};
    settings.rangeMinGridX = settings.rangeMinGridY = settings.rangeMinStory = -kFarLimit;
    settings.rangeMaxGridX = settings.rangeMaxGridY = settings.rangeMaxStory = kFarLimit;
    for (Switch* included :
         {&settings.includeFoundations, &settings.includePiles, &settings.groupPiles, &settings.includeBaseWraps,
          &settings.includeColumns, &settings.includePosts, &settings.includeGirders, &settings.includeSmallBeams,
          &settings.includeWalls, &settings.includeWallOpenings, &settings.includeBraces, &settings.includeSlabs}) {
        *included = {1};
    }
}

/// A record damaged in place is carried out in no part: its GUIDs, members and lines may be another's, or too few.
Records WithoutDamagedRecords(Records records) {
    // `erase_if` returns how many it removed, so each damaged record counts as one failure: of
    // five records with two damaged, three go on and two are counted. The list is taken by value,
    // and the caller's stays whole.
    CountFailure(static_cast<int>(std::erase_if(records, std::mem_fn(&PlacementFileRecord::damaged))));
    return records;
}

// The GUIDs of all ticked deletions are gathered first and go to the host in a single call. Empty
// GUID lines are gathered too, and left to `FindElements`.
void ApplyDeletions(const Records& records) {
    std::vector<std::string> guidTexts;
    for (const PlacementFileRecord& record : records) {
        if (record.action == PlacementAction::Delete && record.applyDelete) {
            guidTexts.insert(guidTexts.end(), record.elementGuids.begin(), record.elementGuids.end());
        }
    }
    DeleteElements(FindElements(guidTexts).Guids());
}

void ApplyAddition(const PlacementFileRecord& record) {
    for (const std::int32_t member : record.memberIndices) {
        // Column-base wraps come with a bulk import only.
        if (!gMembers.Contains(member) || gMembers[member].kind != MemberKind::ColumnBaseWrap) {
            AddMember(member);
        }
    }
}

// The part that braces, walls and slabs share: the record's first element is looked up, and
// `change` is called only if it exists and the lines do not say that it was removed.
void ChangeBraceWallSlab(const PlacementFileRecord& record,
                         void (*change)(const PlacementFileRecord&, const HostElementRecord&)) {
    const auto element = FindElement(record, 0);
    if (!element) {
        return;
    }
    if (SaysRemoved(record.changes)) {
        DeleteElements({&element->guid, 1});
    } else {
        change(record, *element);
    }
}

void ApplyChange(const PlacementFileRecord& record) {
    switch (record.memberKind) {
    case PlacementMemberKind::Column:
    case PlacementMemberKind::Girder:
    case PlacementMemberKind::SmallBeam:
        return ChangeColumnOrBeam(record);
    case PlacementMemberKind::Brace:
        return ChangeBraceWallSlab(record, ChangeBrace);
    case PlacementMemberKind::Wall:
        return ChangeBraceWallSlab(record, ChangeWall);
    case PlacementMemberKind::Slab:
        return ChangeBraceWallSlab(record, ChangeSlab);
    // Any kind of member that the file reader does not know is also read as `Other`, and so comes
    // here.
    case PlacementMemberKind::Other:
        return ChangeFoundationOrPile(record);
    }
}

HostStatus ApplyPlacementRecords(const Records& records) {
    ApplyDeletions(records);
    for (const PlacementFileRecord& record : records) {
        if (record.action == PlacementAction::Add && record.applyAdd) {
            ApplyAddition(record);
        }
    }
    // A change has no flag for the whole record, unlike an addition or a deletion: its flags go by
    // category, and are left to the appliers. A record whose action is `None` falls through all
    // three passes.
    for (const PlacementFileRecord& record : records) {
        if (record.action == PlacementAction::Change) {
            ApplyChange(record);
        }
    }
    // The status says nothing of single elements: one that could not be changed does not make the
    // command fail.
    return HostError::None;
}

} // namespace

void RunPlacementUpdate(const std::string& folder) {
    const PlacementFile file = ReadPlacementFile(folder);
    // A missing file is let through: it has no records, so the command finds nothing to do.
    if (file.state == PlacementFileState::Unreadable || file.state == PlacementFileState::Cut) {
        ShowMessage(kInterrupted); // what should have been carried out is not known
        return;
    }
    const Records records = WithoutDamagedRecords(file.records);
    IncludeEverything(gConversionSettings);
    const HostStatus status = HostRunUndoableCommand("SectRebarList", [&] { return ApplyPlacementRecords(records); });
    ShowMessage((Failed(status) ? kInterrupted : kCompleted) + FormatClosingNotes());
}

} // namespace diff
