// The host's stories. Story n of the structural data is the host's story of index n - 1, and the host gets one more on
// top. The story below the base, numbered `gStoryCount` + 2 in the data, is index -1.
#pragma once

#include "platform/host/Environment.h"

#include <optional>

namespace project {

std::int16_t GetFloorIndex(std::int32_t story);

/// Makes the story current, so that new elements start out on it. False when the host refuses.
bool GoToStory(std::int32_t story);

/// Throws `data::IndexError` unless the structural data has a story of that number.
void RequireStory(std::int32_t story);

/// The height of `z` above the story's floor, in millimetres. Throws like `RequireStory`.
double GetHeightAboveStory(double z, std::int32_t story);

std::optional<host::HostStoryList> ReadStories();
bool SendStoryCommand(const host::HostStoryCommand& command);

/// Adds the stories that the project lacks and, if the settings ask for it, gives every story the elevation, height
/// and name that the structural data has for it. False at the first command that the host refuses.
bool ConvertStories();

} // namespace project
