/*
 * Fills the leading fields of placements and outline corners, turning each node id into a location
 * through the lookup that ReadNodeGrid prepares, so the nodes have to be read first.
 */
#include "data/Placement.h"

#include "data/Database.h"

namespace data {
namespace {

// An unknown id gives a zeroed location, and the caller's record still keeps the id.
NodeLocation Locate(std::int32_t nodeId) {
    return GetNodeLocation(nodeId).value_or(NodeLocation{});
}

} // namespace

void MapHead(const Row& row, OneNodePlacement& placement) {
    row.Read({{0, placement.id}, {1, placement.nodeId}});
    placement.node = Locate(placement.nodeId);
}

void MapHead(const Row& row, TwoNodePlacement& placement) {
    row.Read({{0, placement.id}, {1, placement.startNodeId}, {2, placement.endNodeId}});
    placement.start = Locate(placement.startNodeId);
    placement.end = Locate(placement.endNodeId);
}

void MapVertex(const Row& row, PlacementVertexRecord& vertex) {
    row.Read({{2, vertex.nodeId}, {3, vertex.offset}, {6, vertex.value6}});
    vertex.node = Locate(vertex.nodeId);
}

} // namespace data
