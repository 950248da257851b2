// In the tables `h`, `b` and `w` are half the depth, half the width and half the web. The order of the vertices shows
// in the exported profiles, so a turned piece has a table of its own.
#include "steel/profiles/Outlines.h"

#include <numbers>

namespace steel {
namespace {

using enum Side;

constexpr double kQuarterTurn = std::numbers::pi / 2;

Hatch Polygon(Contour contour) {
    return {.contours = {std::move(contour)}};
}

Contour Rectangle(double width, double height) {
    const double x = width / 2;
    const double y = height / 2;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

/// To be joined by quarter arcs.
Contour Circle(double diameter) {
    const double r = diameter / 2;
    return {{-r, 0}, {0, -r}, {r, 0}, {0, r}};
}

} // namespace

Hatch DrawBox(const PieceSize& size, Orientation orientation) {
    const double holeWidth = size.b - 2 * size.tw;
    const double holeDepth = size.h - 2 * size.tf;
    if (orientation == Orientation::Upright) {
        return {.contours = {Rectangle(size.b, size.h), Rectangle(holeWidth, holeDepth)}};
    }
    return {.contours = {Rectangle(size.h, size.b), Rectangle(holeDepth, holeWidth)}};
}

Hatch DrawPipe(double diameter, double wall) {
    return {.contours = {Circle(diameter), Circle(diameter - 2 * wall)}, .arcAngle = kQuarterTurn};
}

Hatch DrawFlatBar(double depth, double width) {
    return Polygon(Rectangle(width, depth));
}

Hatch DrawRoundBar(double diameter) {
    return {.contours = {Circle(diameter)}, .arcAngle = kQuarterTurn};
}

// clang-format off

Hatch DrawH(const PieceSize& size, Orientation orientation) {
    const double h = size.h / 2;
    const double b = size.b / 2;
    const double w = size.tw / 2;
    const double f = h - size.tf; // the flanges' inner faces
    if (orientation == Orientation::Upright) {
        return Polygon({{-b, -h}, {b, -h}, {b, -f}, {w, -f}, {w, f}, {b, f},
                        {b, h}, {-b, h}, {-b, f}, {-w, f}, {-w, -f}, {-b, -f}});
    }
    return Polygon({{-h, -b}, {-f, -b}, {-f, -w}, {f, -w}, {f, -b}, {h, -b},
                    {h, b}, {f, b}, {f, w}, {-f, w}, {-f, b}, {-h, b}});
}

Hatch DrawChannel(const PieceSize& size, Side opening) {
    const double h = size.h / 2;
    const double b = size.b / 2;
    const double f = h - size.tf; // the flanges' inner faces
    const double i = b - size.tw; // the web's inner face
    switch (opening) {
    case Right: return Polygon({{-b, -h}, {b, -h}, {b, -f}, {-i, -f}, {-i, f}, {b, f}, {b, h}, {-b, h}});
    case Left:  return Polygon({{-b, -h}, {b, -h}, {b, h}, {-b, h}, {-b, f}, {i, f}, {i, -f}, {-b, -f}});
    case Up:    return Polygon({{-h, -b}, {h, -b}, {h, b}, {f, b}, {f, -i}, {-f, -i}, {-f, b}, {-h, b}});
    default:    return Polygon({{-h, -b}, {-f, -b}, {-f, i}, {f, i}, {f, -b}, {h, -b}, {h, b}, {-h, b}});
    }
}

Hatch DrawLipChannel(const PieceSize& size, Side opening) {
    const double h = size.h / 2;
    const double b = size.b / 2;
    const double f = h - size.tf; // the flanges' inner faces
    const double i = b - size.tf; // the inner faces of the web and the lips
    const double l = h - size.tw; // the lips' edges
    switch (opening) {
    case Right: return Polygon({{-b, -h}, {b, -h}, {b, -l}, {i, -l}, {i, -f}, {-i, -f},
                                {-i, f}, {i, f}, {i, l}, {b, l}, {b, h}, {-b, h}});
    case Left:  return Polygon({{-b, -h}, {b, -h}, {b, h}, {-b, h}, {-b, l}, {-i, l},
                                {-i, f}, {i, f}, {i, -f}, {-i, -f}, {-i, -l}, {-b, -l}});
    case Up:    return Polygon({{-h, -b}, {h, -b}, {h, b}, {l, b}, {l, i}, {f, i},
                                {f, -i}, {-f, -i}, {-f, i}, {-l, i}, {-l, b}, {-h, b}});
    default:    return Polygon({{-h, -b}, {-l, -b}, {-l, -i}, {-f, -i}, {-f, i}, {f, i},
                                {f, -i}, {l, -i}, {l, -b}, {h, -b}, {h, b}, {-h, b}});
    }
}

Hatch DrawAngle(const PieceSize& size, Side opening) {
    const double h = size.h / 2;
    const double b = size.b / 2;
    const double f = h - size.tw; // the inner face of the leg across the depth
    const double i = b - size.tw; // that of the leg along it
    switch (opening) {
    case Right: return Polygon({{-b, -h}, {-i, -h}, {-i, f}, {b, f}, {b, h}, {-b, h}});
    case Left:  return Polygon({{i, -h}, {b, -h}, {b, h}, {-b, h}, {-b, f}, {i, f}});
    case Up:    return Polygon({{-h, -b}, {h, -b}, {h, b}, {f, b}, {f, -i}, {-h, -i}});
    default:    return Polygon({{f, -b}, {h, -b}, {h, b}, {-h, b}, {-h, i}, {f, i}});
    }
}

Hatch DrawTee(const PieceSize& size, Side flange, const TeeReach& reach) {
    const double b = size.b / 2;
    const double w = size.tw / 2;
    const double s = reach.webFoot;
    const double e = reach.flangeFace;
    const double f = e - size.tf; // the flange's inner face
    switch (flange) {
    case Right: return Polygon({{s, -w}, {f, -w}, {f, -b}, {e, -b}, {e, b}, {f, b}, {f, w}, {s, w}});
    case Left:  return Polygon({{-e, -b}, {-f, -b}, {-f, -w}, {-s, -w}, {-s, w}, {-f, w}, {-f, b}, {-e, b}});
    case Up:    return Polygon({{-w, s}, {w, s}, {w, f}, {b, f}, {b, e}, {-b, e}, {-b, f}, {-w, f}});
    default:    return Polygon({{-b, -e}, {b, -e}, {b, -f}, {w, -f}, {w, -s}, {-w, -s}, {-w, -f}, {-b, -f}});
    }
}

// clang-format on

} // namespace steel
