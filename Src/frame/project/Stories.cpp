/*
 * Translates story numbers of the structural data into the host's floor indices and carries story
 * changes to the host as single commands. ConvertStories first adds the stories that are lacking,
 * then, if the settings ask for it, makes room at the bottom and sets elevation, height and name
 * from there upwards. A refused command ends the work, and nothing here takes back the commands
 * before it.
 */
#include "frame/project/Stories.h"

#include "data/Frame.h"
#include "frame/context/Progress.h"
#include "frame/context/Settings.h"
#include "platform/host/Operations.h"
#include "toolkit/Numbers.h"

using namespace context;
using namespace data;
using namespace host;
using namespace toolkit;

namespace project {
namespace {

/// The top story has no height in the data.
constexpr double kTopStoryHeight = 1000;

/// Moves a story's neighbours so far away that any new elevation fits between them.
constexpr double kClearanceHeight = 100'000;

bool SetStoryHeight(std::int16_t index, double height) {
    return SendStoryCommand({.operation = HostStoryOperation::SetHeight, .index = index, .height = Metres(height)});
}

bool SetStory(std::int16_t index, double elevation, double height, const std::string& name) {
    using enum HostStoryOperation;
    return SendStoryCommand({.operation = SetElevation, .index = index, .elevation = Metres(elevation)}) &&
           SetStoryHeight(index, height) &&
           SendStoryCommand({.operation = SetName, .index = index, .name = GS::UniString::FromAnsi(name)});
}

} // namespace

std::int16_t GetFloorIndex(std::int32_t story) {
    // With 5 stories in the data, 1 becomes 0, the extra top story 6 becomes 5, and 7, below the
    // base, becomes -1.
    return Truncate<std::int16_t>(story == gStoryCount + 2 ? -1 : story - 1.0);
}

bool GoToStory(std::int32_t story) {
    return SendStoryCommand({.operation = HostStoryOperation::MakeCurrent, .index = GetFloorIndex(story)});
}

void RequireStory(std::int32_t story) {
    if (!gStoryLevels.Contains(story)) {
        throw IndexError();
    }
}

double GetHeightAboveStory(double z, std::int32_t story) {
    RequireStory(story);
    return z - gStoryLevels[story];
}

std::optional<HostStoryList> ReadStories() {
    HostStoryList list;
    return Failed(HostApplicationCall(HostSelector::GSTO, &list)) ? std::nullopt : std::optional(std::move(list));
}

bool SendStoryCommand(const HostStoryCommand& command) {
    return !Failed(HostApplicationCall(HostSelector::CSTO, &command));
}

bool ConvertStories() {
    const auto existing = ReadStories();
    if (!existing) {
        return false;
    }
    const ConversionSettings& settings = gConversionSettings;
    // With 5 stories in the data and a highest index of 1, there are 4 to add and 6 to set, 10
    // steps in all.
    const std::int32_t total =
        std::max(gStoryCount - existing->highest, 0) + (settings.convertStories.IsOne() ? gStoryCount + 1 : 0);
    std::int32_t done = 0;
    const auto report = [&] { UpdateProgress(ProgressStep::ConvertStories, ++done, total); };

    for (std::int32_t story = existing->highest + 1; story <= gStoryCount; ++story) {
        report();
        // Equals the highest index so far: from a highest of 1, story 2 gives 1, and each addition
        // raises both by one.
        const std::int16_t highest = GetFloorIndex(story);
        const double height = Metres(gStoryHeights[story]);
        if (!SendStoryCommand({.operation = HostStoryOperation::AddAbove, .index = highest, .height = height})) {
            return false;
        }
    }
    if (!settings.convertStories.IsOne()) {
        return true;
    }

    report();
    // Index -1 is left alone when no such story exists or the settings have the old model deleted.
    const bool hasBasement = settings.deleteExistingModel.IsZero() && existing->lowest < 0;
    if ((hasBasement && !SetStoryHeight(-1, kClearanceHeight)) || !SetStoryHeight(0, kClearanceHeight)) {
        return false;
    }
    double elevation = gLevelOffset;
    for (std::int32_t story = 1; story <= gStoryCount + 1; ++story) {
        if (story > 1) {
            report();
        }
        const double height = story <= gStoryCount ? gStoryHeights[story] : kTopStoryHeight;
        if (!SetStory(GetFloorIndex(story), elevation, height, gStoryNames[story])) {
            return false;
        }
        // Heights of 4000 and 3500 above an offset of 0 put the floors at 0, 4000 and 7500.
        elevation += height;
    }
    return true;
}

} // namespace project
