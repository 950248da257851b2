// Where a footing's library part stands, worked out from the corners of its solid. Millimetres and degrees.
#pragma once

#include "data/Foundations.h"
#include "data/Members.h"

namespace concrete {

enum class FootingShape {
    Box,
    Strip,
    Triangle,
    Shape31,
    Shape32, ///< a rectangle with one corner cut off
    Shape33,
    Shape41X,
    Shape41Y,
    HexagonX,
    HexagonY,
};

FootingShape GetFootingShape(const data::FoundationSectionRecord& section);

struct FootingPlacement {
    toolkit::Point3D centre;
    double angle = 0;
    std::vector<double> offsets; ///< of its cut corners, as many as the shape has: the library part's A, B and C
};

/// Nothing when the corners do not make the section's shape. Throws `data::IndexError` when there are too few.
std::optional<FootingPlacement> ComputeFoundationPlacement(const data::MemberRecord& member,
                                                           const data::FoundationSectionRecord& section);

} // namespace concrete
