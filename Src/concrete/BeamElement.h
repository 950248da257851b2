// What girders and small beams have alike. One with the same section over its whole length becomes a host beam, any
// other an object. Millimetres.
#pragma once

#include "concrete/GirderEnds.h"

namespace concrete {

/// The member's section, in which an end that lacks a size has been given a conspicuous one. Nothing when the member
/// names no table of its class or the centre has no size. Throws `data::IndexError` for an index outside the table.
std::optional<data::BeamSectionRecord> GetBeamSection(BeamClass beamClass, const data::MemberRecord& member);

struct RcBeamSpec {
    BeamClass beamClass{};
    const data::MemberRecord& member;
    const data::HorizontalPlacement& placement;
    const data::BeamSectionRecord& section;
    toolkit::Segment3D axis;
    BeamEnds ends;
    data::Faces kaburi;

    // Of a girder only.
    double cantilever = 0;       ///< as in its placement
    double eccentricityLeft = 0; ///< with the library part's sign
    double eccentricityRight = 0;
};

/// Creates the element and describes it. Gives what a builder returns.
bool BuildBeamElement(const RcBeamSpec& beam);

} // namespace concrete
