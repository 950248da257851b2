#include "data/Foundations.h"

#include "data/Materials.h"

namespace data {

Table<FoundationSectionRecord> gFoundationSections;
IndexedTable<PileSectionRecord, std::string> gPileSections;
PlacementTable<FoundationPlacementRecord> gFoundationPlacements;

FoundationSectionRecord gCurrentFoundationSection;
PileSectionRecord gCurrentPileSection;
FoundationPlacementRecord gCurrentFoundationPlacement;

namespace {

void MapFoundationSection(const Row& row, FoundationSectionRecord& section) {
    row.Read({
        {2, section.shapeCode},
        {4, section.pileDiameter},
        {8, section.triangleOffset},
        {9, section.pileLength},
        {10, section.kt},
        {12, section.direction},
        {13, section.b1},
        {14, section.b2},
        {15, section.d1},
        {16, section.d2},
        {31, section.bb},
        {32, section.dd},
        {39, section.tieBars.diameter},
        {40, section.tieBars.count},
    });
    section.bottomBars = {ReadCountedBars(row, 19), ReadCountedBars(row, 21), ReadCountedBars(row, 23)};
    section.topBars = {ReadCountedBars(row, 25), ReadCountedBars(row, 27), ReadCountedBars(row, 29)};
}

void MapPileSection(const Row& row, PileSectionRecord& section) {
    row.Read({{1, section.sectionName}, {23, section.symbol}});
    section.headBars = {ReadCountedBars(row, 6), ReadCountedBars(row, 8)};
    section.bodyBars = {ReadCountedBars(row, 10), ReadCountedBars(row, 12)};
    section.hoops = {ReadSpacedBars(row, 14), ReadSpacedBars(row, 16)};
}

void MapFoundation(const Row& row, FoundationPlacementRecord& foundation) {
    MapHead(row, foundation);
    row.Read({
        {2, foundation.sectionName},
        {6, foundation.levelOffset},
        {11, foundation.kaburiCommon},
        {12, foundation.kaburiTop},
        {13, foundation.kaburiBottom},
        {26, foundation.guid},
    });
    foundation.fukashi = ReadFourFaces(row, 7);
}

} // namespace

bool SelectFoundationPlacement(std::int32_t id) {
    return gFoundationPlacements.Select(id, gCurrentFoundationPlacement);
}

bool SelectPileSection(const std::string& sectionName) {
    return gPileSections.Select(sectionName, gCurrentPileSection);
}

void ReadFoundationSections(const Database& database) {
    gFoundationSections = ReadTable<FoundationSectionRecord>(database, "SELECT * FROM [FFFSTA]", MapFoundationSection);
}

void ReadPileSections(const Database& database) {
    gPileSections = {ReadTable<PileSectionRecord>(database, "SELECT * FROM [KUISTA]", MapPileSection),
                     &PileSectionRecord::sectionName};
}

void ReadFoundationPlacements(const Database& database, Materials& materials) {
    const auto read = [&](const Row& row, FoundationPlacementRecord& foundation) {
        MapFoundation(row, foundation);
        foundation.concreteName =
            materials.GetConcreteStrengthName({StoryBelow(foundation.node.story), MemberCode::Foundation});
    };
    gFoundationPlacements = {ReadTable<FoundationPlacementRecord>(database, "SELECT * FROM [FFFHAI]", read),
                             &Placement::id};
}

} // namespace data
