/*
 * Answers questions about steel shapes from constant tables: which two pieces form an L, which L
 * has given pieces, and what name the properties carry. `FindCornerShape` and `GetCornerShape`
 * read one table in opposite directions, so each shape and each combination must stand in it once.
 */
#include "steel/profiles/Shapes.h"

#include <algorithm>

namespace steel {
namespace {

using enum SteelShape;
using enum CornerFamily;
using enum Side;

// clang-format off
constexpr CornerShape kCornerShapes[] = {
    {LXRU, TeeAlongX, Right, Up}, {LXRD, TeeAlongX, Right, Down},
    {LXLU, TeeAlongX, Left, Up},  {LXLD, TeeAlongX, Left, Down},
    {LYUR, TeeAlongY, Right, Up}, {LYDR, TeeAlongY, Right, Down},
    {LYUL, TeeAlongY, Left, Up},  {LYDL, TeeAlongY, Left, Down},
    {LHXRU, HAlongX, Right, Up},  {LHXRD, HAlongX, Right, Down},
    {LHXLU, HAlongX, Left, Up},   {LHXLD, HAlongX, Left, Down},
    {LHYUR, HAlongY, Right, Up},  {LHYDR, HAlongY, Right, Down},
    {LHYUL, HAlongY, Left, Up},   {LHYDL, HAlongY, Left, Down},
};
// clang-format on

struct ShapeName {
    SteelShape shape;
    std::string_view name;
};

// The four box shapes share a name, as do the two pipes, so a name cannot be turned back into a
// shape.
constexpr ShapeName kShapeNames[] = {
    {H, "H"},
    {Hx, "Hx"},
    {Hy, "Hy"},
    {BoxX, "Box"},
    {BoxY, "Box"},
    {BoxCftX, "Box"},
    {BoxCftY, "Box"},
    {Pipe, "Pipe"},
    {PipeCft, "Pipe"},
    {ChannelL, "Channel"},
    {ChannelR, "Channel"},
    {Cross, "Cross"},
    {TU, "TU"},
    {TD, "TD"},
    {TR, "TR"},
    {TL, "TL"},
    {LXRU, "LXRU"},
    {LXRD, "LXRD"},
    {LXLU, "LXLU"},
    {LXLD, "LXLD"},
    {LYUR, "LYUR"},
    {LYUL, "LYUL"},
    {LYDR, "LYDR"},
    {LYDL, "LYDL"},
    {LHXRU, "LHXRU"},
    {LHXRD, "LHXRD"},
    {LHXLU, "LHXLU"},
    {LHXLD, "LHXLD"},
    {LHYUR, "LHYUR"},
    {LHYUL, "LHYUL"},
    {LHYDR, "LHYDR"},
    {LHYDL, "LHYDL"},
};

} // namespace

// `LYDR` gives `TeeAlongY`, `Right`, `Down`. The result points into the constant table and stays
// valid.
const CornerShape* FindCornerShape(SteelShape shape) {
    const auto* found = std::ranges::find(kCornerShapes, shape, &CornerShape::shape);
    return found != std::end(kCornerShapes) ? found : nullptr;
}

// `HAlongX` with `Left` and `Up` gives `LHXLU`.
SteelShape GetCornerShape(CornerFamily family, Side x, Side y) {
    for (const CornerShape& corner : kCornerShapes) {
        if (corner.family == family && corner.x == x && corner.y == y) {
            return corner.shape;
        }
    }
    // Reached when the sides are swapped, such as `Up` for x.
    return None;
}

bool IsConcreteFilled(SteelShape shape) {
    return shape == BoxCftX || shape == BoxCftY || shape == PipeCft;
}

// The text is a literal, so the view does not expire.
std::string_view GetSteelShapeName(SteelShape shape) {
    const auto* found = std::ranges::find(kShapeNames, shape, &ShapeName::shape);
    return found != std::end(kShapeNames) ? found->name : "";
}

} // namespace steel
