/*
 * Measures the pieces of a main bar's anchorage and lists its end plate's sizes in metres under
 * the names the library part uses.
 */
#include "rebar/Anchorages.h"

#include "data/BarEndPlates.h"
#include "toolkit/Numbers.h"

using namespace data;
using namespace toolkit;

namespace rebar {

Segment3D GetLine(const Table<Point3D>& points) {
    // A Table counts from 1. Points after the second are ignored.
    return {points[1], points[2]};
}

double GetPieceLength(const DetailSolidRecord& piece) {
    return Length(GetLine(piece.points).Vector());
}

NamedValues ListPlateParameters(double diameter) {
    const BarEndPlateRecord& plate = FindBarEndPlate(diameter);
    return {
        {"R1", Metres(plate.plateR1)}, {"BB", Metres(plate.plateBB)}, {"C", Metres(plate.plateC)},
        {"t", Metres(plate.plateT)},   {"L", Metres(plate.plateL)},
    };
}

} // namespace rebar
