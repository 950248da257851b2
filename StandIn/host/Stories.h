#pragma once

#include "platform/host/Environment.h"

#include <map>

namespace standin {

struct Story {
    std::string name;
    double elevation = 0;
    double height = 0;
};

/// By index, without gaps.
using Stories = std::map<std::int16_t, Story>;

/// Carries out any operation but making a story current. Only the outermost stories can be deleted or built upon.
void ChangeStories(Stories& stories, const host::HostStoryCommand& command);

} // namespace standin
