/*
 * Reads slab sections and slab placements into indexed tables and completes each placement with
 * its story, outline and concrete names. The placements draw on the node and plane lookups, the
 * sections and the Materials object, so they are read last. SelectSlabPlacement copies one
 * placement into the shared current-row buffer, where the next selection overwrites it.
 */
#include "data/Slabs.h"

#include "data/Materials.h"

namespace data {

IndexedTable<SlabSectionRecord, std::string> gSlabSections;
PlacementTable<SlabPlacementRecord> gSlabPlacements;

SlabSectionRecord gCurrentSlabSection;
SlabPlacementRecord gCurrentSlabPlacement;

namespace {

void MapSection(const Row& row, SlabSectionRecord& section) {
    row.Read({
        {1, section.sectionName},
        {2, section.typeCode},
        {3, section.thickness},
        {4, section.finishWeight},
        {5, section.barArrangement},
        {6, section.arrangementKind},
        {43, section.secondThickness},
        {44, section.haunchLength},
        {45, section.stored.values45To46},
        {47, section.stored.value47},
    });
    // The six groups of the short direction fill columns 7 to 24, which makes three columns for
    // each, and those of the long direction fill 25 to 42. The single fields resume at 43.
    ReadBarGroups(row, 7, section.shortBars);
    ReadBarGroups(row, 25, section.longBars);
}

void MapSlab(const Row& row, SlabPlacementRecord& slab) {
    row.Read({
        {0, slab.id},
        {1, slab.planeId},
        {2, slab.sectionName},
        {3, slab.value3},
        {5, slab.fukashiUp},
        {6, slab.fukashiDown},
        {13, slab.guid},
        {14, slab.cantiEdgeBase1},
        {15, slab.cantiEdgeBase2},
        {16, slab.cantiEdgeTip1},
        {17, slab.cantiEdgeTip2},
    });
    // Needs planeId from the Read above; an unknown plane gives story 0.
    slab.story = GetStoryOfHorizontalPlane(slab.planeId);
}

} // namespace

bool SelectSlabPlacement(std::int32_t id) {
    return gSlabPlacements.Select(id, gCurrentSlabPlacement);
}

const SlabSectionRecord* FindSlabSection(const std::string& name) {
    return gSlabSections.Find(name);
}

void ReadSlabSections(const Database& database) {
    gSlabSections = {ReadTable<SlabSectionRecord>(database, "SELECT * FROM [SSSSTA]", MapSection),
                     &SlabSectionRecord::sectionName};
}

void ReadSlabPlacements(const Database& database, Materials& materials) {
    const ChildRows<PlacementVertexRecord, 2> vertices(database, "SELECT * FROM SLBTPOINT", {"GID", "Sno"}, MapVertex);
    const auto read = [&](const Row& row, SlabPlacementRecord& slab) {
        MapSlab(row, slab);
        // The corner count comes from column 4 of the slab's row, and slab.id is the GID to look
        // under, so MapSlab has to run first.
        slab.vertices = vertices.List(row.Integer(4), slab.id);
        // Without a section of that name both concrete names stay empty. Reading placements before
        // sections would therefore leave them empty throughout.
        if (FindSlabSection(slab.sectionName) != nullptr) {
            // The slab's own level is kept in the record; only the material lookup uses the story
            // under it.
            const std::int32_t story = StoryBelow(slab.story);
            slab.concreteName = materials.GetConcreteStrengthName({story, MemberCode::Slab});
            slab.fukashiConcreteName = materials.GetConcreteStrengthName({story, MemberCode::SlabFukashi});
        }
    };
    gSlabPlacements = {ReadTable<SlabPlacementRecord>(database, "SELECT * FROM [SLBTHAI]", read), &Placement::id};
}

} // namespace data
