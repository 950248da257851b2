/*
 * Builds the solids of steel pieces. A section is first listed as rectangles in its own plane, and
 * each rectangle is then drawn out along a line into a box of eight points. Round sections skip
 * both steps and become two-point solids with the radius as their code. Beams hang below their
 * line and braces are centred on it, while columns combine up to three sets of plates, turned
 * together about the axis.
 */
#include "sample/SteelPlates.h"

namespace sample {
namespace {

/// A plate in the section's plane, where x runs across the piece and y along its depth.
struct Plate {
    // `low` holds the smaller x and y, `high` the larger.
    Point2 low;
    Point2 high;
};

using Plates = std::vector<Plate>;

/// Centred, with the flanges first.
Plates ListPlates(const SteelPiece& piece) {
    // For an H of 400 by 200 with 8 and 13 thick plates, `h` is 200, `b` 100 and `inner` 187, so
    // the web reaches from -187 to 187 between the flanges.
    const double h = piece.h / 2;
    const double b = piece.b / 2;
    const double inner = h - piece.tf;
    const Plate bottom = {{-b, -h}, {b, -inner}};
    const Plate top = {{-b, inner}, {b, h}};
    const Plate leftWeb = {{-b, -inner}, {piece.tw - b, inner}};
    if (piece.shape == "B") {
        return {bottom, top, leftWeb, {{b - piece.tw, -inner}, {b, inner}}};
    }
    if (piece.shape == "C" || piece.shape == "M") {
        return {bottom, top, leftWeb};
    }
    // The only flange is at the top, so the web goes down to the full depth. The flange still
    // comes second, as in the shapes with two.
    if (piece.shape == "CT") {
        return {{{-piece.tw / 2, -h}, {piece.tw / 2, inner}}, top};
    }
    if (piece.shape == "FB") {
        return {{{-b, -h}, {b, h}}};
    }
    return {bottom, top, {{-piece.tw / 2, -inner}, {piece.tw / 2, inner}}};
}

/// The web from `foot` on, and the flange whose outer face is at `reach`.
Plates ListTeePlates(const SteelPiece& piece, double foot, double reach) {
    // A foot of 5, a reach of 200 and a flange of 13 give a web from 5 to 187 and a flange from
    // 187 to 200. Here the web comes first.
    const double inner = reach - piece.tf;
    return {{{-piece.tw / 2, foot}, {piece.tw / 2, inner}}, {{-piece.b / 2, inner}, {piece.b / 2, reach}}};
}

/// Adds the plates along the line. `depth` is the unit vector of their y.
void Extrude(std::vector<Solid>& solids, const Plates& plates, const Line& line, Point3 across, Point3 depth) {
    for (const auto& [low, high] : plates) {
        Solid& solid = solids.emplace_back();
        for (const Point3& end : {line.start, line.end}) {
            // The corners go round the rectangle, first at the line's start and then at its end,
            // so points 0 and 4 share an edge along the piece.
            for (const Point2& corner : {low, Point2{high.x, low.y}, high, Point2{low.x, high.y}}) {
                solid.points.push_back(end + across * corner.x + depth * corner.y);
            }
        }
    }
}

/// The outer and the inner wall, each with its radius for a code.
std::vector<Solid> MakePipe(const Line& axis, double diameter, double wall) {
    return {{{axis.start, axis.end}, diameter / 2}, {{axis.start, axis.end}, diameter / 2 - wall}};
}

} // namespace

std::vector<Solid> MakeBeamPlates(const SteelPiece& piece, const Line& top, double code) {
    // The plates are centred, so a piece 400 deep moves down by 200 to bring its top to the line.
    const Line middle = top.Moved(kUp * (-piece.h / 2));
    // A pipe returns before the codes are set, since its codes hold the radii; `code` is not used
    // for it.
    if (piece.shape == "P") {
        return MakePipe(middle, piece.h, piece.tw);
    }
    std::vector<Solid> solids;
    // The depth is straight up even when the line slopes, so the end faces stay vertical.
    Extrude(solids, ListPlates(piece), middle, top.Left() * -1, kUp);
    for (Solid& solid : solids) {
        solid.code = code;
    }
    return solids;
}

std::vector<Solid> MakeBracePlates(const BraceSection& section, const Line& axis) {
    const auto& p = section.dimensions;
    if (section.type == "P" || section.type == "R") {
        return MakePipe(axis, p[0], p[1]);
    }
    // A box has a single thickness, which serves webs and flanges alike; other shapes have the
    // flange's in the fourth place.
    const SteelPiece piece = {section.type, p[0], p[1], p[2], section.type == "B" ? p[2] : p[3]};
    std::vector<Solid> solids;
    // Unlike a beam's, the depth is square to the axis, so a sloping brace keeps its true section.
    Extrude(solids, ListPlates(piece), axis, axis.Left() * -1, Cross(axis.Direction(), axis.Left()));
    return solids;
}

std::vector<Solid> MakeColumnPlates(const ColumnSteel& steel, const Line& axis, double rotation) {
    const SteelPiece& x = steel.x;
    const SteelPiece& y = steel.y;
    if (steel.type == "P") {
        return MakePipe(axis, x.h, x.tw);
    }
    std::vector<Solid> solids;
    // Shift and depth are both given for a rotation of 0 and turned here, so that the parts of a
    // combined section stay together.
    const auto add = [&](const Plates& plates, Point2 depth, Point2 shift = {}) {
        Extrude(solids, plates, axis.Moved(Turned(shift, rotation)), Turned(depth, rotation - 90),
                Turned(depth, rotation));
    };
    constexpr Point2 kRight = {1, 0};
    constexpr Point2 kLeft = {-1, 0};
    constexpr Point2 kBack = {0, 1};
    constexpr Point2 kFront = {0, -1};
    // In a T or an L, a tee in `x` makes `y` the whole piece that it joins; otherwise `x` is the
    // whole one.
    const bool teeAlongX = x.shape == "BT" || x.shape == "CT";

    if (steel.type == "H" || steel.type == "B") {
        // A single piece may be in either place: an `x` without depth means that `y` holds it.
        add(ListPlates(x.h != 0 ? x : y), x.h != 0 ? kLeft : kBack);
    } else if (steel.type == "C") {
        add(ListPlates(x), kLeft);
        // The second piece is split into two tees, one on each side of the first one's web. A web
        // of 10 and a `y` 400 deep give tees from 5 to 200.
        add(ListTeePlates(y, x.tw / 2, y.h / 2), kFront);
        add(ListTeePlates(y, x.tw / 2, y.h / 2), kBack);
    } else if (steel.type == "T" && teeAlongX) {
        add(ListPlates(y), kBack);
        add(ListTeePlates(x, y.tw / 2, x.h), kRight);
    } else if (steel.type == "T") {
        add(ListPlates(x), kLeft);
        add(ListTeePlates(y, x.tw / 2, y.h), kBack);
    } else if (steel.type == "L" && teeAlongX) {
        // Half its depth of shift puts the outer face of the flange on the axis, which is the
        // corner. The tee starts at that flange's edge, level with the middle of its thickness: a
        // flange of 200 by 20 puts it at 100 across and 10 back.
        add(ListPlates(y), kBack, kBack * (y.h / 2));
        add(ListTeePlates(x, y.b / 2, x.h), kRight, kBack * (y.tf / 2));
    } else if (steel.type == "L") {
        add(ListPlates(x), kLeft, kRight * (x.h / 2));
        add(ListTeePlates(y, x.b / 2, y.h), kBack, kRight * (x.tf / 2));
    } else {
        // Two tees meet here. The one that runs through starts at minus half the other's width,
        // and the other starts at the face of its web. Types not named above are treated like
        // "LX".
        const bool yRunsThrough = steel.type == "LY";
        add(ListTeePlates(x, yRunsThrough ? y.tw / 2 : -y.b / 2, x.h), kRight);
        add(ListTeePlates(y, yRunsThrough ? -x.b / 2 : x.tw / 2, y.h), kBack);
    }
    return solids;
}

} // namespace sample
