// The host's attributes: what elements refer to by index.
#pragma once

#include "platform/host/Status.h"
#include "platform/host/VectorImage.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

constexpr std::size_t kMaxAttributeNameBytes = 255;

enum class HostAttributeType : std::int32_t {
    Layer = 2,
    Composite = 5,
    Material = 6,
    LayerCombination = 7,
    Profile = 10,
    BuildingMaterial = 16,
};

constexpr std::int16_t kLayerHiddenFlag = 0x1;
constexpr std::int16_t kSkinCoreFlag = 0x2;

/// The elements that may have a profile as their section.
struct HostProfileUse {
    bool walls = false;
    bool beams = false;
    bool columns = false;
};

struct HostAttributeRecord {
    HostAttributeType type = HostAttributeType::Layer;
    std::int32_t index = 0;
    std::string name;                   ///< CP932
    std::int16_t flags = 0;             ///< of a composite, bits 0 to 3: for walls, slabs, roofs, shells
    std::int32_t intersectionGroup = 0; ///< of a layer
    std::int16_t skinCount = 0;         ///< of a composite
    HostProfileUse use;                 ///< of a profile
};

/// A layer's state in a layer combination.
struct HostLayerState {
    std::int32_t layer = 0;
    std::int16_t flags = 0;
};

/// What a layer combination consists of.
struct HostAttributeDefinition {
    std::vector<HostLayerState> layers;
};

struct HostSkin {
    std::int16_t flags = 0;
    double thickness = 0;
};

/// Goes back through `HostDisposeAttributeDetails`.
struct HostAttributeDetails {
    HostHandle handle = 0;
    std::vector<HostSkin> skins;                    ///< of a composite
    std::optional<ProfileVectorImage> profileImage; ///< of a profile
};

} // namespace host
