/*
 * Draws the cross-sections of steel columns as seen from above. DrawColumnProfile chooses by shape
 * between a single piece, a steel section filled with concrete, a corner of two pieces, and a
 * cross or T. The profile's first piece has its depth along X and the second along Y, and the
 * shape decides which of them is read. Only crosses and T shapes use the profile's offsets;
 * corners are placed from the origin by the sizes of their pieces.
 */
#include "steel/profiles/Drawings.h"
#include "steel/profiles/Outlines.h"

#include <numbers>

using toolkit::Point2D;

namespace steel {
namespace {

// Seen from above, a piece whose depth runs along X lies.
constexpr Orientation kAlongX = Orientation::Lying;
constexpr Orientation kAlongY = Orientation::Upright;

Drawing DrawFilledBox(const PieceSize& size, Orientation orientation) {
    const Hatch box = DrawBox(size, orientation);
    // The box's last contour, its inner edge, becomes the outline of the concrete, so the two
    // always meet. This depends on the order in which DrawBox lists its contours.
    return {box, {.contours = {box.contours.back()}, .fill = Fill::Concrete}};
}

Drawing DrawFilledPipe(const PieceSize& size) {
    // The concrete reaches the inner wall: a diameter of 400 with a wall of 10 gives a radius of
    // 190.
    const double radius = size.h / 2 - size.tw;
    // Two opposite points are enough, as each side between them is drawn as an arc of half a turn.
    const Contour halfCircleEnds = {{-radius, 0}, {radius, 0}};
    return {DrawPipe(size.h, size.tw),
            {.contours = {halfCircleEnds}, .arcAngle = std::numbers::pi, .fill = Fill::Concrete}};
}

/// An H that runs through, and what stands on the faces of its web.
Drawing DrawCrossOrTee(const MemberProfile& profile) {
    const PieceSize& x = profile.first;
    const PieceSize& y = profile.second;
    const auto& [wx, fx, wy, fy] = profile.offsets;
    // The web along X lies at y = wx and the web along Y at x = wy, so the webs cross at (wy, wx).
    // The offsets fx and fy move each H along its own depth.
    const Point2D websCross = {wy, wx};
    const Hatch hAlongX = Moved(DrawH(x, kAlongX), {fx, wx});
    const Hatch hAlongY = Moved(DrawH(y, kAlongY), {wy, fy});
    switch (profile.shape) {
    case SteelShape::Cross:
        // The stubs start at the face of the web and end where the whole H along Y would end. With
        // a depth of 400, fy = 20 and wx = 0, the lower one reaches 180 and the upper one 220,
        // together 400 again.
        return {hAlongX, Moved(DrawTee(y, Side::Down, {x.tw / 2, y.h / 2 - fy + wx}), websCross),
                Moved(DrawTee(y, Side::Up, {x.tw / 2, y.h / 2 + fy - wx}), websCross)};
    case SteelShape::TU:
        // The reach of a T is its full depth measured from the crossing of the webs, not from the
        // face of the web it stands on.
        return {hAlongX, Moved(DrawTee(y, Side::Up, {x.tw / 2, y.h}), websCross)};
    case SteelShape::TD:
        return {hAlongX, Moved(DrawTee(y, Side::Down, {x.tw / 2, y.h}), websCross)};
    case SteelShape::TR:
        return {hAlongY, Moved(DrawTee(x, Side::Right, {y.tw / 2, x.h}), websCross)};
    case SteelShape::TL:
        return {hAlongY, Moved(DrawTee(x, Side::Left, {y.tw / 2, x.h}), websCross)};
    default:
        return {};
    }
}

Drawing DrawCorner(const CornerShape& corner, const PieceSize& x, const PieceSize& y) {
    const Point2D alongX = {corner.x == Side::Right ? 1.0 : -1.0, 0};
    const Point2D alongY = {0, corner.y == Side::Up ? 1.0 : -1.0};
    switch (corner.family) {
    // The web that runs through reaches as far back as the other T's flange.
    case CornerFamily::TeeAlongX:
        // With a width of 200 for the piece along Y, the web along X runs from -100 to its depth,
        // and the other T starts at the face of that web.
        return {DrawTee(x, corner.x, {-y.b / 2, x.h}), DrawTee(y, corner.y, {x.tw / 2, y.h})};
    case CornerFamily::TeeAlongY:
        return {DrawTee(x, corner.x, {y.tw / 2, x.h}), DrawTee(y, corner.y, {-x.b / 2, y.h})};
    // The T continues the H's flange at the origin.
    case CornerFamily::HAlongX:
        // Moving the H by half its depth puts the outer face of one flange on the origin. With a
        // flange of 20 the T's web is centred at 10, in the middle of that flange, and starts at
        // the flange's tip, half the width away.
        return {Moved(DrawH(x, kAlongX), alongX * (x.h / 2)),
                Moved(DrawTee(y, corner.y, {x.b / 2, y.h}), alongX * (x.tf / 2))};
    case CornerFamily::HAlongY:
        return {Moved(DrawTee(x, corner.x, {y.b / 2, x.h}), alongY * (y.tf / 2)),
                Moved(DrawH(y, kAlongY), alongY * (y.h / 2))};
    }
    return {};
}

} // namespace

Drawing DrawColumnProfile(const MemberProfile& profile) {
    const PieceSize& x = profile.first;
    const PieceSize& y = profile.second;
    switch (profile.shape) {
    case SteelShape::Hx:
        return {DrawH(x, kAlongX)};
    case SteelShape::Hy:
        return {DrawH(y, kAlongY)};
    case SteelShape::BoxX:
        return {DrawBox(x, kAlongX)};
    case SteelShape::BoxY:
        return {DrawBox(y, kAlongY)};
    case SteelShape::BoxCftX:
        return DrawFilledBox(x, kAlongX);
    case SteelShape::BoxCftY:
        return DrawFilledBox(y, kAlongY);
    // Pipes, filled or not, are read from the first piece only.
    case SteelShape::Pipe:
        return {DrawPipe(x.h, x.tw)};
    case SteelShape::PipeCft:
        return DrawFilledPipe(x);
    default:
        const CornerShape* corner = FindCornerShape(profile.shape);
        return corner != nullptr ? DrawCorner(*corner, x, y) : DrawCrossOrTee(profile);
    }
}

} // namespace steel
