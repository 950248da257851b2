#pragma once

#include <cstdint>
#include <string_view>

namespace toolkit {

/// The index of the layer with that name. A layer that has to be created is shown in every layer combination.
/// 0, which no layer has, when the host does not create it.
std::int32_t FindOrCreateLayer(std::string_view name);

} // namespace toolkit
