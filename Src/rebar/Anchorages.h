// What the ends of column and beam main bars have alike.
#pragma once

#include "data/Details.h"
#include "toolkit/NamedValue.h"

namespace rebar {

/// The pieces of one end's anchorage, from the bar outwards.
using AnchoragePieces = data::Table<data::DetailSolidRecord>;

// Values of `DetailSolidRecord::kind`.
inline constexpr std::int32_t kStraightPiece = 2;
inline constexpr std::int32_t kBentPiece = 3;

/// The values of the main-bar parts' parameters "Top_Flag", "Left_Flag" and so on. A beam has only the first three.
enum class AnchorageShape : std::int32_t {
    None = 0,
    Straight = 1,
    Hook = 2,    ///< a straight piece, a bend and a tail
    Special = 3, ///< at a column's top two straight pieces and a return, at its bottom a tail alone
    BendWithoutTail = 4,
};

/// The parameters of one end, without the prefix that says which end it is.
struct AnchorageValues {
    AnchorageShape shape = AnchorageShape::None;
    toolkit::NamedValues rows;

    std::int32_t Flag() const { return static_cast<std::int32_t>(shape); }
};

/// From the first point to the second. Throws `data::IndexError` when there are fewer.
toolkit::Segment3D GetLine(const data::Table<toolkit::Point3D>& points);

/// The length of that line in a piece.
double GetPieceLength(const data::DetailSolidRecord& piece);

/// The size of the end plate for a bar of that diameter. Every main bar carries it, with or without a plate.
toolkit::NamedValues ListPlateParameters(double diameter);

} // namespace rebar
