// The structural nodes: where a vertical plane in X, one in Y and a horizontal plane meet. Millimetres.
#pragma once

#include "frame/context/Settings.h"
#include "toolkit/Geometry.h"

#include <array>
#include <map>
#include <optional>

namespace data {

class Database;

using context::GridNode;
using toolkit::Point2D;
using toolkit::Point3D;

struct NodeRecord {
    std::int32_t id = 0;
    Point3D position;
    // The coordinates of the node's grid lines and level; 0 for one outside the frame.
    double gridX = 0;
    double gridY = 0;
    double level = 0;
};

/// The nodes by their place in the frame. A node before the first line or level is at number 0, one beyond the last at
/// the count of spans or stories + 2.
class NodeGrid {
public:
    /// Null where no node is.
    const NodeRecord* Find(const GridNode& place) const;
    void Put(const GridNode& place, const NodeRecord& node);

private:
    std::map<std::array<std::int32_t, 3>, NodeRecord> nodes_;
};

extern NodeGrid gNodeGrid;

/// The grid numbers are as stored, -1 and -2 included; a level outside the frame is brought to the nearest inside.
struct NodeLocation : GridNode {
    Point3D position;
};

/// Also prepares the two lookups below. Needs the frame's coordinates.
bool ReadNodeGrid(const Database& database);

std::optional<NodeLocation> GetNodeLocation(std::int32_t nodeId);

/// The plane's level, brought inside the frame like a node's; 0 for an unknown plane.
std::int32_t GetStoryOfHorizontalPlane(std::int32_t planeId);

} // namespace data
