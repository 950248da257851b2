// Units and number conversions. The structural data speaks millimetres and degrees, the host metres and radians.
#pragma once

#include "platform/host/Geometry.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace toolkit {

/// Lengths in millimetres that differ by less than this count as equal.
constexpr double kTolerance = 0.0001;

/// Of a length or a point.
template <typename Length>
constexpr auto Metres(Length millimetres) {
    return millimetres / 1000.0;
}

template <typename Length>
constexpr auto Millimetres(Length metres) {
    return metres * 1000.0;
}

constexpr double Radians(double degrees) {
    return degrees * 0.017453292519943295;
}

constexpr double Degrees(double radians) {
    return radians * 57.29577951308232;
}

/// The whole part of the value. One beyond the type's range saturates, and NaN gives 0.
template <std::signed_integral Integer = int>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return std::isnan(value) ? Integer{0} : static_cast<Integer>(value);
}

/// Halves go away from zero.
inline double RoundToDigits(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

} // namespace toolkit
