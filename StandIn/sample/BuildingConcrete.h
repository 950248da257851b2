// The sample building's regular concrete frame, which fills every story but the topmost.
#pragma once

#include "sample/Concrete.h"

namespace sample {

/// What was written, each list in the order of the member list.
struct ConcreteFrame {
    int topLevel = 0;
    double girderDepth = 0;
    PileSection pileSection;
    std::vector<Foundation> foundations;
    std::vector<RcColumn> columns;
    std::vector<RcBeam> beams; ///< girders and small beams
};

/// A footing with piles under every crossing, a column on it in every story, a girder along every grid line of every
/// level, and above level 1 a small beam along Y through the middle of every bay. `halvedGirders` makes each X girder
/// of level 2 two, which meet at mid-span.
ConcreteFrame WriteBuildingConcrete(Model& model, const Frame& frame, bool halvedGirders = false);

} // namespace sample
