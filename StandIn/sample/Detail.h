// The reinforcement of one member, bar by bar. Millimetres and degrees. The cells in `more` go into the row last.
#pragma once

#include "sample/Frame.h"
#include "sample/Materials.h"
#include "sample/Shapes.h"

namespace sample {

enum class DetailClass { Column = 1, Girder = 2, Beam = 3, OtherColumn = 4, Foundation = 5, Pile = 6 };

/// A stretch of hoops or stirrups.
struct TieGroup {
    std::vector<Point3> corners; ///< of the box that the bars' centre lines lie on
    int size = 13;
    int pitch = 100;
    int zone = 1; ///< of stirrups: 1 start, 2 centre, 3 end
    std::string series = "D";
    Cells more;
};

/// A piece of a bar: straight from its first point to its second, or with three points a bend about the first from the
/// second to the third.
struct Piece {
    std::vector<Point3> points;
    double angle = 0;
    double radius = 0; ///< of a bend; with two points, of a pile's hoop about the first
};

struct Anchorage {
    std::vector<Piece> pieces; ///< from the bar's end outwards
    bool plate = false;
};

/// A column's bar runs upwards.
struct MainBar {
    Line line;
    int size = 25;
    Anchorage atStart;
    Anchorage atEnd;
    int cornerCode = 0; ///< 300, 600, 900 or 1200 in a corner of the hoop
    Point2 cornerDirection;
    Cells more;
};

struct StraightBar {
    Line line;
    int size = 10;
};

/// A bar of a footing or a pile.
struct GroundBar {
    std::vector<Piece> pieces;
    int size = 19;
};

struct Detail {
    DetailClass memberClass = DetailClass::Column;
    Node start; ///< of a column, the foot
    Node end;
    Line axis;
    Point2 size; ///< the section's width and depth
    bool round = false;
    int cover = kCover;
    std::vector<TieGroup> ties;
    std::vector<TieGroup> panelHoops;
    std::vector<MainBar> mainBars;
    std::vector<StraightBar> straightBars;
    std::vector<GroundBar> groundBars;
    Cells more;
};

/// The details of beams that share their grid lines must be written in the order of their members.
void WriteDetail(Model& model, const Detail& detail);

} // namespace sample
