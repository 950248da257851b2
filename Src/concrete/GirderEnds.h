// How the ends of a concrete girder or small beam are treated: whether another one carries on there, and which of the
// section's two sets of end values each end gets.
#pragma once

#include "data/BeamPlacements.h"
#include "data/Members.h"

namespace concrete {

/// Girders stop at the column between them, so their levels need to agree only roughly; small beams must be flush.
enum class BeamClass { Girder, SmallBeam };

/// A face is free unless a member that carries on meets it at its level.
struct FreeEdges {
    bool bottom = true;
    bool top = true;
};

struct BeamEnds {
    FreeEdges start;
    FreeEdges end;
};

/// Goes by the member's connections, and by the sections as they stand in their tables. A connection that leads to no
/// usable member is passed over; the member's own section index outside its table throws `data::IndexError`.
BeamEnds DetectContinuousBeamEnds(BeamClass beamClass, const data::MemberRecord& member);

/// "O" for an outer end and "I" for an inner one; any other text leaves it open. A small beam has none.
struct EndCodes {
    std::string_view start;
    std::string_view end;
};

/// A section of type "O" gives the values of an outer end as its start and those of an inner end as its end. This
/// copies or exchanges them, and the bars' grades with them, so that each end of the member has the ones that fit it.
/// Any other section stays as it is. Throws like `DetectContinuousBeamEnds`.
void ResolveRcGirderEndSections(BeamClass beamClass, const data::MemberRecord& member, const EndCodes& codes,
                                data::BeamSectionRecord& section, data::PerBeamZone<data::BeamBarGrades>& grades);

} // namespace concrete
