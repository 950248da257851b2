/*
 * Reads foundation sections, pile sections and foundation placements into global tables, and
 * selects current records from the latter two. A placement row is completed while it is read: the
 * tie bar setting, the concrete name and the grades of its section's bars are added to what the
 * row holds. The sections must therefore be read before the placements. The materials passed in
 * must be ready by then too.
 */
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
        {1, section.sectionName},
        {2, section.shapeCode},
        {3, section.stored.value3},
        {4, section.pileDiameter},
        {5, section.stored.values5To7},
        {8, section.triangleOffset},
        {9, section.pileLength},
        {10, section.kt},
        {11, section.stored.value11},
        {12, section.direction},
        {13, section.b1},
        {14, section.b2},
        {15, section.d1},
        {16, section.d2},
        {17, section.stored.values17To18},
        {31, section.bb},
        {32, section.dd},
        {33, section.stored.values33To34},
        {35, section.stored.texts35To36},
        {37, section.stored.value37},
        {38, section.stored.value38},
        {39, section.tieBars.diameter},
        {40, section.tieBars.count},
    });
    // Six pairs of count and diameter fill columns 19 to 30, the gap that the map leaves between
    // its entries 17 and 31.
    section.bottomBars = {ReadCountedBars(row, 19), ReadCountedBars(row, 21), ReadCountedBars(row, 23)};
    section.topBars = {ReadCountedBars(row, 25), ReadCountedBars(row, 27), ReadCountedBars(row, 29)};
}

// The map leaves out columns 6 to 17. Four pairs of count and diameter take 6 to 13, and two pairs
// of diameter and pitch take 14 to 17.
void MapPileSection(const Row& row, PileSectionRecord& section) {
    row.Read({
        {1, section.sectionName},
        {2, section.stored.values2To5},
        {18, section.stored.values18To22},
        {23, section.symbol},
    });
    section.headBars = {ReadCountedBars(row, 6), ReadCountedBars(row, 8)};
    section.bodyBars = {ReadCountedBars(row, 10), ReadCountedBars(row, 12)};
    section.hoops = {ReadSpacedBars(row, 14), ReadSpacedBars(row, 16)};
}

void MapFoundation(const Row& row, FoundationPlacementRecord& foundation) {
    MapHead(row, foundation);
    row.Read({
        {2, foundation.sectionName},
        {3, foundation.stored.values3To5},
        {6, foundation.levelOffset},
        {11, foundation.kaburiCommon},
        {12, foundation.kaburiTop},
        {13, foundation.kaburiBottom},
        {26, foundation.guid},
    });
    // Columns 7 to 10, between the level offset and the covers.
    foundation.fukashi = ReadFourFaces(row, 7);
}

// The setting belongs to the whole database and not to a foundation. If several rows are in use,
// the last one counts. With no such row, or with a table missing, the diameter stays empty and the
// pitch 0, which is why the result of ForEachRow is not looked at.
SpacedBars ReadTieBarSetting(const Database& database) {
    SpacedBars tieBars;
    database.ForEachRow("SELECT T2.TunagiKEI, T2.TunagiPitch FROM EstZumenCtrl T1, EstZumenListFFF T2 "
                        "WHERE T1.UseFlag='1' and T1.TblID=T2.TblID",
                        [&](const Row& row) { tieBars = ReadSpacedBars(row, 0); });
    return tieBars;
}

// The order is part of the result: first, second and diagonal bars of the bottom, then the same of
// the top. A reader of `rebarGrades` finds a grade by its position alone.
std::array<std::string, 6> NameGrades(Materials& materials, const MaterialUse& use,
                                      const FoundationSectionRecord& section) {
    // The diameter takes part in the lookup, so bars of one footing can differ in grade. Diagonal
    // bars are looked up as main bars too.
    const auto grade = [&](const CountedBars& bars) {
        return materials.GetRebarGradeName(use, BarPosition::Main, bars.diameter);
    };
    const FootingBars& bottom = section.bottomBars;
    const FootingBars& top = section.topBars;
    return {grade(bottom.first), grade(bottom.second), grade(bottom.diagonal),
            grade(top.first),    grade(top.second),    grade(top.diagonal)};
}

} // namespace

bool SelectFoundationPlacement(std::int32_t id) {
    return gFoundationPlacements.Select(id, gCurrentFoundationPlacement);
}

bool SelectPileSection(const std::string& sectionName) {
    return gPileSections.Select(sectionName, gCurrentPileSection);
}

// Kept as a plain table without an index; ReadFoundationPlacements builds its own index by name
// over it.
void ReadFoundationSections(const Database& database) {
    gFoundationSections = ReadTable<FoundationSectionRecord>(database, "SELECT * FROM [FFFSTA]", MapFoundationSection);
}

void ReadPileSections(const Database& database) {
    gPileSections = {ReadTable<PileSectionRecord>(database, "SELECT * FROM [KUISTA]", MapPileSection),
                     &PileSectionRecord::sectionName};
}

// Call it after ReadFoundationSections, because the grades depend on the diameters in
// `gFoundationSections`.
void ReadFoundationPlacements(const Database& database, Materials& materials) {
    const SpacedBars tieBars = ReadTieBarSetting(database);
    const IndexedTable<FoundationSectionRecord, std::string> sections(gFoundationSections,
                                                                      &FoundationSectionRecord::sectionName);
    const auto read = [&](const Row& row, FoundationPlacementRecord& foundation) {
        MapFoundation(row, foundation);
        // Each foundation gets the same diameter and pitch. The section's own `tieBars`, a
        // diameter and a count, is a separate value.
        foundation.tieBars = tieBars;
        // Uses the story that MapFoundation has just read, so it cannot move above that call.
        // Materials are looked up for the story below the foundation's own.
        const MaterialUse use = {StoryBelow(foundation.node.story), MemberCode::Foundation};
        foundation.concreteName = materials.GetConcreteStrengthName(use);
        // The placement names only its section; the diameters that decide the grades are in the
        // section's record.
        foundation.rebarGrades = NameGrades(materials, use, sections[sections.FindNumber(foundation.sectionName)]);
    };
    gFoundationPlacements = {ReadTable<FoundationPlacementRecord>(database, "SELECT * FROM [FFFHAI]", read),
                             &Placement::id};
}

} // namespace data
