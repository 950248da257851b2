/*
 * Carries out the bulk import, from the choice of a job to the closing message. The job and the
 * settings are asked for first, and cancelling either ends the command silently. The stages then
 * run in a fixed order, joined by && so that the first failure skips the rest. Stages share their
 * data through globals such as gConversionSettings and gJobName, which must be set before
 * RunStages.
 */
#include "frame/import/BulkImport.h"

#include "data/Frame.h"
#include "data/Import.h"
#include "frame/context/Job.h"
#include "frame/context/Messages.h"
#include "frame/context/Progress.h"
#include "frame/context/Settings.h"
#include "frame/context/Tally.h"
#include "frame/import/ElapsedTime.h"
#include "frame/import/MemberLoop.h"
#include "frame/project/Clearing.h"
#include "frame/project/Grids.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"
#include "platform/os/Clock.h"
#include "rebar/Stage.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace context;
using namespace host;
using namespace project;
using namespace toolkit;

namespace frame {
namespace {

/// Reports the steps as begun, runs the stage, and reports them as done if it succeeds.
bool RunStage(const std::vector<ProgressStep>& steps, const std::function<bool()>& stage) {
    const auto report = [&](std::int32_t percent) {
        for (const ProgressStep step : steps) {
            UpdateProgress(step, percent, 100);
        }
    };
    report(0);
    // A failed stage leaves its steps showing 0, as the closing report is skipped.
    if (!stage()) {
        return false;
    }
    report(100);
    return true;
}

HostStatus ToStatus(bool succeeded) {
    return succeeded ? HostError::None : HostError::OperationFailed;
}

HostStatus CreateProfileCommand() {
    return ToStatus(CreateMembers(BuildPass::Profiles));
}

bool CreateRebar() {
    using Kind = rebar::RebarStageKind;
    const auto runPass = [](Switch wanted, Kind kind, const std::vector<ProgressStep>& steps) {
        // A kind that is not wanted counts as a success, so the chain goes on to the next one.
        // Only the value 1 switches a kind on.
        return !wanted.IsOne() || RunStage(steps, [kind] { return rebar::PlaceRebarOfMemberClass(kind); });
    };
    const ConversionSettings& settings = gConversionSettings;
    return runPass(settings.columnRebar, Kind::Columns, {ProgressStep::ColumnRebar}) &&
           runPass(settings.girderRebar, Kind::Girders, {ProgressStep::GirderRebar}) &&
           runPass(settings.foundationPileRebar, Kind::FoundationsAndPiles,
                   {ProgressStep::FoundationRebar, ProgressStep::PileRebar}) &&
           runPass(settings.smallBeamRebar, Kind::SmallBeams, {ProgressStep::SmallBeamRebar});
}

HostStatus CreateElementCommand() {
    // The grids have no part in the command's success, so their progress is reported directly and
    // not through RunStage.
    if (gConversionSettings.createGrids.IsOne()) {
        UpdateProgress(ProgressStep::CreateGrids, 0, 100);
        CreateGrids();
        UpdateProgress(ProgressStep::CreateGrids, 100, 100);
    }
    // Bars are placed only after all element builders have succeeded, and within the same undoable
    // command. The createRebar switch overrules the switches of the separate kinds.
    return ToStatus(CreateMembers(BuildPass::Elements) && (!gConversionSettings.createRebar.IsOne() || CreateRebar()));
}

/// Every other field of the project information is blanked.
bool WriteProjectInfo() {
    constexpr std::size_t kBuildingNameField = 2; // counted from 1
    constexpr std::size_t kJobNameField = 13;
    HostProjectInfo info;
    // The constants count from 1 and the array from 0, so field 2 is written at index 1. Both
    // texts are cut to the field's limit in bytes, not characters.
    info.fields[kBuildingNameField - 1] = CutToBytes(data::gBuildingName, HostProjectInfo::kMaxFieldBytes);
    info.fields[kJobNameField - 1] = CutToBytes(gJobName, HostProjectInfo::kMaxFieldBytes);
    return !Failed(HostApplicationCall(HostSelector::CPRN, &info));
}

/// Ends at the first stage that fails; what the earlier ones built stays.
bool RunStages() {
    SwitchHostWindow();
    // The database is read first because the later stages build from it. Clearing comes after the
    // reading and the profiles, so a failure in either leaves the existing model uncleared. The
    // project information is written last, and its failure also makes the import count as
    // interrupted.
    return RunStage({ProgressStep::ReadData}, [] { return data::ImportStructuralDatabase(/*keepTemp=*/false); }) &&
           !Failed(HostRunUndoableCommand("CreateProfile", CreateProfileCommand)) &&
           (!gConversionSettings.deleteExistingModel.IsOne() ||
            RunStage({ProgressStep::DeleteExistingModel}, ClearModelForImport)) &&
           RunStage({ProgressStep::ConvertStories}, ConvertStories) &&
           !Failed(HostRunUndoableCommand("CreateElement", CreateElementCommand)) && WriteProjectInfo();
}

void ConvertModel() {
    if (!RunConversionSettingsTool()) {
        return;
    }
    // Started after the settings dialog has closed, so the time shown leaves out the user's
    // choosing.
    const os::Stopwatch stopwatch;
    OpenProgressDialog();
    const bool succeeded = RunStages();
    CloseProgressDialog();

    // The notes follow either outcome: an import can complete and still report elements that it
    // could not process.
    ShowMessage((succeeded ? kCompleted : kInterrupted) + "\r\n\r\n　変換時間：" +
                FormatElapsedTime(Truncate(stopwatch.Seconds())) + FormatClosingNotes());
}

} // namespace

void RunBulkImport() {
    if (ChooseJob()) {
        ConvertModel();
    }
}

} // namespace frame
