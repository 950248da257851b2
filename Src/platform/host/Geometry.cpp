#include "platform/host/Geometry.h"

#include <cmath>

namespace Geometry {

double Length(Point2 vector) {
    return std::sqrt(Dot(vector, vector));
}

double Length(Point3 vector) {
    return std::sqrt(Dot(vector, vector));
}

double GetVectors3DAngle(Point3 a, Point3 b) {
    // Unlike acos, atan2 keeps its precision for the nearly parallel vectors of a gently sloping member.
    const double across = Length(Cross(a, b));
    const double along = Dot(a, b);
    return across == 0 && along == 0 ? 0 : std::atan2(across, along);
}

Point2 RotCoord(Point2 centre, Point2 point, double sine, double cosine) {
    const Point2 arm = point - centre;
    return centre + Point2{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
}

} // namespace Geometry
