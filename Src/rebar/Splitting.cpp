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

bool SplitObject(const API_Guid& guid, DecomposeMode mode) {
    auto object = CombinedObject::Read(guid);
    if (!object) {
        return false;
    }
    const bool complete =
        mode == DecomposeMode::Hoops ? PlaceIndividualHoops(*object) : PlaceIndividualStirrups(*object);
    if (object->SingleBars().empty()) {
        return false;
    }
    if (complete && DeleteFromGroup(guid)) {
        return true;
    }
    HostDeleteElements(object->SingleBars()); // or they would be there twice
    return false;
}

/// Splits those of the candidates that are selected, and gives their number.
int DecomposeBarObjects(DecomposeMode mode, const std::vector<API_Guid>& candidates) {
    std::vector<API_Neig> selection;
    if (Failed(HostGetSelection(selection))) {
        return 0;
    }
    int splitCount = 0;
    for (const API_Neig& item : selection) {
        if (std::ranges::count(candidates, item.guid) > 0 && SplitObject(item.guid, mode)) {
            ++splitCount;
        }
    }
    return splitCount;
}

} // namespace

void SplitMemberBars(const MemberBars& bars, DecomposeMode mode) {
    std::vector<API_Neig> items;
    for (const API_Guid& guid : bars.Combined()) {
        items.push_back({guid});
    }
    HostGroupingCall(bars.All(), HostSelector::GRUP);
    HostDeselectAll();
    HostSelectElements(items);
    context::CountFailure(static_cast<int>(items.size()) - DecomposeBarObjects(mode, bars.Combined()));
    HostDeselectAll();
    EndGroupSuspension();
    if (Failed(HostGroupingCall(bars.All(), HostSelector::UGRP))) {
        // The bars stay grouped. A combined object that was split is gone, one that was not is counted already.
        for (const API_Guid& bar : bars.All()) {
            if (std::ranges::count(bars.Combined(), bar) == 0) {
                toolkit::NoteIncomplete(bar);
            }
        }
    }
}

} // namespace rebar
