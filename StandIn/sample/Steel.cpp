/*
 * Turns descriptions of steel columns, posts, girders, beams and braces into rows of placement
 * tables and into members with solids. Each Place function works out an axis from the frame's node
 * positions, writes the row, and hands the same axis to the code that builds the plates. Offsets
 * and insets shape the axis, while the row names the nodes. The section has to be stored
 * beforehand, because the member refers to it by table and index.
 */
#include "sample/Steel.h"

#include "sample/Placements.h"
#include "sample/SteelPlates.h"

namespace sample {
namespace {

// Kinds in the member list.
constexpr int kSteelColumn = 3002;
constexpr int kSteelGirder = 3102;
constexpr int kSteelBeam = 3202;
constexpr int kBrace = 3302;
constexpr int kSteelPost = 3702;

// The codes of a beam's solids.
constexpr double kStartPiece = 1;
constexpr double kCentrePiece = 2;
constexpr double kEndPiece = 3;

void Add(std::vector<Solid>& solids, const std::vector<Solid>& more) {
    solids.insert(solids.end(), more.begin(), more.end());
}

// Takes two neighbouring columns, the start's first. For a column or post that first cell is the
// head's.
Cells PinCells(int column, const Pins& pins) {
    return {{column, pins.start}, {column + 1, pins.end}};
}

/// Gives the id, which differs from the row's number.
int InsertBetweenNodes(Model& model, const std::string& table, int startNode, int endNode, const Cells& cells) {
    // A next number of 1 gives the id 101. The id goes into column 0 and back to the caller, as
    // the member's `placementId`.
    const int id = 100 + model.NextNumber(table);
    model.Insert(table, Cells{{0, id}, {1, startNode}, {2, endNode}} + cells);
    return id;
}

int WritePlacement(Model& model, const Frame& frame, const SteelColumn& column) {
    const SteelColumnSection& section = column.section;
    const Node& foot = column.foot;
    // The generated GUID depends on the word and the foot alone, so a second column on the same
    // foot needs a `guid` of its own.
    const std::string guid = column.guid.empty() ? MakeGuid(section.isPost ? "post" : "column", foot) : column.guid;
    if (section.isPost) {
        const Cells row = {{3, section.name}, {13, column.rotation}, {27, guid}};
        // The upper node goes first, to agree with the pins, whose start is the head. A foot on
        // level 2 gives the nodes of levels 3 and 2, in that order.
        return InsertBetweenNodes(model, "PPTHAI", frame.NodeId({foot.x, foot.y, foot.level + 1}), frame.NodeId(foot),
                                  row + PinCells(5, column.pins) + column.more);
    }
    const Cells steel = Cells{{57, column.rotation}, {58, section.base ? 1 : 0}} + PinCells(60, column.pins);
    return WriteColumnPlacement(model, frame,
                                {.foot = foot, .section = section.name, .guid = guid, .more = steel + column.more});
}

int WritePlacement(Model& model, const Frame& frame, const SteelBeam& beam) {
    const bool isGirder = beam.section.IsGirder();
    // Equal x at both ends means that the beam runs along Y. From x 1 to x 2 it counts as X, even
    // if y changes as well.
    const std::string what = std::string(isGirder ? "girder" : "beam") + (beam.start.x == beam.end.x ? 'Y' : 'X');
    // One distance serves both ends: 800 gives the cells 1, 800, 1, 800, and 0 clears both flags.
    const int spliced = beam.jointDistance > 0 ? 1 : 0;
    const Cells splices = {{66, spliced}, {67, beam.jointDistance}, {68, spliced}, {69, beam.jointDistance}};
    // Only a girder's row gets the splice cells; a small beam's `jointDistance` has no effect. The
    // pins go to columns 70 and 71 of a girder, but 14 and 15 of a small beam.
    const BeamPlacement placement = {
        .start = beam.start,
        .end = beam.end,
        .section = beam.section.name,
        .guid = beam.guid.empty() ? MakeGuid(what, beam.start) : beam.guid,
        .more = (isGirder ? splices + PinCells(70, beam.pins) : PinCells(14, beam.pins)) + beam.more,
    };
    return (isGirder ? WriteGirderPlacement : WriteBeamPlacement)(model, frame, placement);
}

/// The centre piece, then the start's haunch and the end's.
std::vector<Solid> MakePieces(const SteelBeamSection& section, const Line& axis) {
    // An axis of 6000 with haunches of 1000 and 800 leaves a centre from 1000 to 5200. A length of
    // 0 leaves that end where it is, and no haunch is made there.
    const Line centre = axis.Shortened(section.start.length, section.end.length);
    // With the centre first, the second solid is its top flange, if it has flanges, whatever
    // haunches follow.
    std::vector<Solid> solids = MakeBeamPlates(section.centre, centre, kCentrePiece);
    if (section.start.length > 0) {
        Add(solids, MakeBeamPlates(section.start.piece, {axis.start, centre.start}, kStartPiece));
    }
    // This piece too runs from start to end, so that its left and right sides agree with the
    // centre's.
    if (section.end.length > 0) {
        Add(solids, MakeBeamPlates(section.end.piece, {centre.end, axis.end}, kEndPiece));
    }
    return solids;
}

/// The top part, then the base part.
std::vector<Solid> MakeParts(const SteelColumn& column, const Line& axis) {
    const std::optional<ColumnSteel>& base = column.section.base;
    // With a `baseHeight` of 1000, a column of 4000 has its top part from 1000 to 4000 and its
    // base part below. Without a base part the height is ignored.
    const Line top = axis.Shortened(base ? column.baseHeight : 0, 0);
    std::vector<Solid> solids = MakeColumnPlates(column.section.top, top, column.rotation);
    if (base) {
        Add(solids, MakeColumnPlates(*base, {axis.start, top.start}, column.rotation));
    }
    return solids;
}

} // namespace

Line SteelColumn::Axis(const Frame& frame) const {
    // The head gets both offsets: 50 for the whole and 20 for the head move the foot by 50 and the
    // head by 70. The frame needs a level above the foot.
    return Line{frame.Position(foot), frame.Position({foot.x, foot.y, foot.level + 1}) + headOffset}.Moved(offset);
}

Line SteelBeam::Axis(const Frame& frame) const {
    // Nodes 6000 apart with insets of 200 and 150 leave an axis of 5650.
    return Line{frame.Position(start), frame.Position(end)}.Moved(offset).Shortened(startInset, endInset);
}

Member PlaceSteelColumn(Model& model, const Frame& frame, const SteelColumn& column) {
    // `WriteSteelColumnSection` chose the table by the same flag, so `isPost` must not change once
    // the section is stored, or the index would point into the other table.
    const bool isPost = column.section.isPost;
    const Line axis = column.Axis(frame);
    return {
        .kind = isPost ? kSteelPost : kSteelColumn,
        .label = column.section.name,
        .placementTable = isPost ? "PPTHAI" : "CCCHAI",
        .placementId = WritePlacement(model, frame, column),
        .sectionTable = isPost ? "PPPSTA" : "CCCSTA",
        .sectionIndex = column.section.index,
        .start = axis.start,
        .end = axis.end,
        .solids = MakeParts(column, axis),
    };
}

Member PlaceSteelBeam(Model& model, const Frame& frame, const SteelBeam& beam) {
    // The section table is named after the kind, to go with an index that was counted by kind. A
    // cantilever of kind CGG thus gives "CGGSTA", though its placement is in "GGGHAI".
    const bool isGirder = beam.section.IsGirder();
    const Line axis = beam.Axis(frame);
    return {
        .kind = isGirder ? kSteelGirder : kSteelBeam,
        .label = beam.section.name,
        .placementTable = isGirder ? "GGGHAI" : "KOBTHAI",
        .placementId = WritePlacement(model, frame, beam),
        .sectionTable = beam.section.kind + "STA",
        .sectionIndex = beam.section.index,
        .start = axis.start,
        .end = axis.end,
        .solids = MakePieces(beam.section, axis),
    };
}

Member PlaceBrace(Model& model, const Frame& frame, const Brace& brace) {
    // The generated GUID leaves out the end, so two braces from one node need GUIDs of their own.
    const Cells row = {
        {9, brace.section.name},
        {29, brace.guid.empty() ? MakeGuid("brace", brace.start) : brace.guid},
        {32, brace.start.level == brace.end.level ? 2 : 1}, // horizontal or vertical
    };
    const Line axis = {frame.Position(brace.start), frame.Position(brace.end)};
    return {
        .kind = kBrace,
        .label = brace.section.name,
        .placementTable = "BRATHAI",
        .placementId = InsertBetweenNodes(model, "BRATHAI", frame.NodeId(brace.start), frame.NodeId(brace.end),
                                          row + PinCells(12, brace.pins) + brace.more),
        .sectionTable = "BRACSTA",
        .sectionIndex = brace.section.index,
        .start = axis.start,
        .end = axis.end,
        .solids = MakeBracePlates(brace.section, axis),
    };
}

} // namespace sample
