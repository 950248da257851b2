#include "rebar/Splitting.h"

#include "platform/host/Operations.h"
#include "rebar/SingleHoops.h"
#include "rebar/SingleStirrups.h"
#include "toolkit/Elements.h"

#include <algorithm>

using namespace host;

namespace rebar {
namespace {

void EndGroupSuspension() {
    bool suspended = false;
    if (!Failed(HostApplicationCall(HostSelector::ISSG, &suspended)) && suspended) {
        HostGroupingCall({}, HostSelector::SUSP);
    }
}

/// Groups must be suspended for one of their elements to be deleted alone; the host can only toggle that.
bool DeleteFromGroup(const API_Guid& element) {
    EndGroupSuspension();
    HostGroupingCall({&element, 1}, HostSelector::SUSP);
    return !Failed(HostDeleteElements({&element, 1}));
}

/// The single bars that replaced the object; none when it stays, counted or not.
std::vector<API_Guid> SplitObject(const API_Guid& guid, DecomposeMode mode) {
    auto object = CombinedObject::Read(guid);
    if (!object) {
        return {};
    }
    const bool complete =
        mode == DecomposeMode::Hoops ? PlaceIndividualHoops(*object) : PlaceIndividualStirrups(*object);
    if (object->SingleBars().empty()) {
        return {};
    }
    if (complete && DeleteFromGroup(guid)) {
        toolkit::ForgetIncomplete({&guid, 1}); // what it lacked, its single bars do not need
        return object->SingleBars();
    }
    HostDeleteElements(object->SingleBars()); // or they would be there twice
    return {};
}

struct Split {
    std::vector<API_Guid> replaced; ///< the combined objects that are gone
    std::vector<API_Guid> singles;  ///< the bars that took their place
};

/// Splits those of the candidates that are selected.
Split DecomposeBarObjects(DecomposeMode mode, const std::vector<API_Guid>& candidates) {
    std::vector<API_Neig> selection;
    if (Failed(HostGetSelection(selection))) {
        return {};
    }
    Split split;
    for (const API_Neig& item : selection) {
        if (std::ranges::count(candidates, item.guid) == 0) {
            continue;
        }
        const std::vector<API_Guid> singles = SplitObject(item.guid, mode);
        if (!singles.empty()) {
            split.replaced.push_back(item.guid);
            split.singles.insert(split.singles.end(), singles.begin(), singles.end());
        }
    }
    return split;
}

} // namespace

void SplitMemberBars(const MemberBars& bars, DecomposeMode mode) {
    std::vector<API_Neig> items;
    for (const API_Guid& guid : bars.Combined()) {
        items.push_back({guid});
    }
    const bool grouped = !Failed(HostGroupingCall(bars.All(), HostSelector::GRUP));
    HostDeselectAll();
    HostSelectElements(items);
    const Split split = DecomposeBarObjects(mode, bars.Combined());
    context::CountFailure(static_cast<int>(items.size() - split.replaced.size()));
    HostDeselectAll();
    EndGroupSuspension();

    // Only what stands after the split can be ungrouped.
    std::vector<API_Guid> standing = split.singles;
    for (const API_Guid& bar : bars.All()) {
        if (std::ranges::count(split.replaced, bar) == 0) {
            standing.push_back(bar);
        }
    }
    if (Failed(HostGroupingCall(standing, HostSelector::UGRP)) && grouped) {
        // The bars stay grouped. A combined object that could not be split is counted already.
        for (const API_Guid& bar : bars.All()) {
            if (std::ranges::count(bars.Combined(), bar) == 0) {
                toolkit::NoteIncomplete(bar);
            }
        }
    }
}

} // namespace rebar
