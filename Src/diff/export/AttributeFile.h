// Attribute.csv: the attributes and stories, each with the index by which the element files refer to it.
#pragma once

#include "platform/host/Status.h"

#include <string>
#include <unordered_set>

namespace diff {

using LayerSet = std::unordered_set<std::int32_t>;

struct CollectedAttributes {
    host::HostStatus status = host::HostError::None; ///< after a failure the rest is incomplete
    std::string text;                                ///< of the file
    LayerSet hiddenLayers;
};

/// Fails when the host does not list a kind of attribute, or the stories. One attribute that cannot be read is left
/// out.
CollectedAttributes CollectAttributes();

} // namespace diff
