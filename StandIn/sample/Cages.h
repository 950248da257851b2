// Lays out the bars that a concrete member's section calls for. The result is for `WriteDetail`. Millimetres.
#pragma once

#include "sample/Concrete.h"
#include "sample/Detail.h"

namespace sample {

struct ColumnEnds {
    double panelDepth = 700; ///< that of the girders at the head
    /// Not 0: the bars reach so far into a footing and end in hooks.
    double footingAnchorage = 0;
    /// No column follows: the corner bars end in hooks within the panel, the others in plates.
    bool topmost = false;
};

Detail MakeColumnDetail(const Frame& frame, const RcColumn& column, const ColumnEnds& ends = {});

/// The section's `sizeY` is the diameter. The bars take turns at every way in which a column's bar can end.
Detail MakeRoundColumnDetail(const Frame& frame, const RcColumn& column, double panelDepth);

/// Three stirrup zones, the outer ones a quarter of the length each. Where an end has a connection the main bars run
/// on to the node; elsewhere a girder's end in hooks and a small beam's in plates.
Detail MakeBeamDetail(const Frame& frame, const RcBeam& beam);

/// A mat at the bottom and one at the top, each bar bent towards the other mat at both ends. Those at the bottom
/// end in hooks.
Detail MakeFootingDetail(const Frame& frame, const Foundation& foundation);

Detail MakePileDetail(const Frame& frame, const Foundation& foundation, const PileSection& section);

} // namespace sample
