/*
 * Writes the rows for steel grades, sections and joints. A row is put together from cells that
 * carry their column numbers, mostly as runs of neighbouring columns, so a change in the length of
 * a run shifts what follows it. The section writers return the section with its index, which the
 * placing of members needs.
 */
#include "sample/SteelSections.h"

namespace sample {
namespace {

constexpr int kPlateGrade = static_cast<int>(SteelGrade::SS400);

/// The numbers in the columns from `column` on.
Cells Run(int column, const std::vector<double>& numbers) {
    Cells cells;
    // Numbers 200 and 150 from column 3 on become the cells 3 and 4.
    for (const double number : numbers) {
        const Cell cell = {column++, number}; // moving a temporary draws a false warning from g++ 12
        cells.push_back(cell);
    }
    return cells;
}

// A piece takes seven columns: the shape, five sizes and the grade. From 62 on it ends at 68, so
// the next can start at 69.
Cells PieceCells(int column, const SteelPiece& piece) {
    return Cells{{column, piece.shape}, {column + 6, static_cast<int>(piece.grade)}} +
           Run(column + 1, {piece.h, piece.b, piece.tw, piece.tf, piece.r});
}

// Fills 14 columns, so the web's cells follow 14 after the start given here: 6 and 20 for girders,
// 9 and 23 for columns.
Cells FlangeSplice(int column) {
    // Not staggered, 3 by 2 bolts, their length, gauges, pitch, edge distance, the outer and the inner plate.
    return Run(column, {0, 3, 2, 65, 120, 0, 60, 40, 9, 200, 410, 9, 80, 410});
}

Cells WebSplice(int column) {
    // 4 by 1 bolts, their length, pitches, edge distance, the plate.
    return Run(column, {4, 1, 60, 60, 0, 40, 9, 260, 170});
}

} // namespace

void WriteSteelGrades(Model& model) {
    // Column 0 holds the enum's value, the same number that `PieceCells` writes as a piece's
    // grade.
    model.Insert("KOZAI", {{0, static_cast<int>(SteelGrade::SS400)}, {1, "SS"}, {2, "400"}});
    model.Insert("KOZAI", {{0, static_cast<int>(SteelGrade::SN490B)}, {1, "SN"}, {2, "490B"}});
    model.Insert("KOZAI", {{0, static_cast<int>(SteelGrade::BCR295)}, {1, "BCR"}, {2, "295"}});
}

Stored<SteelBeamSection> WriteSteelBeamSection(Model& model, const SteelBeamSection& section) {
    // A girder's name and type are in columns 3 and 74, a small beam's in 1 and 72.
    const int shift = section.IsGirder() ? 0 : -2; // the small beams' table lacks the two story columns
    const Cells head = {{0, section.kind}, {3 + shift, section.name}, {74 + shift, section.type}};
    // The order is start, centre, end, seven columns apart. The haunches' cells are written even
    // if their length is 0.
    const Cells steel = PieceCells(75 + shift, section.start.piece) + PieceCells(82 + shift, section.centre) +
                        PieceCells(89 + shift, section.end.piece) +
                        Run(96 + shift, {section.start.length, section.end.length});
    // The joint's column does not follow `shift`: it is 105 for a girder and 104 for a small beam.
    const Cells own = section.IsGirder() ? Cells{{1, 1}, {2, 99}, {105, section.joint}} : Cells{{104, section.joint}};
    model.Insert(section.IsGirder() ? "GGGSTA" : "BBBSTA", head + steel + own + section.more);
    // The index comes from the count for the kind, not from `Insert` as for columns and braces,
    // because cantilevers share a table with the others. It is taken after the insert.
    return {section, model.Count(section.kind)};
}

Stored<SteelColumnSection> WriteSteelColumnSection(Model& model, const SteelColumnSection& section) {
    const ColumnSteel& top = section.top;
    // A column in one part repeats the top's steel in the base's columns.
    const ColumnSteel base = section.base.value_or(top);
    const Cells head = {
        {1, 1},
        {2, 99},
        {3, section.name},
        {60, top.type},
        {61, section.filled ? "1" : "0"},
        {76, base.type},
        {112, section.joint},
    };
    const Cells steel = PieceCells(62, top.x) + PieceCells(69, top.y) + PieceCells(78, base.x) + PieceCells(85, base.y);
    return {section, model.Insert(section.isPost ? "PPPSTA" : "CCCSTA", head + steel + section.more)};
}

Stored<BraceSection> WriteBraceSection(Model& model, const BraceSection& section) {
    const Cells head = {{1, section.name}, {2, section.type}, {8, kPlateGrade}};
    // The five dimensions fill columns 3 to 7, just up to the grade in 8.
    const Cells dimensions = Run(3, {section.dimensions.begin(), section.dimensions.end()});
    return {section, model.Insert("BRACSTA", head + dimensions + section.more)};
}

void WriteGirderJoint(Model& model, const std::string& name) {
    const Cells head = {{1, name}, {2, "M20"}, {3, "F10T"}, {4, kPlateGrade}, {5, 10.0}};
    model.Insert("GJTSTA", head + FlangeSplice(6) + WebSplice(20));
}

void WriteBeamJoint(Model& model, const std::string& name) {
    // The bolts' eleven numbers take columns 8 to 18; the second plate's grade and thickness stand
    // apart in 24 and 25.
    const Cells gusset = {{1, name}, {2, 2}, {3, 1}, {4, kPlateGrade}, {5, 9.0}, {6, "M20"}, {7, "F10T"}};
    // 3 by 1 bolts with their pitches and length, the clearance, no flange cut, the edge distances.
    const Cells bolts = Run(8, {3, 60, 1, 0, 50, 10, 0, 40, 40, 40, 40});
    model.Insert("BSIGsta", gusset + bolts + Cells{{24, kPlateGrade}, {25, 9.0}});
}

void WriteColumnJoint(Model& model, const std::string& name) {
    const Cells head = {{1, name}, {2, "H"}, {3, "M20"}, {4, "F10T"}, {5, kPlateGrade}, {8, 10.0}};
    model.Insert("CJTSTA", head + FlangeSplice(9) + WebSplice(23));
}

} // namespace sample
