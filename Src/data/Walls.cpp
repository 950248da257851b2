/*
 * Reads wall sections and two families of wall placements from the database into global tables.
 * ReadWalls serves both families: a WallSource gives it the queries and the function for the
 * columns in which they differ. For each wall it gathers the outline and the openings, then looks
 * up the section by name to derive the concrete and bar grades. The sections must therefore be
 * loaded before the placements; placements read earlier would be left without grades, and
 * reloading the sections does not refresh them.
 */
#include "data/Walls.h"

#include "data/Materials.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <set>

using toolkit::TrimField;
using toolkit::Truncate;

namespace data {

WallSectionTable gWallSectionsWWW;
WallSectionTable gWallSectionsOWW;
PlacementTable<WallPlacementRecord> gWallPlacements;
PlacementTable<WallPlacementRecord> gXWallPlacements;

WallSectionRecord gCurrentWallSection;
WallPlacementRecord gCurrentWallPlacement;
WallPlacementRecord gCurrentXWallPlacement;
WallOpeningRecord gCurrentWallOpening;

namespace {

using OpeningRows = ChildRows<WallOpeningRecord, 1>;

// Columns 1 to 6 mean the same for both kinds. The kind, read among them, decides which of the
// later columns apply, so that first read has to stay ahead of the branches.
void ConvertWallSectionRow(const Row& row, WallSectionRecord& section) {
    row.Read({
        {1, section.sectionName},
        {2, section.kind},
        {3, section.subKind},
        {4, section.thickness},
        {5, section.finishWeight},
        {6, section.barArrangement},
    });
    if (section.kind.starts_with("WWW")) {
        // A bar group starts every three columns (7, 10, 13, 16) and counted bars every two (19,
        // 21, 23), which leads up to the single value in column 25.
        section.vertical = ReadBarGroup(row, 7);
        section.horizontal = ReadBarGroup(row, 10);
        section.verticalInside = ReadBarGroup(row, 13);
        section.horizontalInside = ReadBarGroup(row, 16);
        section.openingVertical = ReadCountedBars(row, 19);
        section.openingHorizontal = ReadCountedBars(row, 21);
        section.openingDiagonal = ReadCountedBars(row, 23);
        section.value25 = row.Integer(25);
    } else if (section.kind.starts_with("OWW")) {
        section.wallType = row.Text(26);
        ReadBarGroups(row, 27, section.zoneBarGroups);
    }
}

void MapWall(const Row& row, WallPlacementRecord& wall) {
    row.Read({
        {5, wall.slits.start},
        {6, wall.slits.end},
        {7, wall.slits.down},
        {8, wall.slits.wingStart},
        {9, wall.slits.wingEnd},
        {10, wall.slits.openingStart},
        {11, wall.slits.openingEnd},
        {26, wall.guid},
        {30, wall.sideTypeLeft},
        {31, wall.sideTypeRight},
    });
    wall.slits.fukashiLeft = Truncate(row.Real(12));
    wall.slits.fukashiRight = Truncate(row.Real(13));
    // The enum has a fixed underlying type, so a number without a named constant survives the cast
    // unchanged. Code that switches on the kind needs a default case.
    wall.wallKind = static_cast<WallKind>(row.Integer(29));
}

// Sets no slit besides the two build-outs; the others keep the defaults of the record. The column
// numbers differ from those in MapWall: the guid is in 19 here, in 26 there.
void MapXWall(const Row& row, WallPlacementRecord& wall) {
    row.Read({{19, wall.guid}, {21, wall.sideTypeLeft}, {22, wall.sideTypeRight}});
    wall.slits.fukashiLeft = Truncate(row.Real(5));
    wall.slits.fukashiRight = Truncate(row.Real(6));
    wall.wallKind = static_cast<WallKind>(row.Integer(20));
}

// An array or tuple destination stands for a run of columns. The last one holds three groups of
// three values, 3 x 3 = 9, hence columns 12 to 20.
void MapOpening(const Row& row, WallOpeningRecord& opening) {
    row.Read({
        {0, opening.id},
        {2, opening.stored.text2},
        {3, opening.openingType},
        {4, opening.stored.value4},
        {5, opening.stored.values5To6},
        {7, opening.stored.texts7To8},
        {9, opening.stored.values9To10},
        {11, opening.guid},
        {12, opening.stored.groups12To20},
    });
}

// Rows with the ids 5, 5, 7 give the entries 5 and 7 and then one of zeros. For a repeated id the
// first row is the one kept.
Table<WallOpeningRecord> ListOpenings(std::span<const OpeningRows::Entry> rows) {
    Table<WallOpeningRecord> openings;
    std::set<std::int32_t> ids;
    for (const OpeningRows::Entry& row : rows) {
        if (ids.insert(row.record.id).second) {
            openings.Append(row.record);
        }
    }
    // Only ever lengthens the table, as at most one entry was appended per row. It keeps the count
    // equal to the number of rows.
    openings.Resize(static_cast<std::int32_t>(rows.size()));
    return openings;
}

/// The bars that the section's kind does not have are empty, so one walk serves both kinds.
Table<RebarSpecRecord> ListRebarSpecs(Materials& materials, const MaterialUse& use, const WallSectionRecord& section) {
    Table<RebarSpecRecord> specs;
    // The views point into the strings of `section`, which stay unchanged during the call.
    std::set<std::pair<BarPosition, std::string_view>> listed;
    const auto add = [&](BarPosition position, const std::string& diameter) {
        // The position is part of the key, so a diameter used both for the wall's own bars and
        // around an opening is listed twice, once as Main and once as Shear.
        if (!diameter.empty() && listed.emplace(position, diameter).second) {
            specs.Append({TrimField(diameter), materials.GetRebarGradeName(use, position, diameter), position});
        }
    };
    const auto addGroup = [&](const BarGroup& group) {
        add(BarPosition::Main, group.diameter1);
        add(BarPosition::Main, group.diameter2);
    };
    for (const BarGroup* group :
         {&section.vertical, &section.horizontal, &section.verticalInside, &section.horizontalInside}) {
        addGroup(*group);
    }
    for (const CountedBars* bars : {&section.openingVertical, &section.openingHorizontal, &section.openingDiagonal}) {
        add(BarPosition::Shear, bars->diameter);
    }
    std::ranges::for_each(section.zoneBarGroups, addGroup);
    return specs;
}

/// Where one of the two families of walls is kept.
struct WallSource {
    std::string_view walls;
    std::string_view vertices;
    std::string_view openings;
    // Called after columns 0 to 3 are in the record, for what the family's table keeps elsewhere.
    void (*mapOwnColumns)(const Row&, WallPlacementRecord&);
};

PlacementTable<WallPlacementRecord> ReadWalls(const Database& database, Materials& materials,
                                              const WallSource& source) {
    const ChildRows<PlacementVertexRecord, 2> vertices(database, source.vertices, {"GID", "Sno"}, MapVertex);
    const OpeningRows openings(database, source.openings, {"WallID"}, MapOpening);
    const auto read = [&](const Row& row, WallPlacementRecord& wall) {
        // Must come first: the steps below use the id to find vertices and openings, the planes to
        // find the stories, and the name to find the section.
        row.Read({{0, wall.id}, {1, wall.planeId}, {2, wall.planeId2}, {3, wall.sectionName}});
        source.mapOwnColumns(row, wall);
        wall.story = GetStoryOfHorizontalPlane(wall.planeId);
        wall.story2 = GetStoryOfHorizontalPlane(wall.planeId2);
        wall.vertices = vertices.List(row.Integer(4), wall.id);
        wall.openings = ListOpenings(openings.Find(wall.id));
        // A wall whose section is unknown is still kept, with its outline and openings.
        if (const WallSectionRecord* section = FindWallSection(wall.sectionName)) {
            const MemberCode member = section->kind == "OWW" ? MemberCode::BasementWall : MemberCode::Wall;
            // The grades depend on the story as well as on the kind of member, so `wall.story` has
            // to be set by now.
            wall.concreteName = materials.GetConcreteStrengthName({wall.story, member});
            wall.rebarSpecs = ListRebarSpecs(materials, {wall.story, member}, *section);
        }
    };
    return {ReadTable<WallPlacementRecord>(database, source.walls, read), &Placement::id};
}

WallSectionTable ReadSections(const Database& database, std::string_view query) {
    return {ReadTable<WallSectionRecord>(database, query, ConvertWallSectionRow), &WallSectionRecord::sectionName};
}

} // namespace

bool SelectWallPlacement(std::int32_t id) {
    return gWallPlacements.Select(id, gCurrentWallPlacement);
}

bool SelectXWallPlacement(std::int32_t id) {
    return gXWallPlacements.Select(id, gCurrentXWallPlacement);
}

const WallSectionRecord* FindWallSection(const std::string& name) {
    // The result should not be held across ReadWallSections, which assigns both tables anew.
    const WallSectionRecord* section = gWallSectionsWWW.Find(name);
    return section != nullptr ? section : gWallSectionsOWW.Find(name);
}

void ReadWallSections(const Database& database) {
    gWallSectionsWWW = ReadSections(database, "SELECT * FROM [WWWSTA] WHERE KIND='WWW'");
    gWallSectionsOWW = ReadSections(database, "SELECT * FROM [WWWSTA] WHERE KIND='OWW'");
}

void ReadWallPlacements(const Database& database, Materials& materials) {
    // The three queries share one type, so swapping them would still compile. Their order is
    // walls, vertices, openings, as in WallSource.
    gWallPlacements = ReadWalls(database, materials,
                                {"SELECT * FROM [WWWHAI]", "SELECT * FROM WWWPOINT", "SELECT * FROM WWKHAI", MapWall});
}

void ReadXWallPlacements(const Database& database, Materials& materials) {
    gXWallPlacements = ReadWalls(
        database, materials, {"SELECT * FROM [XWWHAI]", "SELECT * FROM XWWPOINT", "SELECT * FROM XWKHAI", MapXWall});
}

} // namespace data
