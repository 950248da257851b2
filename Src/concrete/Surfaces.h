// The indices of the surface materials in which concrete members are shown.
#pragma once

#include <cstdint>

namespace concrete {

constexpr std::int16_t gRcGirderMaterialIndex = 3;
constexpr std::int16_t gRcBeamMaterialIndex = 3;
constexpr std::int16_t gSlabMaterialIndex = 3;
constexpr std::int16_t gWallMaterialIndex = 3;
constexpr std::int16_t gFoundationMaterialIndex = 4;

} // namespace concrete
