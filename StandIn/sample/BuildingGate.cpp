/*
 * Sets two round columns in front of grid line Y1 and a lintel between their heads, and gives each
 * of the three its bars. Sections are stored before the members that refer to them. A member and
 * its detail are made from the same `RcColumn` or `RcBeam`, so concrete and bars share one axis.
 */
#include "sample/BuildingGate.h"

#include "sample/Cages.h"
#include "sample/Placements.h"

namespace sample {
namespace {

/// From the nodes of grid line Y1.
constexpr Point3 kOffset = {0, -3000, 0};
constexpr double kDiameter = 500;

} // namespace

void WriteBuildingGate(Model& model, const Frame& frame) {
    const ColumnSection round = {
        .name = "C9",
        .sizeX = kDiameter,
        .sizeY = kDiameter,
        .barsPerFace = {3, 19},
        .hoops = {10, 100},
        .panelHoops = {10, 150},
        .more = {{5, "0"}}, // round
    };
    const BeamSection thin = {
        .kind = "BBB",
        .name = "B9",
        .width = 150,
        .depth = 600,
        .topBars = {1, 16},
        .bottomBars = {1, 16},
        .webBarsPerSide = {0, 10},
        .endStirrups = {10, 200},
        .centreStirrups = {10, 200},
        .more = {{56, 1}, {60, 1}, {64, 1}}, // one leg in each zone
    };

    const Stored<ColumnSection> section = WriteColumnSection(model, round);
    for (const Node foot : {Node{1, 1, 1}, Node{2, 1, 1}}) {
        const RcColumn column = {.section = section, .foot = foot, .offset = kOffset, .guid = MakeGuid("gate", foot)};
        WriteRcColumn(model, frame, column);
        // The panel is as deep as the lintel, 600, so the shaft hoops stop at the lintel's
        // underside.
        WriteDetail(model, MakeRoundColumnDetail(frame, column, thin.depth));
    }
    // The insets of 250 cut the lintel back from the column axes to the column faces.
    const RcBeam lintel = {
        .section = WriteBeamSection(model, thin),
        .start = {1, 1, 2},
        .end = {2, 1, 2},
        .offset = kOffset,
        .startInset = kDiameter / 2,
        .endInset = kDiameter / 2,
        .guid = "gate-lintel",
    };
    WriteRcBeam(model, frame, lintel);
    WriteDetail(model, MakeBeamDetail(frame, lintel));
}

} // namespace sample
