/*
 * Reads the sections and placements of braces into global tables. A section gets its steel grade
 * while it is read, whereas a placement keeps only the name of its section, so the placements can
 * be read without the sections.
 */
#include "data/Braces.h"

#include "data/Materials.h"

namespace data {

Table<BraceSectionRecord> gBraceSections;
PlacementTable<BracePlacementRecord> gBracePlacements;

BraceSectionRecord gCurrentBraceSection;
BracePlacementRecord gCurrentBracePlacement;

namespace {

void MapBrace(const Row& row, BracePlacementRecord& brace) {
    MapHead(row, brace);
    row.Read({
        {3, brace.stored.values3To8},
        {9, brace.sectionName},
        {12, brace.startPin},
        {13, brace.endPin},
        {14, brace.axisRotation},
        {15, brace.stored.values15To16},
        {29, brace.guid},
        {30, brace.stored.ints30To31},
        {33, brace.braceType},
        {34, brace.groupId},
    });
    // The stored number is cast directly, so the values of BraceKind must match the numbers in
    // column 32.
    brace.braceKind = static_cast<BraceKind>(row.Integer(32));
}

} // namespace

bool SelectBracePlacement(std::int32_t id) {
    return gBracePlacements.Select(id, gCurrentBracePlacement);
}

void ReadBraceSections(const Database& database, const Materials& materials) {
    const auto map = [&](const Row& row, BraceSectionRecord& section) {
        row.Read({
            {1, section.sectionName},
            {2, section.shapeCode},
            {3, section.dimensions},
            {8, section.materialNo},
            {9, section.tailCode},
        });
        // The lookup needs the material number, so it has to follow the read that fills it.
        section.steelGrade = materials.LookUpSteelGrade(section.materialNo);
    };
    gBraceSections = ReadTable<BraceSectionRecord>(database, "SELECT * FROM [BRACSTA]", map);
}

void ReadBracePlacements(const Database& database) {
    // Keying the table by id lets SelectBracePlacement find a brace by its number.
    gBracePlacements = {ReadTable<BracePlacementRecord>(database, "SELECT * FROM [BRATHAI]", MapBrace), &Placement::id};
}

} // namespace data
