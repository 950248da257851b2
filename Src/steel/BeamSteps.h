// What steel girders and small beams have alike. Millimetres.
#pragma once

#include "data/BeamSections.h"
#include "steel/SteelSteps.h"

namespace steel {

/// A girder or small beam whose rows are selected and whose axis is settled.
struct SteelBeam {
    std::string_view layer;
    std::string_view label;
    const data::TwoNodePlacement& placement;
    const data::BeamSectionRecord& section;
    toolkit::Segment3D axis; ///< along the middle of the top, before any gaps
    bool cantilever = false;
};

/// Such a beam becomes a host beam, any other a library-part object.
bool HasOneSection(const data::BeamSectionRecord& section);

/// Of the centre's steel.
MemberProfile MakeBeamProfile(const data::BeamSectionRecord& section, SteelShape shape, Orientation orientation);

/// Shortened by `pinGap` at each pinned end where that fits. Nothing when the host does not create it.
std::optional<host::API_Guid> CreateProfiledBeam(const SteelBeam& beam, std::int32_t profile, double pinGap);

/// Of a host beam created with `pinGap`: the user properties, in one list with `jointProperties`, and the IFC
/// properties. A pinned end is described by the whole end gap, or by none where its gap did not fit.
void WriteSectionProperties(const host::API_Guid& element, const SteelBeam& beam, double pinGap,
                            toolkit::NamedValues jointProperties);

/// The last that every beam gets: its end conditions, whether it is a cantilever, and its classification.
void FinishBeam(const host::API_Guid& element, const SteelBeam& beam);

// For the library parts.

/// At the start of the axis, and turned along it.
toolkit::ObjectPlacement MakeObjectPlacement(const SteelBeam& beam, std::string_view part);

/// The parameters of one zone's section. `shape` is the piece's shape with a channel's side spelt out.
void AppendZoneParameters(toolkit::NamedValues& parameters, data::BeamZone zone, const data::SteelPiece& piece,
                          const std::string& shape);

double GetPlanLength(const SteelBeam& beam);

/// Those by which the library part is to stop short.
EndGaps GetObjectGaps(const SteelBeam& beam);

} // namespace steel
