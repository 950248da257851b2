/*
 * Writes the rows that tie a section and a GUID to one or two nodes of the frame. Each placement
 * writer lists its own cells, adds the covers where it writes them, then `more`, and leaves the id
 * in column 0 to `InsertWithId`. Of two cells for one column the later holds, so `more` can
 * replace what the writer put in.
 */
#include "sample/Placements.h"

namespace sample {

// The first row of a table gets id 101. `cells` must leave column 0 alone, or the row would hold
// another id than the one returned.
int InsertWithId(Model& model, const std::string& table, const Cells& cells) {
    const int id = 100 + model.NextNumber(table);
    model.Insert(table, Cells{{0, id}} + cells);
    return id;
}

namespace {

// Both ends count: 31 to 35 gives five cells.
Cells Fill(int firstColumn, int lastColumn, double value) {
    Cells cells;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const Cell cell = {column, value}; // moving a temporary draws a false warning from g++ 12
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

// Members that share a node need a different `what`, or their texts would be the same.
std::string MakeGuid(const std::string& what, const Node& node) {
    return what + '-' + std::to_string(node.x) + '-' + std::to_string(node.y) + '-' + std::to_string(node.level);
}

// The head is the foot's grid position one level up: a foot at {2, 1, 1} gives a head at {2, 1,
// 2}.
int WriteColumnPlacement(Model& model, const Frame& frame, const ColumnPlacement& placement) {
    const Node& foot = placement.foot;
    const Cells row = {
        {1, frame.NodeId({foot.x, foot.y, foot.level + 1})}, // a column starts at its head
        {2, frame.NodeId(foot)},
        {3, placement.section},
        {4, placement.rotation},
        {74, placement.guid},
    };
    return InsertWithId(model, "CCCHAI", row + Fill(31, 35, placement.cover) + placement.more);
}

// A girder from {1, 1, 2} to {1, 2, 2} keeps its x and gets 1 in column 3; one from {1, 1, 2} to
// {2, 1, 2} gets 0.
int WriteGirderPlacement(Model& model, const Frame& frame, const BeamPlacement& placement) {
    const Cells row = {
        {1, frame.NodeId(placement.start)},
        {2, frame.NodeId(placement.end)},
        {3, placement.start.x == placement.end.x ? 1 : 0}, // along Y
        {4, placement.section},
        {84, placement.guid},
    };
    return InsertWithId(model, "GGGHAI", row + Fill(42, 45, placement.cover) + placement.more);
}

// Does not read `placement.cover`, unlike the girder's writer.
int WriteBeamPlacement(Model& model, const Frame& frame, const BeamPlacement& placement) {
    const Cells row = {
        {1, frame.NodeId(placement.start)},
        {2, frame.NodeId(placement.end)},
        {3, placement.section},
        {24, placement.guid},
    };
    return InsertWithId(model, "KOBTHAI", row + placement.more);
}

int WriteFoundationPlacement(Model& model, const Frame& frame, const FoundationPlacement& placement) {
    const Cells row = {
        {1, frame.NodeId(placement.node)},
        {2, placement.section},
        {6, placement.levelOffset},
        {26, placement.guid},
    };
    return InsertWithId(model, "FFFHAI", row + Fill(11, 13, placement.cover) + placement.more);
}

} // namespace sample
