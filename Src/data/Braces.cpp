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
        {9, brace.sectionName},
        {12, brace.startPin},
        {13, brace.endPin},
        {14, brace.axisRotation},
        {29, brace.guid},
        {33, brace.braceType},
        {34, brace.groupId},
    });
    brace.braceKind = static_cast<BraceKind>(row.Integer(32));
}

} // namespace

bool SelectBracePlacement(std::int32_t id) {
    return gBracePlacements.Select(id, gCurrentBracePlacement);
}

void ReadBraceSections(const Database& database, const Materials& materials) {
    const auto map = [&](const Row& row, BraceSectionRecord& section) {
        row.Read({{1, section.sectionName}, {2, section.shapeCode}, {3, section.dimensions}});
        section.steelGrade = materials.LookUpSteelGrade(row.Integer(8));
    };
    gBraceSections = ReadTable<BraceSectionRecord>(database, "SELECT * FROM [BRACSTA]", map);
}

void ReadBracePlacements(const Database& database) {
    gBracePlacements = {ReadTable<BracePlacementRecord>(database, "SELECT * FROM [BRATHAI]", MapBrace), &Placement::id};
}

} // namespace data
