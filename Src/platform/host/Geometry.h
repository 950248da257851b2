// The host's geometry library: points, which double as vectors, and their algebra. Angles are radians.
#pragma once

namespace Geometry {

struct Point2 {
    double x = 0;
    double y = 0;

    bool operator==(const Point2&) const = default;
};

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;

    /// The point seen from above.
    constexpr Point2 Plan() const { return {x, y}; }
    bool operator==(const Point3&) const = default;
};

// clang-format off
constexpr Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point2 operator*(Point2 a, double factor) { return {a.x * factor, a.y * factor}; }
constexpr Point2 operator/(Point2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
constexpr double Dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
constexpr double Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

constexpr Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3 operator*(Point3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
constexpr Point3 operator/(Point3 a, double divisor) { return {a.x / divisor, a.y / divisor, a.z / divisor}; }
constexpr double Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// clang-format on

constexpr Point3 Cross(Point3 a, Point3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(Point2 vector);
double Length(Point3 vector);

/// The unsigned angle between two vectors, 0 to π; 0 when either has no length.
double GetVectors3DAngle(Point3 a, Point3 b);

/// `point` turned counter-clockwise about `centre` by the angle of that sine and cosine.
Point2 RotCoord(Point2 centre, Point2 point, double sine, double cosine);

} // namespace Geometry
