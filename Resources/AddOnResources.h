#pragma once

#include "platform/host/Resources.h"

namespace resources {

/// String 1 is the add-on's name, string 2 its description.
constexpr host::ResourceId kAddOnStrings = 32000;

constexpr host::ResourceId kTitleMenu = 32500;
constexpr host::ResourceId kTitleMenuPrompts = 32520;
constexpr host::ResourceId kCommandMenu = 32502;
constexpr host::ResourceId kCommandMenuPrompts = 32522;

host::HostResourceModule LoadAddOnResources();

} // namespace resources
