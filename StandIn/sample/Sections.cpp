/*
 * Turns descriptions of concrete sections into rows of their tables. Helpers give the cells of one
 * group of columns, counted from a first column that the caller names, and the writers join such
 * groups as often as the table repeats them. `more` comes last and so overrides the cells before
 * it. Except for piles, the result is the section together with its index.
 */
#include "sample/Sections.h"

#include "sample/Materials.h"

namespace sample {
namespace {

// Six bars of 19 at column 19 give 6 there and "D19" in column 20.
Cells CountAndSize(int column, const Bars& bars) {
    return {{column, bars.count}, {column + 1, Designation(bars.size)}};
}

// The groups of columns that a row has once for each end or zone, from the group's first column on.

Cells ColumnBars(int column, const Bars& bars) {
    return {{column, Designation(bars.size)}, {column + 2, bars.count}, {column + 6, bars.count}};
}

// The pitch has a column of its own because its distance varies: 29 goes with 33, but 102 with
// 105.
Cells Hoops(int column, const Ties& hoops, int pitchColumn) {
    return {{column, Designation(hoops.size)}, {column + 1, 2}, {column + 2, 2}, {pitchColumn, hoops.pitch}};
}

Cells BeamBars(int column, const BeamSection& section) {
    // A zone has two diameters, and a count of each for every layer.
    const bool alike = section.bottomBars.size == section.topBars.size;
    // From column 15, equal diameters put the bottom count in 23. With 25 above and 22 below,
    // "D22" goes into 16 and the bottom count into 24, among the counts of the second diameter.
    return {
        {column, Designation(section.topBars.size)},
        {column + 1, alike ? "" : Designation(section.bottomBars.size)},
        {column + 2, section.topBars.count},
        {column + (alike ? 8 : 9), section.bottomBars.count},
    };
}

Cells Stirrups(int column, const Ties& stirrups) {
    return {{column, Designation(stirrups.size)}, {column + 1, 2}, {column + 3, stirrups.pitch}};
}

} // namespace

Stored<ColumnSection> WriteColumnSection(Model& model, const ColumnSection& section) {
    const Cells outline = {
        {1, section.storyFrom}, {2, section.storyTo}, {3, section.name}, {5, "1"}, // rectangular
        {6, section.sizeX},     {7, section.sizeY},   {8, "1"},                    // one section over the height
    };
    // One set of bars serves both groups, filling 9, 11 and 15, then 19, 21 and 25.
    const Cells bars = ColumnBars(9, section.barsPerFace) + ColumnBars(19, section.barsPerFace);
    const Cells hoops = Hoops(29, section.hoops, 33) + Hoops(34, section.hoops, 38);
    const Cells panelHoops = Hoops(102, section.panelHoops, 105) + Hoops(107, section.panelHoops, 110);
    // The index is the row's number in the table, whereas that of a beam counts within its kind.
    return {section, model.Insert("CCCSTA", outline + bars + hoops + panelHoops + section.more)};
}

Stored<BeamSection> WriteBeamSection(Model& model, const BeamSection& section) {
    // These are the columns of the girders' table; the numbers for small beams are derived from
    // them below.
    const Cells description = {
        {3, section.name},
        {6, "3"}, // three zones
        {7, section.width},
        {8, section.depth},
        {9, section.width},
        {10, section.depth},
        {11, section.width},
        {12, section.depth},
        {69, section.webBarsPerSide.count},
        {70, Designation(section.webBarsPerSide.size)},
    };
    Cells row = description + BeamBars(15, section) + BeamBars(29, section) + BeamBars(43, section) +
                Stirrups(57, section.endStirrups) + Stirrups(61, section.centreStirrups) +
                Stirrups(65, section.endStirrups);
    // The shift must come before the kind and `more` are added: the kind is in column 0 of both
    // tables, and `more` already counts by the table it goes into. The width, for one, moves from
    // 7 to 5, and the name from 3 to 1.
    if (section.IsGirder()) {
        row = row + Cells{{1, section.storyFrom}, {2, section.storyTo}};
    } else {
        for (Cell& cell : row) {
            cell.column -= 2; // the small beams' table lacks the two story columns
        }
    }
    // The last letter of the kind picks the table, so CFG goes with the girders and CFB with the
    // small beams. The kind must not be empty.
    model.Insert(section.IsGirder() ? "GGGSTA" : "BBBSTA", row + Cells{{0, section.kind}} + section.more);
    // After two BBB sections the first CBB gets index 1, though it is the third row of its table.
    return {section, model.Count(section.kind)};
}

Stored<FoundationSection> WriteFoundationSection(Model& model, const FoundationSection& section) {
    const Cells outline = {
        {1, section.name},           {2, 0}, // a box
        {4, section.pileDiameter},   {9, section.pileLength},
        {10, section.pileEmbedment}, {13, section.sizeX},
        {14, section.sizeY},         {15, section.thickness},
        {16, section.thickness},     {31, section.sizeX},
        {32, section.sizeY},
    };
    // The same bars go in for both directions: the bottom ones in 19 to 22, the top ones in 25 to
    // 28.
    const Cells bars = CountAndSize(19, section.bottomBars) + CountAndSize(21, section.bottomBars) +
                       CountAndSize(25, section.topBars) + CountAndSize(27, section.topBars);
    return {section, model.Insert("FFFSTA", outline + bars + section.more)};
}

void WritePileSection(Model& model, const PileSection& section) {
    const Cells row = {
        {1, section.name},         {14, Designation(section.hoops.size)},
        {15, section.hoops.pitch}, {16, Designation(section.hoops.size)},
        {17, section.hoops.pitch}, {23, section.symbol},
    };
    // Bars and hoops each fill two groups with the same values.
    model.Insert("KUISTA", row + CountAndSize(6, section.bars) + CountAndSize(10, section.bars) + section.more);
}

} // namespace sample
