/*
 * Resolves layer names to host indices, asking the host at most once per command for a name that
 * succeeds. A name goes from the command's cache to a search in the host and, if that finds
 * nothing, to the creation of a layer. Only a newly created layer has its flags cleared in the
 * layer combinations; one that already exists keeps its state there.
 */
#include "toolkit/Layers.h"

#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"
#include "toolkit/Text.h"

#include <map>

using namespace host;

namespace toolkit {
namespace {

// std::less<> allows a look-up by string_view without building a string.
CommandCache<std::map<std::string, std::int32_t, std::less<>>> gLayerIndices;

void ClearLayerFlagsInAllCombinations(std::int32_t layer) {
    std::int32_t count = 0;
    if (Failed(HostGetAttributeCount(HostAttributeType::LayerCombination, count))) {
        return;
    }
    for (std::int32_t index = count; index >= 1; --index) {
        HostAttributeRecord combination{.type = HostAttributeType::LayerCombination, .index = index};
        HostAttributeDefinition definition;
        if (Failed(HostGetAttribute(combination)) ||
            Failed(HostGetAttributeDefinition(combination.type, index, definition))) {
            // A combination that cannot be read is passed over, and the others are still changed.
            continue;
        }
        for (HostLayerState& state : definition.layers) {
            if (state.layer == layer) {
                state.flags = 0;
            }
        }
        // The definition goes back whole, with the states of the other layers as they were read.
        HostChangeAttribute(combination, definition);
    }
}

std::int32_t AskHostForLayer(const std::string& name) {
    HostAttributeRecord existing{.type = HostAttributeType::Layer, .name = name};
    if (!Failed(HostFindAttributeByName(existing)) && existing.index != 0) {
        return existing.index;
    }
    HostAttributeRecord created{.type = HostAttributeType::Layer, .name = name, .intersectionGroup = 1};
    if (Failed(HostCreateAttribute(created))) {
        return 0;
    }
    ClearLayerFlagsInAllCombinations(created.index);
    return created.index;
}

} // namespace

std::int32_t FindOrCreateLayer(std::string_view name) {
    auto& indices = gLayerIndices.Get();
    if (const auto known = indices.find(name); known != indices.end()) {
        return known->second;
    }
    const std::int32_t index = AskHostForLayer(std::string(CutToBytes(name, kMaxAttributeNameBytes)));
    // The key is the uncut name, so a long name is found again as the caller gives it. A failure
    // is not stored, so the next call asks the host again.
    if (index != 0) {
        indices.emplace(name, index);
    }
    return index;
}

} // namespace toolkit
