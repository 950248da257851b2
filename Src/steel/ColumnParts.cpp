/*
 * Works out what a steel column part looks like and where it stands, from its section record and
 * its solids. The type text gives a pattern; the pattern, the piece sizes and the signs of the
 * offsets give the shape that goes into the profile. The pattern also decides which solids are
 * measured for the axis and which point of them the axis passes through. Nothing is kept between
 * calls.
 */
#include "steel/ColumnParts.h"

#include "steel/SteelSteps.h"
#include "toolkit/Text.h"

using namespace data;
using namespace toolkit;

namespace steel {
namespace {

struct PatternType {
    std::string_view text;
    ColumnPattern pattern;
    std::int32_t solidCount;     ///< of one part
    std::int32_t measuredSolids; ///< the first of them, whose faces give the part's ends
};

// Searched by text for the pattern and by pattern for the solid counts, so each pattern needs
// exactly one row.
constexpr PatternType kPatternTypes[] = {
    {"H", ColumnPattern::H, 3, 3},   {"B", ColumnPattern::Box, 4, 4},   {"P", ColumnPattern::Pipe, 2, 2},
    {"T", ColumnPattern::T, 5, 3},   {"C", ColumnPattern::Cross, 7, 7}, {"L", ColumnPattern::L, 5, 3},
    {"LX", ColumnPattern::LX, 4, 2}, {"LY", ColumnPattern::LY, 4, 2},
};

PieceSize GetSizeInSingle(const SteelPiece& piece) {
    return {ToSingle(piece.h), ToSingle(piece.b), ToSingle(piece.tw), ToSingle(piece.tf)};
}

/// In plan, the middle of the edge from that point of the solid to the next.
Point2D GetEdgeMiddle(const MemberSolidRecord& solid, std::int32_t point) {
    // The next point is simply the following index, without wrapping round: 3 means the edge from
    // point 3 to point 4.
    return Mean(solid.points[point], solid.points[point + 1]).Plan();
}

// Only the extremes count, so several corners on one side do not pull the middle over: x values of
// 0, 0 and 100 give 50. The list must not be empty.
Point2D GetMiddleOfBounds(const std::vector<Point3D>& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point3D::x);
    const auto [front, back] = std::ranges::minmax(points, {}, &Point3D::y);
    return {Mean(left.x, right.x), Mean(front.y, back.y)};
}

/// The middle of the outer face of the H's flange that carries the T. Solids 1 and 2 are the two flanges.
Point2D FindCornerOfH(const MemberRecord& member, const ColumnSectionRecord& section, ColumnEnd part) {
    // The offsets are the top part's and the solids are the first in the list, whichever part is
    // asked for; `part` only decides which offset is read. Without a T along X, an `fx` of -50
    // picks the first flange and 0 the second.
    const SteelOffsets& sides = section.steel.top.offsets;
    const bool onFirstFlange = HasTeeAlongX(section.steel[part]) ? sides.fy >= 0 : sides.fx < 0;
    return onFirstFlange ? GetEdgeMiddle(member.solids[1], 1) : GetEdgeMiddle(member.solids[2], 3);
}

/// Where the webs of two Ts cross. Solids 1 and 2 lie on the one's centre line, and solid 3 on the other's.
Point2D FindCornerOfTees(const MemberRecord& member) {
    const Segment2D web = {GetEdgeMiddle(member.solids[1], 3), GetEdgeMiddle(member.solids[2], 3)};
    // The third solid's edge middle is dropped onto the line of the other web, which gives the
    // crossing even where the plates do not touch.
    return ProjectPointOnLine(GetEdgeMiddle(member.solids[3], 3), web);
}

} // namespace

ColumnPattern GetColumnPattern(const ColumnSteel& steel) {
    const std::string text = TrimField(steel.type);
    const auto* type = std::ranges::find(kPatternTypes, text, &PatternType::text);
    if (type != std::end(kPatternTypes)) {
        return type->pattern;
    }
    // A longer text such as "LY2" still counts as `LY`; everything else, empty text included, ends
    // up as `LX`.
    return text.starts_with("LY") ? ColumnPattern::LY : ColumnPattern::LX;
}

bool HasTeeAlongX(const ColumnSteel& steel) {
    const std::string shape = TrimField(steel.x.shape);
    return shape == "BT" || shape == "CT";
}

