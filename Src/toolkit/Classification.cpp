#include "toolkit/Classification.h"

#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"
#include "toolkit/Elements.h"

#include <map>

using namespace host;

namespace toolkit {
namespace {

using ItemsById = std::map<std::string, API_ClassificationItem, std::less<>>;

/// What the host gave; `complete` is false when one of its look-ups failed, so that an item may be missing.
struct ClassificationItems {
    ItemsById byId;
    bool complete = true;
};

/// Where the host keeps failing to list one branch, every walk asks again for the children of every item it reaches,
/// so walking anew for each element would cost a call per item for every element. A refusal that passes is over within
/// a few walks; after that, the last look-up serves the rest of the command, incomplete as it is.
constexpr int kClassificationWalksPerCommand = 3;

/// A complete look-up is kept at once; an incomplete one is walked again by the next element, up to the bound.
struct KeptItems {
    ClassificationItems items;
    int walks = 0;
};

CommandCache<KeptItems> gClassificationItems;

void CollectClassificationChildren(const API_Guid& parent, ClassificationItems& items);

void CollectItems(const std::vector<API_ClassificationItem>& siblings, ClassificationItems& items) {
    for (const API_ClassificationItem& item : siblings) {
        items.byId.try_emplace(item.id.ToAnsi(), item);
        CollectClassificationChildren(item.guid, items);
    }
}

void CollectClassificationChildren(const API_Guid& parent, ClassificationItems& items) {
    std::vector<API_ClassificationItem> children;
    if (Failed(HostGetClassificationItemChildren(parent, children))) {
        items.complete = false;
    } else {
        CollectItems(children, items);
    }
}

ClassificationItems LookUpClassificationItems() {
    std::vector<API_Guid> systems;
    if (Failed(HostGetClassificationSystems(systems))) {
        return {.complete = false};
    }
    ClassificationItems items;
    for (const API_Guid& system : systems) {
        std::vector<API_ClassificationItem> roots;
        if (Failed(HostGetClassificationRootItems(system, roots))) {
            items.complete = false;
        } else {
            CollectItems(roots, items);
        }
    }
    return items;
}

struct Found {
    std::optional<API_ClassificationItem> item;
    bool known = true; ///< false when the item may exist, but a look-up failed
};

Found Find(std::string_view id) {
    KeptItems& kept = gClassificationItems.Get();
    if (kept.walks == 0 || (!kept.items.complete && kept.walks < kClassificationWalksPerCommand)) {
        kept.items = LookUpClassificationItems();
        ++kept.walks;
    }
    const auto found = kept.items.byId.find(id);
    std::optional<API_ClassificationItem> item =
        found != kept.items.byId.end() ? std::optional(found->second) : std::nullopt;
    const bool known = kept.items.complete || item.has_value();
    return {std::move(item), known};
}

} // namespace

std::optional<API_ClassificationItem> FindClassificationItemById(std::string_view id) {
    return Find(id).item;
}

void AddClassificationToElement(const API_Guid& element, std::string_view id) {
    const Found found = Find(id);
    const bool added = found.known && (!found.item || !Failed(HostAddElementClassification(element, found.item->guid)));
    if (!added) {
        NoteIncomplete(element);
    }
}

} // namespace toolkit
