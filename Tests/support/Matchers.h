/*
 * Lets tests compare points with a tolerance and see the coordinates when a comparison fails.
 */
#pragma once

#include "platform/host/Geometry.h"

#include <gmock/gmock.h>

namespace Geometry {

// Must stay in the namespace of Point2, where GoogleTest finds it by argument-dependent lookup.
inline void PrintTo(const Point2& point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Point3& point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

} // namespace Geometry

namespace support {

// Compares the distance between the points, not each coordinate by itself.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return Length(arg - expected) <= tolerance;
}

constexpr double kPointTolerance = 1e-6;

inline auto IsAt(Geometry::Point3 expected) {
    return IsWithin(kPointTolerance, expected);
}

inline auto IsAtPlan(Geometry::Point2 expected) {
    return IsWithin(kPointTolerance, expected);
}

} // namespace support
