/*
 * Places the reinforcement of one class of members at a time by running through that class's
 * details. Each detail in range gets its own list of bars, which the placing functions fill in
 * turn; for columns and beams the splitting step then swaps the combined objects in it for single
 * bars. The links from details to members are prepared before the loop starts, since they serve
 * all its turns.
 */
#include "rebar/Stage.h"

#include "frame/context/Progress.h"
#include "frame/project/Stories.h"
#include "rebar/BeamMainBars.h"
#include "rebar/BeamStirrups.h"
#include "rebar/ColumnHoops.h"
#include "rebar/ColumnMainBars.h"
#include "rebar/FoundationBars.h"
#include "rebar/Splitting.h"

using namespace context;
using namespace data;

namespace rebar {
namespace {

// Tests the start node only, so a beam that begins inside the range and ends outside it is kept
// whole. Both bounds count as inside.
bool IsInRebarRange(const DetailRecord& detail) {
    // A beam that starts before the first grid line belongs to that line.
    const bool isBeam = detail.bzType == BzType::Girder || detail.bzType == BzType::Beam;
    // With a range of 1 to 3, a beam at 0 is tested as 1 and kept, while a column at 0 is left
    // out.
    const auto line = [&](std::int32_t number) { return isBeam && number == 0 ? 1 : number; };
    const auto within = [](std::int32_t value, std::int32_t min, std::int32_t max) {
        return min <= value && value <= max;
    };
    const ConversionSettings& settings = gConversionSettings;
    return settings.rebarRangeFilterOn.IsZero() ||
           (within(line(detail.node.gridX), settings.rebarRangeMin1, settings.rebarRangeMax1) &&
            within(line(detail.node.gridY), settings.rebarRangeMin2, settings.rebarRangeMax2) &&
            within(detail.node.story, settings.rebarRangeMin3, settings.rebarRangeMax3));
}

/// Calls `place(number, bars)` for each detail in range, with an empty list of bars.
template <typename Placing>
void ForEachDetail(const Table<DetailRecord>& details, ProgressStep step, std::int32_t rn, const Placing& place) {
    for (std::int32_t number = 1; number <= details.Count(); ++number) {
        // Stands before the range test, so that skipped details move the progress on too.
        UpdateProgress(step, number, details.Count());
        if (IsInRebarRange(details[number])) {
            MemberBars bars(details[number].node.story, rn);
            place(number, bars);
        }
    }
}

void PlaceColumnRebar() {
    // The column pointers used below point into this index, so it has to outlive the loop.
    const ColumnIndex columns;
    const auto place = [&](std::int32_t number, MemberBars& bars) {
        const DetailRecord& detail = gColumnDetails[number];
        const ColumnMember* column = columns.FindColumnMemberOfDetail(detail);
        PlaceColumnMainBars(detail, bars);
        PlaceColumnHoops(detail, column, bars);
        PlaceColumnPanelHoops(detail, column, bars);
        // Has to come last: it groups, splits and ungroups only the bars that the list holds at
        // this moment.
        SplitMemberBars(bars, DecomposeMode::Hoops);
    };
    ForEachDetail(gColumnDetails, ProgressStep::ColumnRebar, gConversionSettings.columnRebarRn, place);
}

void PlaceBeamRebar(const Table<DetailRecord>& details, BeamRebarClass beamClass, ProgressStep step, std::int32_t rn) {
    // Of all details, so that the range has no say in which member a detail gets.
    const Table<std::int32_t> members = MatchBeamMembers(details, beamClass);
    ForEachDetail(details, step, rn, [&](std::int32_t number, MemberBars& bars) {
        PlaceBeamMainBars(details[number], beamClass, bars);
        // The table of members has an entry for every detail, in range or not, so `number` fits
        // both tables. The entry can be 0.
        PlaceBeamStirrups(details[number], beamClass, members[number], bars);
        PlaceBeamStraightMainBars(details[number], bars);
        SplitMemberBars(bars, DecomposeMode::Stirrups);
    });
}

void PlaceGirderRebar() {
    PlaceBeamRebar(gGirderDetails, BeamRebarClass::Girder, ProgressStep::GirderRebar,
                   gConversionSettings.girderRebarRn);
}

void PlaceSmallBeamRebar() {
    PlaceBeamRebar(gBeamDetails, BeamRebarClass::SmallBeam, ProgressStep::SmallBeamRebar,
                   gConversionSettings.smallBeamRebarRn);
}

// There is no splitting here, as these bars are single objects from the start. Foundations and
// piles share one rn but are switched on separately.
void PlaceFoundationAndPileRebar() {
    const std::int32_t rn = gConversionSettings.foundationPileRebarRn;
    if (gConversionSettings.includeFoundations.IsOne()) {
        ForEachDetail(gFoundationDetails, ProgressStep::FoundationRebar, rn, [](std::int32_t number, MemberBars& bars) {
            PlaceFoundationOrPileBars(gFoundationDetails[number], true, bars);
        });
    }
    if (gConversionSettings.includePiles.IsOne()) {
        ForEachDetail(gPileDetails, ProgressStep::PileRebar, rn, [](std::int32_t number, MemberBars& bars) {
            PlaceFoundationOrPileBars(gPileDetails[number], false, bars);
        });
    }
}

} // namespace

// False means that the change to story 1 failed and nothing was placed. True says that the stage
// ran, not that every bar was placed: an object that cannot be split is only counted.
bool PlaceRebarOfMemberClass(RebarStageKind kind) {
    if (!project::GoToStory(1)) {
        return false;
    }
    switch (kind) {
    case RebarStageKind::Columns:
        PlaceColumnRebar();
        break;
    case RebarStageKind::Girders:
        PlaceGirderRebar();
        break;
    case RebarStageKind::FoundationsAndPiles:
        PlaceFoundationAndPileRebar();
        break;
    case RebarStageKind::SmallBeams:
        PlaceSmallBeamRebar();
        break;
    }
    return true;
}

} // namespace rebar
