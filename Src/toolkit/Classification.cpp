#include "toolkit/Classification.h"

#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"

#include <map>

using namespace host;

namespace toolkit {
namespace {

using ItemsById = std::map<std::string, API_ClassificationItem, std::less<>>;

CommandCache<std::optional<ItemsById>> gClassificationItems;

void CollectClassificationChildren(const API_Guid& parent, ItemsById& items);

void CollectItems(const std::vector<API_ClassificationItem>& siblings, ItemsById& items) {
    for (const API_ClassificationItem& item : siblings) {
        items.try_emplace(item.id.ToAnsi(), item);
        CollectClassificationChildren(item.guid, items);
    }
}

void CollectClassificationChildren(const API_Guid& parent, ItemsById& items) {
    std::vector<API_ClassificationItem> children;
    if (!Failed(HostGetClassificationItemChildren(parent, children))) {
        CollectItems(children, items);
    }
}

std::optional<ItemsById> LookUpClassificationItems() {
    std::vector<API_Guid> systems;
    if (Failed(HostGetClassificationSystems(systems))) {
        return std::nullopt;
    }
    ItemsById items;
    for (const API_Guid& system : systems) {
        std::vector<API_ClassificationItem> roots;
        if (!Failed(HostGetClassificationRootItems(system, roots))) {
            CollectItems(roots, items);
        }
    }
    return items;
}

} // namespace

std::optional<API_ClassificationItem> FindClassificationItemById(std::string_view id) {
    auto& items = gClassificationItems.Get();
    if (!items && !(items = LookUpClassificationItems())) {
        return std::nullopt;
    }
    const auto found = items->find(id);
    return found != items->end() ? std::optional(found->second) : std::nullopt;
}

void AddClassificationToElement(const API_Guid& element, std::string_view id) {
    if (const auto item = FindClassificationItemById(id)) {
        HostAddElementClassification(element, item->guid);
    }
}

} // namespace toolkit
