// The corners of boxes, in the orders in which the structural data lists them.
#pragma once

#include "sample/Model.h"

namespace sample {

constexpr Point3 kUp = {0, 0, 1};

struct Line {
    Point3 start;
    Point3 end;

    /// The unit vector from start to end.
    Point3 Direction() const;
    /// The level unit vector to the left of a line that is not vertical.
    Point3 Left() const;
    /// 0 is the start, 1 the end.
    Point3 At(double fraction) const { return start + (end - start) * fraction; }
    Line Moved(Point3 by) const { return {start + by, end + by}; }
    Line Shortened(double atStart, double atEnd) const;
};

/// A level vector, turned counter-clockwise by so many degrees.
Point3 Turned(Point2 vector, double rotation);

/// The four corners around the axis's start and then those around its end: counter-clockwise, and the first edge along
/// the section's own X.
std::vector<Point3> UprightBox(const Line& axis, Point2 size, double rotation = 0);

/// The box under a line along the middle of its top: the start face, then the end face, each in the order bottom left,
/// bottom right, top right, top left.
std::vector<Point3> BeamBox(const Line& top, double width, double depth);

/// The same box with each face in the order top left, top right, bottom right, bottom left.
std::vector<Point3> StirrupBox(const Line& top, double width, double depth);

} // namespace sample
