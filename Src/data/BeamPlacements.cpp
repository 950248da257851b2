/*
 * Reads the placements of girders and small beams and gives each the names of its concrete and bar
 * grades. A row is mapped first, then its section is looked up by name, and the section's bar
 * diameters together with story, member kind and direction select the materials. The section
 * tables must therefore be filled before either read function runs.
 */
#include "data/BeamPlacements.h"

#include "data/Materials.h"

#include <cmath>

namespace data {

PlacementTable<GirderPlacementRecord> gGirderPlacements;
PlacementTable<BeamPlacementRecord> gBeamPlacements;

GirderPlacementRecord gCurrentGirderPlacement;
BeamPlacementRecord gCurrentBeamPlacement;

namespace {

void MapGirder(const Row& row, GirderPlacementRecord& girder) {
    MapHead(row, girder);
    row.Read({
        {3, girder.channelFlag},
        {4, girder.sectionName},
        {7, girder.eccentricityLeft},
        {8, girder.eccentricityRight},
        {9, girder.cantilever},
        {10, girder.stored.values10To17},
        {18, girder.startCode},
        {19, girder.endCode},
        {24, girder.stored.groups24To41},
        {46, girder.stored.ints46To61},
        {62, girder.channelSide},
        {63, girder.steelEccentricityLeft},
        {64, girder.steelEccentricityRight},
        {65, girder.deLength},
        {66, girder.startJoint.flag},
        {67, girder.startJoint.distance},
        {68, girder.endJoint.flag},
        {69, girder.endJoint.distance},
        {70, girder.startPin},
        {71, girder.endPin},
        {84, girder.guid},
        {85, girder.stored.ints85To86},
    });
    girder.fukashi = ReadFourFaces(row, 20);
    girder.kaburi = ReadFourFaces(row, 42);
    // Column 47 goes behind column 54.
    const auto slots = std::span(girder.stored.ints46To61).subspan(1, 8);
    // The span holds columns 47 to 54 and becomes 48 to 54, then 47. It must be filled by the read
    // above first; column 46 and columns 55 to 61 keep their places.
    std::rotate(slots.begin(), slots.begin() + 1, slots.end());
}

void MapBeam(const Row& row, BeamPlacementRecord& beam) {
    MapHead(row, beam);
    row.Read({
        {3, beam.sectionName},
        {4, beam.stored.values4To9},
        {14, beam.startPin},
        {15, beam.endPin},
        {16, beam.axisRotation},
        {17, beam.stored.text17},
        {24, beam.guid},
        {25, beam.stored.ints25To26},
    });
    beam.fukashi = ReadFourFaces(row, 10);
}

// A member whose ends lie on different stories counts as belonging to the one with the smaller
// number.
std::int32_t GetLowerLevel(const TwoNodePlacement& placement) {
    return std::min(placement.start.story, placement.end.story);
}

bool RunsAlongY(const TwoNodePlacement& placement) {
    const Point3D run = placement.end.position - placement.start.position;
    // The sign of the run does not matter: (3000, -4000) runs along Y. An exact diagonal counts as
    // running along X.
    return std::abs(run.y) > std::abs(run.x);
}

// Expects the placement's section to be found already. The grade depends on what a bar does as
// well as on its diameter: thick and thin bars are asked for as main bars, stirrups as shear bars
// and web bars as neither.
void NameMaterials(Materials& materials, const MaterialUse& use, const BeamSectionRecord& section,
                   HorizontalPlacement& placement) {
    placement.concreteName = materials.GetConcreteStrengthName(use);
    placement.webBarGrade = materials.GetRebarGradeName(use, BarPosition::Other, section.webBars.diameter);
    for (const BeamZone zone : kBeamZones) {
        const ConcreteZone& bars = section.concrete[zone];
        placement.rebarGrades[zone] = {
            .thick = materials.GetRebarGradeName(use, BarPosition::Main, bars.thickBarDiameter),
            .thin = materials.GetRebarGradeName(use, BarPosition::Main, bars.thinBarDiameter),
            .stirrup = materials.GetRebarGradeName(use, BarPosition::Shear, bars.stirrups.diameter),
        };
    }
}

} // namespace

bool SelectGirderPlacement(std::int32_t id) {
    return gGirderPlacements.Select(id, gCurrentGirderPlacement);
}

bool SelectBeamPlacement(std::int32_t id) {
    return gBeamPlacements.Select(id, gCurrentBeamPlacement);
}

void ReadGirderPlacements(const Database& database, Materials& materials) {
    const auto read = [&](const Row& row, GirderPlacementRecord& girder) {
        MapGirder(row, girder);
        const std::int32_t level = GetLowerLevel(girder);
        // The name and the cantilever length come from the row, so the mapping has to run first.
        // The section is sought with the girder's own level, while the materials below are taken
        // for the story under it.
        if (const auto found = FindGirderSection(level, girder.sectionName, girder.cantilever)) {
            const MemberCode member = found->foundation ? MemberCode::FoundationGirder : MemberCode::Girder;
            NameMaterials(materials, {StoryBelow(level), member, girder.channelFlag == 1}, found->section, girder);
        }
    };
    // The id is the key by which SelectGirderPlacement looks up a placement.
    gGirderPlacements = {ReadTable<GirderPlacementRecord>(database, "SELECT * FROM [GGGHAI]", read), &Placement::id};
}

void ReadBeamPlacements(const Database& database, Materials& materials) {
    const auto read = [&](const Row& row, BeamPlacementRecord& beam) {
        MapBeam(row, beam);
        // A small beam's row is not asked for a direction, unlike a girder's channelFlag, so it is
        // worked out from the end positions. It must be set before the material use below, which
        // depends on it.
        beam.yDirection = RunsAlongY(beam) ? 1 : 0;
        if (const auto found = FindBeamSection(beam.sectionName)) {
            const MemberCode member = found->foundation ? MemberCode::FoundationBeam : MemberCode::Beam;
            const MaterialUse use = {StoryBelow(GetLowerLevel(beam)), member, beam.yDirection == 1};
            NameMaterials(materials, use, found->section, beam);
        }
    };
    gBeamPlacements = {ReadTable<BeamPlacementRecord>(database, "SELECT * FROM [KOBTHAI]", read), &Placement::id};
}

} // namespace data
