/*
 * Turns the concrete members recorded in ConcreteFrame into reinforcement details, one call per
 * member. Footings and piles come first, then columns, then beams, each in the order in which the
 * concrete was written, and that order must be kept because details are matched to members by it.
 */
#include "sample/BuildingBars.h"

#include "sample/Cages.h"

namespace sample {
namespace {

/// Down to just above the footing's bottom mat.
constexpr double kFootingAnchorage = 1250;

} // namespace

void WriteBuildingBars(Model& model, const Frame& frame, const ConcreteFrame& concrete) {
    for (const Foundation& foundation : concrete.foundations) {
        WriteDetail(model, MakeFootingDetail(frame, foundation));
        WriteDetail(model, MakePileDetail(frame, foundation, concrete.pileSection));
    }
    for (const RcColumn& column : concrete.columns) {
        const ColumnEnds ends = {
            .panelDepth = concrete.girderDepth,
            .footingAnchorage = column.foot.level == 1 ? kFootingAnchorage : 0,
            .topmost = column.foot.level + 1 == concrete.topLevel,
        };
        WriteDetail(model, MakeColumnDetail(frame, column, ends));
    }
    for (const RcBeam& beam : concrete.beams) {
        WriteDetail(model, MakeBeamDetail(frame, beam));
    }
}

} // namespace sample
