/*
 * Fills the placement tables of columns, foundation columns, posts and column-base wraps, and
 * settles the names of their concrete and bar grades while the rows are read. For each row a
 * reader copies the stored columns, finds the section by name and, except for foundation columns,
 * by story, and asks the materials for the grades that go with that section's bar diameters. The
 * names are kept in the placements, so sections loaded later do not change them. The selecting
 * functions then serve one row at a time through a shared buffer for each kind.
 */
#include "data/ColumnPlacements.h"

#include "data/Materials.h"

namespace data {

PlacementTable<ColumnPlacementRecord> gColumnPlacements;
PlacementTable<FoundationColumnPlacementRecord> gFoundationColumnPlacements;
PlacementTable<PostPlacementRecord> gPostPlacements;
PlacementTable<ColumnBasePlacementRecord> gColumnBasePlacements;

// One shared row for each kind, passed to Select below as the place for the row asked for. A
// second selection of the same kind uses the same row, so a caller that needs two placements at
// once must copy the first.
ColumnPlacementRecord gCurrentColumnPlacement;
FoundationColumnPlacementRecord gCurrentFoundationColumnPlacement;
PostPlacementRecord gCurrentPostPlacement;
ColumnBasePlacementRecord gCurrentColumnBasePlacement;

namespace {

// The indices are zero-based positions in a SELECT * row and so depend on the table's column
// order. An array takes one column per number: values5To10 begins at 5 and, with six numbers, ends
// at 10.
void MapColumn(const Row& row, ColumnPlacementRecord& column) {
    MapHead(row, column);
    row.Read({
        {3, column.sectionName},
        {4, column.rotation},
        {5, column.stored.values5To10},
        {16, column.stored.groups16To30},
        {36, column.stored.ints36To55},
        {56, column.stored.rotationA},
        {57, column.steelRotation},
        {58, column.twoPartFlag},
        {59, column.stored.value59},
        {60, column.startPin},
        {61, column.endPin},
        {74, column.guid},
        {75, column.stored.ints75To76},
    });
    // The faces fill the gaps in the map above: 11 to 15 lie before groups16To30, and 31 to 35
    // between those groups and ints36To55.
    column.fukashi = ReadFiveFaces(row, 11);
    column.kaburi = ReadFiveFaces(row, 31);
}

// A single node puts the name at 2, where a column with two nodes has it at 3, so the indices of
// MapColumn do not carry over.
void MapFoundationColumn(const Row& row, FoundationColumnPlacementRecord& column) {
    MapHead(row, column);
    row.Read({
        {2, column.sectionName},
        {3, column.rotation},
        {4, column.levelStory},
        {5, column.stored.values5To8},
        {14, column.stored.groups14To28},
        {29, column.stored.ints29To48},
        {66, column.guid},
        {67, column.stored.int67},
    });
    column.fukashi = ReadFiveFaces(row, 9);
    column.kaburi = ReadFiveFaces(row, 49);
}

void MapPost(const Row& row, PostPlacementRecord& post) {
    MapHead(row, post);
    row.Read({
        {3, post.sectionName},
        {4, post.stored.value4},
        {5, post.startPin},
        {6, post.endPin},
        {7, post.stored.values7To12},
        {13, post.rotation},
        {14, post.stored.value14},
        {27, post.guid},
        {28, post.stored.ints28To29},
    });
}

void MapColumnBase(const Row& row, ColumnBasePlacementRecord& wrap) {
    MapHead(row, wrap);
    row.Read({{2, wrap.sectionName}, {3, wrap.stored.values3To6}, {24, wrap.guid}, {25, wrap.stored.int25}});
    wrap.fukashi = ReadFiveFaces(row, 7);
}

/// The row of zeros, whose bars have no grades, when none holds for the story of the lower node.
const ColumnSectionRecord& GetSection(const ColumnSectionTable& sections, const TwoNodePlacement& placement) {
    // Sections may share a name and differ in their stories. With ranges 1 to 3 and 4 to 6 under
    // one name, a placement whose end node is on story 5 takes the second.
    const auto holds = [&](const ColumnSectionRecord& section) {
        return section.stories.Contains(placement.end.story);
    };
    return sections[sections.FindNumber(placement.sectionName, holds)];
}

// Head and foot are named separately because their diameters may differ, and a grade depends on
// the use, the bar's position and its diameter. Joint hoops are left out, since their section
// record holds a grade of its own.
PerColumnEnd<ColumnBarGrades> NameGrades(Materials& materials, const MaterialUse& use,
                                         const ColumnSectionRecord& section) {
    PerColumnEnd<ColumnBarGrades> grades;
    for (const ColumnEnd end : kColumnEnds) {
        const ColumnBars& bars = section.bars[end];
        // The initialisers must stay in the order in which ColumnBarGrades declares its fields.
        // Axial bars count as main bars, hoops as shear bars, and spacers as neither.
        grades[end] = {
            .thick = materials.GetRebarGradeName(use, BarPosition::Main, bars.thickBarDiameter),
            .thin = materials.GetRebarGradeName(use, BarPosition::Main, bars.thinBarDiameter),
            .hoop = materials.GetRebarGradeName(use, BarPosition::Shear, bars.hoops.diameter),
            .spacer = materials.GetRebarGradeName(use, BarPosition::Other, bars.spacers.diameter),
            .axialThick = materials.GetRebarGradeName(use, BarPosition::Main, bars.axial.thickDiameter),
            .axialThin = materials.GetRebarGradeName(use, BarPosition::Main, bars.axial.thinDiameter),
        };
    }
    return grades;
}

} // namespace

bool SelectColumnPlacement(std::int32_t id) {
    return gColumnPlacements.Select(id, gCurrentColumnPlacement);
}

bool SelectFoundationColumnPlacement(std::int32_t id) {
    return gFoundationColumnPlacements.Select(id, gCurrentFoundationColumnPlacement);
}

bool SelectPostPlacement(std::int32_t id) {
    return gPostPlacements.Select(id, gCurrentPostPlacement);
}

bool SelectColumnBasePlacement(std::int32_t id) {
    return gColumnBasePlacements.Select(id, gCurrentColumnBasePlacement);
}

void ReadColumnBasePlacements(const Database& database, Materials& materials) {
    // The mapping comes first because the lookup and the material use below both read the name or
    // the node's story from the record.
    const auto read = [&](const Row& row, ColumnBasePlacementRecord& wrap) {
        MapColumnBase(row, wrap);
        // A wrap section has one story instead of a range, so the match must be exact: a wrap
        // whose node is on story 3 does not take a section for story 2.
        const auto holds = [&](const ColumnBaseSectionRecord& section) { return section.story == wrap.node.story; };
        const auto& section = gColumnBaseSections[gColumnBaseSections.FindNumber(wrap.sectionName, holds)];
        // The section goes by the node's own story, but the materials go by StoryBelow of it. The
        // two must not be merged into one variable.
        const MaterialUse use = {StoryBelow(wrap.node.story), MemberCode::ColumnBaseWrap};
        wrap.concreteName = materials.GetConcreteStrengthName(use);
        wrap.mainBarGrade = materials.GetRebarGradeName(use, BarPosition::Main, section.mainBarDiameter);
        wrap.bandGrade = materials.GetRebarGradeName(use, BarPosition::Other, section.bands.diameter);
    };
    // The table is replaced after the last row has been read, so an exception on the way leaves
    // the earlier placements as they were.
    gColumnBasePlacements = {ReadTable<ColumnBasePlacementRecord>(database, "SELECT * FROM [NNNHAI]", read),
                             &Placement::id};
}

void ReadFoundationColumnPlacements(const Database& database, Materials& materials) {
    const auto read = [&](const Row& row, FoundationColumnPlacementRecord& column) {
        MapFoundationColumn(row, column);
        // The name alone decides here, because the rows of foundation column sections carry no
        // story range.
        const auto& section = gFoundationColumnSections[gFoundationColumnSections.FindNumber(column.sectionName)];
        const MaterialUse use = {StoryBelow(column.node.story), MemberCode::FoundationColumn};
        column.concreteName = materials.GetConcreteStrengthName(use);
        column.rebarGrades = NameGrades(materials, use, section);
    };
    gFoundationColumnPlacements = {ReadTable<FoundationColumnPlacementRecord>(database, "SELECT * FROM [FCCHAI]", read),
                                   &Placement::id};
}

void ReadColumnPlacements(const Database& database, Materials& materials) {
    const auto read = [&](const Row& row, ColumnPlacementRecord& column) {
        MapColumn(row, column);
        const MaterialUse use = {column.end.story, MemberCode::Column};
        column.concreteName = materials.GetConcreteStrengthName(use);
        column.rebarGrades = NameGrades(materials, use, GetSection(gColumnSections, column));
    };
    gColumnPlacements = {ReadTable<ColumnPlacementRecord>(database, "SELECT * FROM [CCCHAI]", read), &Placement::id};
}

void ReadPostPlacements(const Database& database, Materials& materials) {
    const auto read = [&](const Row& row, PostPlacementRecord& post) {
        MapPost(row, post);
        // A post has bars of its own, but the columns' concrete.
        post.concreteName = materials.GetConcreteStrengthName({post.end.story, MemberCode::Column});
        // Posts share GetSection and NameGrades with columns; the member code and the section
        // table are what set their bars apart.
        post.rebarGrades = NameGrades(materials, {post.end.story, MemberCode::Post}, GetSection(gPostSections, post));
    };
    gPostPlacements = {ReadTable<PostPlacementRecord>(database, "SELECT * FROM [PPTHAI]", read), &Placement::id};
}

} // namespace data
