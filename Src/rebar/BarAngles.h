// The angles by which the bars' library parts are turned. Degrees.
#pragma once

#include "toolkit/Geometry.h"

namespace rebar {

/// How far an upright axis leans: `aboutX` towards -Y, `aboutY` towards +X.
struct Tilt {
    double aboutX = 0;
    double aboutY = 0;
};

/// In [0, 180): opposite directions give 0 like parallel ones, and a direction without length gives 90.
double GetVectorAngleDeg(toolkit::Point3D a, toolkit::Point3D b);

/// Of an axis in millimetres.
Tilt ComputeBarTiltAngles(const toolkit::Segment3D& axis);

/// The vector at length 1; zero stays zero.
toolkit::Point3D Normalize(toolkit::Point3D vector);

} // namespace rebar
