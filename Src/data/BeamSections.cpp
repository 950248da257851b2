/*
 * Reads the sections of girders and small beams into eight tables and finds them again by name.
 * Two database tables supply them all: the rows are split by their KIND column, and one shared
 * column map serves both layouts through a shift. Searches return references into the global
 * tables, so a found section must not be kept across another read.
 */
#include "data/BeamSections.h"

#include "data/Database.h"

namespace data {

BeamSectionTable gGirderSectionsGGG;
BeamSectionTable gGirderSectionsCGG;
BeamSectionTable gGirderSectionsFGG;
BeamSectionTable gGirderSectionsCFG;
BeamSectionTable gBeamSectionsBBB;
BeamSectionTable gBeamSectionsCBB;
BeamSectionTable gBeamSectionsFBB;
BeamSectionTable gBeamSectionsCFB;

BeamSectionRecord gCurrentBeamSection;

namespace {

// The names are keys for members' section tables. The read functions query only GGGSTA and BBBSTA
// and tell the other kinds apart by KIND. The entries refer to the global table objects
// themselves, so they stay valid when a table is read again.
constexpr std::pair<std::string_view, BeamSectionKind> kKinds[] = {
    {"GGGSTA", {.sections = gGirderSectionsGGG, .girder = true}},
    {"CGGSTA", {.sections = gGirderSectionsCGG, .girder = true, .cantilever = true}},
    {"FGGSTA", {.sections = gGirderSectionsFGG, .girder = true, .foundation = true}},
    {"CFGSTA", {.sections = gGirderSectionsCFG, .girder = true, .foundation = true, .cantilever = true}},
    {"BBBSTA", {.sections = gBeamSectionsBBB}},
    {"CBBSTA", {.sections = gBeamSectionsCBB, .cantilever = true}},
    {"FBBSTA", {.sections = gBeamSectionsFBB, .foundation = true}},
    {"CFBSTA", {.sections = gBeamSectionsCFB, .foundation = true, .cantilever = true}},
};

// A block takes 14 columns: two diameters and twelve counts. From 15 it ends at 28, and the next
// one starts at 29.
void MapMainBars(const Row& row, int first, ConcreteZone& zone) {
    row.Read(first, {{0, zone.thickBarDiameter}, {1, zone.thinBarDiameter}, {2, zone.barCounts}});
}

void MapStirrups(const Row& row, int first, Stirrups& stirrups) {
    row.Read(first, {{0, stirrups.diameter}, {1, stirrups.count}, {2, stirrups.suffix}, {3, stirrups.pitch}});
}

/// The numbers are those of GGGSTA; `shift` leads from them to the row's own.
void MapSharedColumns(const Row& row, int shift, const Materials& materials, BeamSectionRecord& section) {
    // This replaces each whole steel zone, so it must come before the read below. Done afterwards,
    // it would reset the haunch lengths and extra pairs to zero.
    section.steel = {
        .start = {ReadSteelPiece(row, shift + 75, materials)},
        .center = {ReadSteelPiece(row, shift + 82, materials)},
        .end = {ReadSteelPiece(row, shift + 89, materials)},
    };
    // These are references, so what is read into them lands in the section.
    auto& [start, center, end] = section.concrete;
    row.Read(shift, {
                        {3, section.sectionName},
                        {4, section.stored.extraText},
                        {5, section.stored.extraCode},
                        {6, section.rcType},
                        {7, start.width},
                        {8, start.depth},
                        {9, center.width},
                        {10, center.depth},
                        {11, end.width},
                        {12, end.depth},
                        {13, start.length},
                        {14, end.length},
                        {72, start.cutOff},
                        {73, end.cutOff},
                        {74, section.steelType},
                        {96, section.steel.start.haunchLength},
                        {97, section.steel.end.haunchLength},
                        {98, section.steel.start.extraPair},
                        {100, section.steel.center.extraPair},
                        {102, section.steel.end.extraPair},
                        {104, section.stored.tailCode},
                    });
    MapMainBars(row, shift + 15, start);
    MapMainBars(row, shift + 29, center);
    MapMainBars(row, shift + 43, end);
    MapStirrups(row, shift + 57, start.stirrups);
    MapStirrups(row, shift + 61, center.stirrups);
    MapStirrups(row, shift + 65, end.stirrups);
    // The three stirrup blocks take four columns each, from 57 to 68, so the web bars begin at 69.
    section.webBars = ReadCountedBars(row, shift + 69);
}

void ConvertGirderSectionRow(const Row& row, const Materials& materials, BeamSectionRecord& section) {
    MapSharedColumns(row, 0, materials, section);
    row.Read({{1, section.stories.from}, {2, section.stories.to}, {105, section.jointName}});
}

void ConvertBeamSectionRow(const Row& row, const Materials& materials, BeamSectionRecord& section) {
    // Small beams have no two story columns in front, so every shared column lies two places
    // earlier: the section name moves from 3 to 1.
    constexpr int kWithoutStories = -2;
    MapSharedColumns(row, kWithoutStories, materials, section);
    // The joint name does not follow the shift, which would lead from 105 to 103, so it is read
    // outside the shared map.
    row.Read({{104, section.jointName}});
}

template <typename ColumnMap>
BeamSectionTable ReadKind(const Database& database, const std::string& table, const char* kind, const ColumnMap& map) {
    // Filtering by kind makes a section's number count only the rows of its own kind. The numbers
    // by which members refer to their sections depend on this.
    const std::string query = "SELECT * FROM [" + table + "] WHERE KIND='" + kind + "'";
    return {ReadTable<BeamSectionRecord>(database, query, map), &BeamSectionRecord::sectionName};
}

} // namespace

std::optional<BeamSectionKind> FindBeamSectionKind(std::string_view sectionTable) {
    for (const auto& [name, kind] : kKinds) {
        if (name == sectionTable) {
            return kind;
        }
    }
    return std::nullopt;
}

// When a foundation section and an ordinary one share a name, the foundation section wins, because
// its table comes first in each pair. The name alone decides, without regard to story or
// cantilever.
std::optional<FoundBeamSection> FindBeamSection(const std::string& name) {
    constexpr BeamSectionKind kSearchOrder[] = {
        {.sections = gBeamSectionsFBB, .foundation = true},
        {.sections = gBeamSectionsBBB},
        {.sections = gBeamSectionsCFB, .foundation = true},
        {.sections = gBeamSectionsCBB},
    };
    for (const BeamSectionKind& kind : kSearchOrder) {
        if (const BeamSectionRecord* section = kind.sections.Find(name)) {
            return FoundBeamSection{*section, kind.foundation};
        }
    }
    return std::nullopt;
}

std::optional<FoundBeamSection> FindGirderSection(std::int32_t story, const std::string& name, double cantilever) {
    // The sign of the length only tells from which end the girder projects, so a length of -1500
    // selects the cantilever tables just as 1500 does.
    const BeamSectionTable& foundationSections = cantilever == 0 ? gGirderSectionsFGG : gGirderSectionsCFG;
    if (const BeamSectionRecord* section = foundationSections.Find(name)) {
        return FoundBeamSection{.section = *section, .foundation = true};
    }
    const BeamSectionTable& sections = cantilever == 0 ? gGirderSectionsGGG : gGirderSectionsCGG;
    // Rows may share a name and differ in their story range, so the name is not enough here. The
    // number 0 means that no row fits both.
    const std::int32_t number =
        sections.FindNumber(name, [&](const BeamSectionRecord& section) { return section.stories.Contains(story); });
    return number != 0 ? std::optional(FoundBeamSection{sections[number]}) : std::nullopt;
}

void ReadGirderSections(const Database& database, const Materials& materials) {
    // The map holds references to the materials, and ReadKind uses it up within this call. All
    // four kinds share it because they come from the same table and have the same columns.
    const auto map = [&](const Row& row, BeamSectionRecord& section) {
        ConvertGirderSectionRow(row, materials, section);
    };
    gGirderSectionsGGG = ReadKind(database, "GGGSTA", "GGG", map);
    gGirderSectionsCGG = ReadKind(database, "GGGSTA", "CGG", map);
    gGirderSectionsFGG = ReadKind(database, "GGGSTA", "FGG", map);
    gGirderSectionsCFG = ReadKind(database, "GGGSTA", "CFG", map);
}

void ReadBeamSections(const Database& database, const Materials& materials) {
    const auto map = [&](const Row& row, BeamSectionRecord& section) {
        ConvertBeamSectionRow(row, materials, section);
    };
    gBeamSectionsBBB = ReadKind(database, "BBBSTA", "BBB", map);
    gBeamSectionsCBB = ReadKind(database, "BBBSTA", "CBB", map);
    gBeamSectionsFBB = ReadKind(database, "BBBSTA", "FBB", map);
    gBeamSectionsCFB = ReadKind(database, "BBBSTA", "CFB", map);
}

} // namespace data
