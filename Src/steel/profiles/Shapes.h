// The sections for which there are custom profiles. Millimetres.
#pragma once

#include "data/ColumnSections.h"

#include <array>
#include <string_view>

namespace steel {

/// The numbers are those of the comparison program's files, from which any other number may come as well.
/// U, D, R and L say where a piece points in the section's plane: up, down, right or left.
enum class SteelShape : std::int32_t {
    None = 0,
    H = 1,
    Hx = 2, ///< the depth along X
    Hy = 3,
    BoxX = 4,
    BoxY = 5,
    BoxCftX = 6, ///< CFT: a tube filled with concrete
    BoxCftY = 7,
    Pipe = 8,
    PipeCft = 9,
    ChannelL = 10,
    ChannelR = 11,
    Cross = 12,
    // An H with a T on its web.
    TU = 13,
    TD = 14,
    TR = 15,
    TL = 16,
    // An L of two Ts, of which the one along X, or along Y, runs through.
    LXRU = 17,
    LXRD = 18,
    LXLU = 19,
    LXLD = 20,
    LYUR = 21,
    LYUL = 22,
    LYDR = 23,
    LYDL = 24,
    // An L of an H along X, or along Y, and a T.
    LHXRU = 25,
    LHXRD = 26,
    LHXLU = 27,
    LHXLD = 28,
    LHYUR = 29,
    LHYUL = 30,
    LHYDR = 31,
    LHYDL = 32,
    CutTee = 33,
    LipChannel = 34,
    DoubleLipChannel = 35,
    Channel = 36,
    DoubleChannel = 37,
    Angle = 38,
    DoubleAngle = 39,
};

/// With the dimensions that each has.
enum class BraceShape : std::int32_t {
    LipChannel = 40,       ///< depth, width, lip, plate
    Channel = 41,          ///< depth, width, web, flange
    DoubleChannel = 42,    ///< likewise
    Angle = 43,            ///< depth, width, thickness
    DoubleAngle = 44,      ///< likewise
    H = 45,                ///< depth, width, web, flange, radius
    RoundBar = 46,         ///< diameter
    Pipe = 47,             ///< diameter, wall
    Box = 48,              ///< depth, width, wall
    BuiltUpH = 49,         ///< depth, width, web, flange
    DoubleLipChannel = 50, ///< depth, width, lip, plate
    CutTee = 51,           ///< depth, width, web, flange, radius
    FlatBar = 52,          ///< depth, width
};

enum class ProfileKind : std::int32_t { Beam = 0, Brace = 1, Column = 2 };

enum class Orientation { Upright, Lying };

/// The attribute index of steel, as a building material and as a surface.
constexpr std::int16_t gSteelMaterialIndex = 12;

struct PieceSize {
    double h = 0;  ///< depth; a pipe's diameter
    double b = 0;  ///< width
    double tw = 0; ///< web; a pipe's wall, a lip channel's lip, an angle's thickness
    double tf = 0; ///< flange; a lip channel's plate
};

/// Of a girder, a small beam, a column or a post.
struct MemberProfile {
    ProfileKind kind = ProfileKind::Beam;
    SteelShape shape = SteelShape::None;
    PieceSize first;            ///< a beam's only piece; a column's piece along X
    PieceSize second;           ///< a column's piece along Y
    data::SteelOffsets offsets; ///< of a column's pieces from its axis
    Orientation orientation = Orientation::Upright;
};

struct BraceProfile {
    BraceShape shape{};
    std::array<double, 5> dimensions{};
    Orientation orientation = Orientation::Upright; ///< shows in the name only
};

/// A direction in the section's plane.
enum class Side { Right, Left, Up, Down };

/// An L of two pieces, named for the piece that runs through the corner.
enum class CornerFamily { TeeAlongX, TeeAlongY, HAlongX, HAlongY };

struct CornerShape {
    SteelShape shape;
    CornerFamily family;
    Side x; ///< where the piece along X points from the corner
    Side y;
};

/// Null for a shape that is no L.
const CornerShape* FindCornerShape(SteelShape shape);
SteelShape GetCornerShape(CornerFamily family, Side x, Side y);

bool IsConcreteFilled(SteelShape shape);

/// The pattern as properties carry it, such as "Hx" or "Box"; empty for the shapes that only small beams have.
std::string_view GetSteelShapeName(SteelShape shape);

} // namespace steel
