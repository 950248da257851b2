#include "data/Placement.h"

#include "data/Database.h"

namespace data {
namespace {

NodeLocation ReadNode(const Row& row, int column) {
    return GetNodeLocation(row.Integer(column)).value_or(NodeLocation{});
}

} // namespace

void MapHead(const Row& row, OneNodePlacement& placement) {
    placement.id = row.Integer(0);
    placement.node = ReadNode(row, 1);
}

void MapHead(const Row& row, TwoNodePlacement& placement) {
    placement.id = row.Integer(0);
    placement.start = ReadNode(row, 1);
    placement.end = ReadNode(row, 2);
}

void MapVertex(const Row& row, PlacementVertexRecord& vertex) {
    row.Read({{2, vertex.nodeId}, {3, vertex.offset}});
    vertex.node = ReadNode(row, 2);
}

} // namespace data
