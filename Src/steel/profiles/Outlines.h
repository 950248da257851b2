// The pieces of which all sections are put together. Each is centred on the origin unless it says otherwise. An upright
// piece has its depth along y, a lying one along x. Corner radii are not drawn.
#pragma once

#include "steel/profiles/Hatches.h"
#include "steel/profiles/Shapes.h"

namespace steel {

Hatch DrawH(const PieceSize& size, Orientation orientation);
Hatch DrawBox(const PieceSize& size, Orientation orientation);
Hatch DrawPipe(double diameter, double wall);
Hatch DrawFlatBar(double depth, double width);
Hatch DrawRoundBar(double diameter);

// These are upright when they open to the right or the left.
Hatch DrawChannel(const PieceSize& size, Side opening);
Hatch DrawLipChannel(const PieceSize& size, Side opening);
Hatch DrawAngle(const PieceSize& size, Side opening);

/// How far a T extends from the origin, towards the side of its flange.
struct TeeReach {
    double webFoot = 0; ///< negative when the web begins behind the origin
    double flangeFace = 0;
};

/// The centre line of the web goes through the origin.
Hatch DrawTee(const PieceSize& size, Side flange, const TeeReach& reach);

} // namespace steel
