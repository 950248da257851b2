/*
 * Computes the eight corners of boxes by setting a face of four offsets at the start of a line and
 * then at its end. The box functions differ in how they build that face and in the order of its
 * corners, which callers rely on.
 */
#include "sample/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sample {
namespace {

std::vector<Point3> Sweep(const Line& line, std::initializer_list<Point3> face) {
    std::vector<Point3> corners;
    for (const Point3& end : {line.start, line.end}) {
        for (const Point3& offset : face) {
            corners.push_back(end + offset);
        }
    }
    return corners;
}

} // namespace

// Start and end must differ, as their distance is the divisor.
Point3 Line::Direction() const {
    return (end - start) / Length(end - start);
}

// The cross product with the upward vector is level whatever the slope. A line along X has its
// left along Y.
Point3 Line::Left() const {
    const Point3 left = Cross(kUp, end - start);
    return left / Length(left);
}

Line Line::Shortened(double atStart, double atEnd) const {
    return {start + Direction() * atStart, end - Direction() * atEnd};
}

Point3 Turned(Point2 vector, double rotation) {
    const double radians = rotation * std::numbers::pi / 180;
    const Point2 turned = RotCoord({}, vector, std::sin(radians), std::cos(radians));
    return {turned.x, turned.y, 0};
}

std::vector<Point3> UprightBox(const Line& axis, Point2 size, double rotation) {
    const Point3 x = Turned({size.x / 2, 0}, rotation);
    const Point3 y = Turned({0, size.y / 2}, rotation);
    // Unturned, 700 by 600 gives (-350, -300), (350, -300), (350, 300), (-350, 300).
    return Sweep(axis, {(x + y) * -1, x - y, x + y, y - x});
}

std::vector<Point3> BeamBox(const Line& top, double width, double depth) {
    const Point3 left = top.Left() * (width / 2);
    const Point3 down = kUp * -depth;
    return Sweep(top, {down + left, down - left, left * -1, left});
}

std::vector<Point3> StirrupBox(const Line& top, double width, double depth) {
    std::vector<Point3> corners = BeamBox(top, width, depth);
    // Each face is reversed by itself, so that the start face stays first.
    std::reverse(corners.begin(), corners.begin() + 4);
    std::reverse(corners.begin() + 4, corners.end());
    return corners;
}

} // namespace sample
