#include "rebar/BarAngles.h"

#include "toolkit/Numbers.h"

using namespace toolkit;

namespace rebar {

Point3D Normalize(Point3D vector) {
    const double length = Length(vector);
    return length > 0 ? vector / length : vector;
}

double GetVectorAngleDeg(Point3D a, Point3D b) {
    constexpr double kSquare = 0.00001;
    constexpr double kParallel = 0.99999;
    const double cosine = Dot(Normalize(a), Normalize(b));
    if (std::abs(cosine) <= kSquare) {
        return 90;
    }
    return std::abs(cosine) >= kParallel ? 0 : Degrees(std::acos(cosine));
}

Tilt ComputeBarTiltAngles(const Segment3D& axis) {
    constexpr double kNoLean = 0.1; // mm
    const Point3D run = axis.Vector();
    const bool leansOneWay = std::abs(run.x) < kNoLean || std::abs(run.y) < kNoLean;
    // From the vertical: of the axis as seen along X or Y, or of the axis itself when it leans only one way.
    const auto lean = [&](double across) {
        return Degrees(std::atan2(leansOneWay ? Length(run.Plan()) : std::abs(across), std::abs(run.z)));
    };
    return {
        .aboutX = run.y == 0 ? 0 : std::copysign(lean(run.y), -run.y),
        .aboutY = run.x == 0 ? 0 : std::copysign(lean(run.x), run.x),
    };
}

} // namespace rebar