SteelShape SelectSteelColumnPart(const ColumnSectionRecord& section, ColumnEnd part, const SteelOffsets& sides) {
    const ColumnSteel& steel = section.steel[part];
    // For an H or a box, a piece along X with a height other than 0 settles the direction; the
    // offsets play no part.
    const bool alongX = ToSingle(steel.x.h) != 0;
    const bool filled = section.fillCode == "1";
    const Side x = sides.fx < 0 ? Side::Left : Side::Right;
    const Side y = sides.fy < 0 ? Side::Down : Side::Up;

    switch (GetColumnPattern(steel)) {
    case ColumnPattern::H:
        return alongX ? SteelShape::Hx : SteelShape::Hy;
    case ColumnPattern::Box:
        if (filled) {
            return alongX ? SteelShape::BoxCftX : SteelShape::BoxCftY;
        }
        return alongX ? SteelShape::BoxX : SteelShape::BoxY;
    case ColumnPattern::Pipe:
        return filled ? SteelShape::PipeCft : SteelShape::Pipe;
    case ColumnPattern::T:
        // Only the offset along the T's own direction is used: a T along X with an `fx` of -30 is
        // `TL`, whatever `fy` is.
        if (HasTeeAlongX(steel)) {
            return x == Side::Left ? SteelShape::TL : SteelShape::TR;
        }
        return y == Side::Down ? SteelShape::TD : SteelShape::TU;
    case ColumnPattern::Cross:
        return SteelShape::Cross;
    case ColumnPattern::L:
        return GetCornerShape(HasTeeAlongX(steel) ? CornerFamily::HAlongY : CornerFamily::HAlongX, x, y);
    case ColumnPattern::LY:
        return GetCornerShape(CornerFamily::TeeAlongY, x, y);
    default:
        return GetCornerShape(CornerFamily::TeeAlongX, x, y);
    }
}

MemberProfile MakeColumnProfile(const ColumnSteel& steel, SteelShape shape) {
    return {
        .kind = ProfileKind::Column,
        .shape = shape,
        .first = GetSizeInSingle(steel.x),
        .second = GetSizeInSingle(steel.y),
    };
}

Segment3D ComputeColumnSectionExtents(const MemberRecord& member, const ColumnSectionRecord& section,
                                      ColumnPattern pattern, ColumnEnd part) {
    // Dereferenced without a check because the table has a row for every pattern.
    const PatternType& type = *std::ranges::find(kPatternTypes, pattern, &PatternType::pattern);
    // What is left after one part's solids: 0 for a column in one part, so top and base both start
    // at solid 1. An H column with 6 solids leaves 3, so its base is measured from solid 4. Fewer
    // solids than one part needs cannot be measured, hence the exception.
    const std::int32_t otherSolids = member.solids.Count() - type.solidCount;
    if (otherSolids < 0) {
        throw IndexError();
    }
    const SolidRun measured = {part == ColumnEnd::Top ? 1 : otherSolids + 1, type.measuredSolids};

    const auto computeEnd = [&](PlateFace face) -> Point3D {
        if (pattern == ColumnPattern::Pipe) { // the axes of the outer and the inner wall
            const std::int32_t point = face == PlateFace::Start ? 1 : 2;
            return Mean(member.solids[measured.first].points[point], member.solids[measured.first + 1].points[point]);
        }
        // The height comes from the face's centre in every pattern below; only the plan position
        // may be replaced.
        const Point3D centre = GetFaceCentre(member, measured, face);
        Point2D plan = centre.Plan();
        if (pattern == ColumnPattern::Cross) {
            plan = GetMiddleOfBounds(GetFaceCorners(member, measured, face));
        } else if (pattern == ColumnPattern::L) {
            // This corner does not depend on the face, nor does that of two Ts, so both ends get
            // the same plan point and the axis is vertical.
            plan = FindCornerOfH(member, section, part);
        } else if (pattern == ColumnPattern::LX || pattern == ColumnPattern::LY) {
            plan = FindCornerOfTees(member);
        }
        return {plan.x, plan.y, centre.z};
    };
    const Point3D start = computeEnd(PlateFace::Start);
    const Point3D end = computeEnd(PlateFace::End);
    // The solids may run downwards, so the ends are swapped where needed to keep the lower one
    // first.
    return start.z > end.z ? Segment3D{end, start} : Segment3D{start, end};
}

} // namespace steel
