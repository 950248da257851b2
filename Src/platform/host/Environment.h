// The host's selector calls: stories, project information, windows, parameter sessions and groups.
#pragma once

#include "platform/host/Extras.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace host {

constexpr std::uint32_t MakeSelector(std::string_view letters) {
    return letters[0] << 24 | letters[1] << 16 | letters[2] << 8 | letters[3];
}

/// Each with the data that goes with it.
enum class HostSelector : std::uint32_t {
    // HostApplicationCall
    GSTO = MakeSelector("GSTO"), ///< read the stories: HostStoryList
    CSTO = MakeSelector("CSTO"), ///< change a story: HostStoryCommand
    CPRN = MakeSelector("CPRN"), ///< set the project information: HostProjectInfo
    HWND = MakeSelector("hWND"), ///< get the main window: os::Window
    ISSG = MakeSelector("ISSG"), ///< ask whether groups are suspended: bool
    // HostDisplayCall
    CHWD = MakeSelector("CHWD"), ///< switch the active window: HostWindowRequest
    RDRW = MakeSelector("RDRW"), ///< redraw
    RBLD = MakeSelector("RBLD"), ///< rebuild: nothing, or bool (regenerate too)
    // HostUtilityCall
    OPAR = MakeSelector("OPAR"), ///< open a parameter session: HostParameterOwner
    CHGP = MakeSelector("CHGP"), ///< change a parameter: HostParameterChange
    GPVL = MakeSelector("GPVL"), ///< evaluate the parameters' value lists
    GPAR = MakeSelector("GPAR"), ///< get the session's parameters: HostParameterList
    CPAR = MakeSelector("CPAR"), ///< close the session
    RPAS = MakeSelector("RPAS"), ///< run the parameter script of a new opening: HostElementRecord
    REPO = MakeSelector("REPO"), ///< correct a polygon: HostPolygonCorrection
    // HostGroupingCall
    GRUP = MakeSelector("GRUP"), ///< group
    UGRP = MakeSelector("UGRP"), ///< ungroup
    SUSP = MakeSelector("SUSP"), ///< switch the suspension of groups on or off
};

struct HostStory {
    std::int16_t index = 0;
    double elevation = 0;
    GS::UniString name;
};

struct HostStoryList {
    std::int16_t lowest = 0;
    std::int16_t highest = 0;
    std::vector<HostStory> stories;
};

enum class HostStoryOperation : std::int32_t {
    MakeCurrent = 0,
    Delete = 1,
    AddAbove = 3,
    SetHeight = 4,
    SetName = 5,
    SetElevation = 6,
};

struct HostStoryCommand {
    HostStoryOperation operation = HostStoryOperation::MakeCurrent;
    std::int16_t index = 0;
    double height = 0;
    double elevation = 0;
    GS::UniString name;
};

struct HostProjectInfo {
    static constexpr std::size_t kMaxFieldBytes = 255;

    std::array<std::string, 16> fields; ///< CP932
};

enum class HostWindowType : std::int32_t { FloorPlan = 1 };

struct HostWindowRequest {
    HostWindowType type = HostWindowType::FloorPlan;
};

using HostCallData =
    std::variant<std::monostate, HostStoryList*, const HostStoryCommand*, const HostProjectInfo*, os::Window*, bool*,
                 const HostWindowRequest*, const HostParameterOwner*, const HostParameterChange*, HostParameterList*,
                 const HostElementRecord*, HostPolygonCorrection*>;

/// An item of the selection.
struct API_Neig {
    API_Guid guid;
};

} // namespace host
