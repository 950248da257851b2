// What all placements share. A placement says where one member stands; `MemberRecord::placementId` is its id.
//
// Each table has a Select function, which copies the first row with an id into the table's current-row buffer or, when
// there is none, zeroes the buffer and gives false.
#pragma once

#include "data/IndexedTable.h"
#include "data/Nodes.h"

#include <string>
#include <tuple>

namespace data {

class Row;

struct Placement {
    std::int32_t id = 0;
    std::string sectionName;
    std::string guid;
};

/// In these records a node that the data does not have is all zero.
struct OneNodePlacement : Placement {
    NodeLocation node;
    std::int32_t nodeId = 0;
};

/// A column or post starts at its upper node and ends at its lower one.
struct TwoNodePlacement : Placement {
    NodeLocation start;
    NodeLocation end;
    // Of steel: 0 is a rigid end and anything else a pin, but only 1 leaves a gap.
    std::int32_t startPin = 0;
    std::int32_t endPin = 0;

    std::int32_t startNodeId = 0;
    std::int32_t endNodeId = 0;
};

/// A corner of a wall's or slab's outline: a node, and an offset from it.
struct PlacementVertexRecord {
    std::int32_t nodeId = 0;
    NodeLocation node;
    Point3D offset;
    std::int32_t value6 = 0; ///< nothing reads it yet
};

/// Three neighbouring columns of unknown meaning, which recur in the placements of girders and columns.
using StoredGroup = std::tuple<std::string, std::int32_t, double>;

template <typename Record>
using PlacementTable = IndexedTable<Record, std::int32_t>;

// For the readers: the id and the nodes, with which each of these rows begins.
void MapHead(const Row& row, OneNodePlacement& placement);
void MapHead(const Row& row, TwoNodePlacement& placement);
void MapVertex(const Row& row, PlacementVertexRecord& vertex);

} // namespace data
