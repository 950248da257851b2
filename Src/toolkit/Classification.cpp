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

/// Only a complete look-up is kept: an incomplete one is tried again by the next element.
CommandCache<std::optional<ItemsById>> gClassificationItems;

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
    const auto pick = [id](const ItemsById& items) {
        const auto found = items.find(id);
        return found != items.end() ? std::optional(found->second) : std::nullopt;
    };
    auto& cached = gClassificationItems.Get();
    if (cached) {
        return {pick(*cached)};
    }
    ClassificationItems items = LookUpClassificationItems();
    std::optional<API_ClassificationItem> item = pick(items.byId);
    if (items.complete) {
        cached = std::move(items.byId);
    }
    const bool known = items.complete || item.has_value();
    return {std::move(item), known};
}

} // namespace

std::optional<API_ClassificationItem> FindClassificationItemById(std::string_view id) {
    return Find(id).item;
}

bool AddClassificationToElement(const API_Guid& element, std::string_view id) {
    const Found found = Find(id);
    const bool added = found.known && (!found.item || !Failed(HostAddElementClassification(element, found.item->guid)));
    if (!added) {
        NoteIncomplete(element);
    }
    return added;
}

} // namespace toolkit
