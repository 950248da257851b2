#pragma once

#include <cstdint>
#include <string>

namespace frame {

/// Days, hours, minutes and seconds from the first that is not 0; empty for no time at all.
std::string FormatElapsedTime(std::int32_t seconds);

} // namespace frame
