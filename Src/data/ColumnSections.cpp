/*
 * Reads the section tables of columns, foundation columns, posts and column-base wraps into global
 * tables indexed by name. The mappers are layered: small ones take a group of neighbouring columns
 * from a given start, MapConcrete joins them for both ends, and the mappers of whole rows add what
 * their table has besides. A column row is a post row with a tail, and a foundation column row is
 * the concrete part moved to the left. Placements look their bar diameters up in these tables, so
 * the sections have to be read before them.
 */
#include "data/ColumnSections.h"

#include "data/Database.h"

namespace data {

ColumnSectionTable gColumnSections;
ColumnSectionTable gFoundationColumnSections;
ColumnSectionTable gPostSections;
IndexedTable<ColumnBaseSectionRecord, std::string> gColumnBaseSections;

ColumnSectionRecord gCurrentColumnSection;
ColumnBaseSectionRecord gCurrentColumnBaseSection;

namespace {

// Takes ten columns, two diameters and eight counts, which is why the base's main bars start ten
// after the top's.
void MapMainBars(const Row& row, int first, ColumnBars& bars) {
    row.Read(first, {{0, bars.thickBarDiameter}, {1, bars.thinBarDiameter}, {2, bars.barCounts}});
}

void MapHoops(const Row& row, int first, Hoops& hoops) {
    row.Read(first, {{0, hoops.diameter}, {1, hoops.countX}, {2, hoops.countY}, {3, hoops.type}, {4, hoops.pitch}});
}

// Not interchangeable with MapHoops: there is no form here, so the pitch comes at 3 and not at 4,
// and a grade follows it.
void MapJointHoops(const Row& row, int first, JointHoops& hoops) {
    row.Read(first, {{0, hoops.diameter}, {1, hoops.countX}, {2, hoops.countY}, {3, hoops.pitch}, {4, hoops.grade}});
}

// The four counts fill offsets 2 to 5, so the centre starts at 6 and the whole group takes eight
// columns.
void MapAxialBars(const Row& row, int first, AxialBars& bars) {
    row.Read(first,
             {{0, bars.thickDiameter}, {1, bars.thinDiameter}, {2, bars.counts}, {6, bars.centerX}, {7, bars.centerY}});
}

void MapSteelOffsets(const Row& row, int first, SteelOffsets& offsets) {
    row.Read(first, {{0, offsets.wx}, {1, offsets.fx}, {2, offsets.wy}, {3, offsets.fy}});
}

/// The numbers are those of CCCSTA; `shift` leads from them to the row's own.
void MapConcrete(const Row& row, int shift, ColumnSectionRecord& section) {
    row.Read(shift, {{5, section.typeCode}, {6, section.sizeX}, {7, section.sizeY}, {8, section.rcKind}});
    // The bindings are references into the section, so what the helpers write to top and base
    // lands in the record.
    auto& [top, base] = section.bars;
    MapMainBars(row, shift + 9, top);
    MapMainBars(row, shift + 19, base);
    MapHoops(row, shift + 29, top.hoops);
    MapHoops(row, shift + 34, base.hoops);
    MapAxialBars(row, shift + 39, top.axial);
    MapAxialBars(row, shift + 47, base.axial);
    top.spacers = ReadSpacedBars(row, shift + 55);
    base.spacers = ReadSpacedBars(row, shift + 57);
}

// Also the first step for columns, as both tables agree up to column 101. Each steel piece starts
// seven columns after the one before: 62 and 69 for the top, 78 and 85 for the base, with the
// base's type and fill code at 76 and 77 between them.
void MapPost(const Row& row, const Materials& materials, ColumnSectionRecord& section) {
    auto& [top, base] = section.steel;
    row.Read({
        {1, section.stories.from},
        {2, section.stories.to},
        {3, section.sectionName},
        {4, section.kindCode},
        {59, section.stored.steelType},
        {60, top.type},
        {61, section.fillCode},
        {76, base.type},
        {77, section.stored.baseFillCode},
        {92, section.stored.steelCode92},
        {101, section.stored.tailCode},
    });
    MapConcrete(row, 0, section);
    top.x = ReadSteelPiece(row, 62, materials);
    top.y = ReadSteelPiece(row, 69, materials);
    base.x = ReadSteelPiece(row, 78, materials);
    base.y = ReadSteelPiece(row, 85, materials);
    MapSteelOffsets(row, 93, top.offsets);
    MapSteelOffsets(row, 97, base.offsets);
}

void MapColumn(const Row& row, const Materials& materials, ColumnSectionRecord& section) {
    MapPost(row, materials, section);
    // The ten columns from 102 are two groups of five. A row too short to have them reads as zeros
    // and empty texts instead of failing.
    MapJointHoops(row, 102, section.bars.top.jointHoops);
    MapJointHoops(row, 107, section.bars.base.jointHoops);
    row.Read({{112, section.jointName}});
}

void MapFoundationColumn(const Row& row, ColumnSectionRecord& section) {
    // These rows lack the two stories and the kind, so everything after the name stands three
    // places earlier: typeCode moves from 5 to 2, and the last spacers from 57 to 54, just before
    // the tail code at 56.
    constexpr int kWithoutStoriesAndKind = -3;
    row.Read({{1, section.sectionName}, {56, section.stored.tailCode}});
    MapConcrete(row, kWithoutStoriesAndKind, section);
}

void MapColumnBase(const Row& row, ColumnBaseSectionRecord& section) {
    row.Read({
        {1, section.story},
        {2, section.sectionName},
        {3, section.stored.code3},
        {4, section.sizeX},
        {5, section.sizeY},
        {6, section.stored.value6},
        {7, section.mainBarDiameter},
        {8, section.mainBarCountX},
        {9, section.mainBarCountY},
        {12, section.stored.values12To18},
        {19, section.stored.values19To25},
        {26, section.stored.value26},
    });
    // The bands lie at 10, in the gap between the bar counts and values12To18.
    section.bands = ReadSpacedBars(row, 10);
}

// Several sections may have the same name with different stories, so a name found in the index
// does not by itself single out a row.
template <typename ColumnMap>
ColumnSectionTable ReadSections(const Database& database, std::string_view query, const ColumnMap& map) {
    return {ReadTable<ColumnSectionRecord>(database, query, map), &ColumnSectionRecord::sectionName};
}

} // namespace

void ReadColumnBaseSections(const Database& database) {
    gColumnBaseSections = {ReadTable<ColumnBaseSectionRecord>(database, "SELECT * FROM [NNNSTA]", MapColumnBase),
                           &ColumnBaseSectionRecord::sectionName};
}

void ReadFoundationColumnSections(const Database& database) {
    gFoundationColumnSections = ReadSections(database, "SELECT * FROM [FCCSTA]", MapFoundationColumn);
}

void ReadColumnSections(const Database& database, const Materials& materials) {
    // The reader passes a row and a record only, so the lambda brings in the materials that the
    // steel pieces need.
    const auto map = [&](const Row& row, ColumnSectionRecord& section) { MapColumn(row, materials, section); };
    gColumnSections = ReadSections(database, "SELECT * FROM [CCCSTA]", map);
}

void ReadPostSections(const Database& database, const Materials& materials) {
    const auto map = [&](const Row& row, ColumnSectionRecord& section) { MapPost(row, materials, section); };
    gPostSections = ReadSections(database, "SELECT * FROM [PPPSTA]", map);
}

} // namespace data
