// What a steel girder's solids and placement say about its ends where the section row does not. Millimetres.
//
// A girder of six or nine solids consists of pieces of three plates each, of which the second is the top flange. An
// end piece whose top flange lacks points is taken as absent.
#pragma once

#include "data/BeamPlacements.h"
#include "data/Members.h"

namespace steel {

/// From the outer face of each end piece to its splice; 0 where there is no such piece or no splice.
struct JointLengths {
    double start = 0;
    double end = 0;
};

JointLengths ComputeSteelGirderJointLengths(const data::MemberRecord& member,
                                            const data::GirderPlacementRecord& placement);

/// The member's axis with each end moved in plan to the nearest centre of a face of its solids.
toolkit::Segment3D FindNearestMemberSolids(const data::MemberRecord& member);

/// A row of type "O" gives the outer end's steel as the start and the inner end's as the end. Puts each where the
/// placement has such an end.
void ResolveSteelGirderEndSections(data::BeamSectionRecord& section, const data::GirderPlacementRecord& placement);

/// Measures on the end pieces the haunch lengths that the row leaves open.
void ComputeSteelHaunchLengths(data::BeamSectionRecord& section, const data::MemberRecord& member);

} // namespace steel
