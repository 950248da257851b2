// The shape of the host wall that stands for one solid of a wall member, in the model's frame. Metres and
// radians, unless a field says otherwise.
#pragma once

#include "data/Members.h"
#include "platform/host/Extras.h"

namespace concrete {

struct WallShape {
    toolkit::Segment2D axis; ///< along the middle, as far as the wall reaches
    double bottom = 0;       ///< of its lowest point, in millimetres like the story levels
    double height = 0;
    std::optional<double> slantAngle;          ///< of a wall that leans; over a right angle when it leans to its left
    std::vector<host::HostCutPlane> cutPlanes; ///< for the ends that are not plumb, and a top or bottom that slopes
};

/// Nothing for a sliver that is too short to build. Throws `data::IndexError` for fewer than eight points.
std::optional<WallShape> ComputeWallShape(const toolkit::Segment3D& memberAxis, const data::MemberSolidRecord& solid);

} // namespace concrete
