// Groups of values that many kinds of member carry, both as user properties and as IFC properties. Millimetres.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

/// The grid lines on which a member starts and ends. An empty name is not written.
struct GridLineNames {
    std::string startX;
    std::string startY;
    std::string endX;
    std::string endY;
};

/// A thickness per face: of the build-out (fukashi) or of the bars' cover (kaburi).
struct FaceThicknesses {
    std::int32_t all = 0;
    std::int32_t up = 0;
    std::int32_t down = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
};

struct StructureKind {
    std::string structure; ///< "RC" or "S"
    std::string part;      ///< girder, column and so on, as the trade calls them
};

/// A wall's build-outs, and the slits that part it from the frame, from its wing walls and from its openings.
struct WallSlits {
    std::int32_t fukashiLeft = 0;
    std::int32_t fukashiRight = 0;
    std::int32_t up = 0;
    std::int32_t down = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t wingStart = 0;
    std::int32_t wingEnd = 0;
    std::int32_t openingStart = 0;
    std::int32_t openingEnd = 0;
};

} // namespace toolkit
