/*
 * Applies one story command to the map of stories, or throws a Refusal before anything has
 * changed. ChangeStories checks the command and picks the operation, and the helpers then restore
 * the fit between neighbours, where a story's elevation plus its height gives the elevation of the
 * next. A new height shifts elevations away from story 0, while a new elevation adjusts heights
 * instead.
 */
#include "host/Stories.h"

#include "host/Element.h"
#include "host/Refusal.h"

#include <cmath>

using namespace host;

namespace standin {
namespace {

/// Story 0 stays where it is; the stories further from it than the changed one give way.
void SetHeight(Stories& stories, Stories::iterator changed, double height) {
    changed->second.height = height;
    if (changed->first >= 0) {
        // With two stories 3 high at 0 and 3, a height of 4 for story 0 lifts story 1 to 4.
        for (auto below = changed, above = std::next(changed); above != stories.end(); below = above++) {
            above->second.elevation = below->second.elevation + below->second.height;
        }
        return;
    }
    // Below story 0 the upper edge is fixed, so the changed story itself moves first, then each
    // one under it. The loop ends once the lowest has been placed.
    for (auto above = std::next(changed); above != stories.begin() && above != stories.end(); --above) {
        Story& below = std::prev(above)->second;
        below.elevation = above->second.elevation - below.height;
    }
}

void FitHeight(Story& below, const Story& above) {
    // A height that fits already keeps its exact value.
    if (std::abs(below.elevation + below.height - above.elevation) > 1e-9) {
        below.height = above.elevation - below.elevation;
    }
}

/// Moves this story alone.
void SetElevation(Stories& stories, Stories::iterator changed, double elevation) {
    changed->second.elevation = elevation;
    // Moving story 1 from 3 to 3.5 makes story 0 3.5 high. The highest story keeps its own height.
    if (changed != stories.begin()) {
        FitHeight(std::prev(changed)->second, changed->second);
    }
    if (std::next(changed) != stories.end()) {
        FitHeight(changed->second, std::next(changed)->second);
    }
}

} // namespace

void ChangeStories(Stories& stories, const HostStoryCommand& command) {
    const auto story = stories.find(command.index);
    Require(story != stories.end(), "unknown story");
    // Checked for every operation, even one that uses neither value.
    Require(std::isfinite(command.height) && std::isfinite(command.elevation), "a story's level is not finite");
    const bool isHighest = std::next(story) == stories.end();

    switch (command.operation) {
    case HostStoryOperation::Delete:
        // Removing an inner story would leave a gap in the indices.
        Require(story->first != 0 && (isHighest || story == stories.begin()), "not an outermost story");
        stories.erase(story);
        return;
    case HostStoryOperation::AddAbove:
        Require(isHighest, "not the highest story");
        stories[static_cast<std::int16_t>(command.index + 1)] = {"", story->second.elevation + story->second.height,
                                                                 command.height};
        return;
    case HostStoryOperation::SetHeight:
        SetHeight(stories, story, command.height);
        return;
    case HostStoryOperation::SetElevation:
        SetElevation(stories, story, command.elevation);
        return;
    case HostStoryOperation::SetName:
        story->second.name = ToUtf8(command.name);
        return;
    case HostStoryOperation::MakeCurrent:
        break;
    }
    // MakeCurrent ends here, as does a value outside the enumeration.
    throw Refusal("unknown story operation");
}

} // namespace standin
