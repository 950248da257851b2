/*
 * Reads the structural nodes into a grid that finds a node by its place in the frame, and into a
 * lookup that finds the place by node id. A third map turns horizontal planes into levels. Planes
 * outside the frame are stored as -1 and -2, which the grid and the levels translate differently.
 * ReadNodeGrid refills all three and relies on the span and story counts being set already.
 */
#include "data/Nodes.h"

#include "data/Database.h"
#include "data/Frame.h"

#include <unordered_map>

namespace data {

NodeGrid gNodeGrid;

namespace {

// The numbers of a plane outside the frame.
constexpr std::int32_t kBeforeFirst = -1;
constexpr std::int32_t kBeyondLast = -2;

std::unordered_map<std::int32_t, NodeLocation> gNodeLocations;
std::unordered_map<std::int32_t, std::int32_t> gPlaneLevels;

std::int32_t ToTableNumber(std::int32_t number, std::int32_t count) {
    return number == kBeforeFirst ? 0 : number == kBeyondLast ? count + 2 : number;
}

// Clamps instead of setting apart: with 5 stories, -1 becomes level 1 and -2 becomes level 6.
// Other numbers pass unchanged.
std::int32_t ToLevelInFrame(std::int32_t number) {
    return number == kBeforeFirst ? 1 : number == kBeyondLast ? gStoryCount + 1 : number;
}

void AddToNodeGrid(std::int32_t id, const NodeLocation& location) {
    const GridNode place = {ToTableNumber(location.gridX, gSpanCountX), ToTableNumber(location.gridY, gSpanCountY),
                            ToTableNumber(location.story, gStoryCount)};
    const auto within = [](std::int32_t number, std::int32_t last) { return number >= 0 && number <= last; };
    // A place beyond these bounds is left out of the grid before its numbers can index the
    // coordinate tables.
    if (within(place.gridX, gSpanCountX + 2) && within(place.gridY, gSpanCountY + 2) &&
        within(place.story, gStoryCount + 3)) {
        const double level = gStoryLevels.Contains(place.story) ? gStoryLevels[place.story] : 0;
        gNodeGrid.Put(place, {id, location.position, gGridX[place.gridX], gGridY[place.gridY], level});
    }
}

} // namespace

const NodeRecord* NodeGrid::Find(const GridNode& place) const {
    const auto found = nodes_.find({place.gridX, place.gridY, place.story});
    return found != nodes_.end() ? &found->second : nullptr;
}

void NodeGrid::Put(const GridNode& place, const NodeRecord& node) {
    nodes_[{place.gridX, place.gridY, place.story}] = node;
}

bool ReadNodeGrid(const Database& database) {
    gNodeGrid = {};
    gNodeLocations = {};
    gPlaneLevels = {};

    database.ForEachRow("SELECT HID, Zno FROM HorizontalPlane", [](const Row& row) {
        if (const auto id = row.Key(0)) {
            gPlaneLevels[*id] = ToLevelInFrame(row.Integer(1));
        }
    });

    // The joins drop a node when any of its three planes has no row.
    constexpr std::string_view kNodes = "SELECT T1.ID, T2.Tno, T3.Tno, T4.Zno, T1.X, T1.Y, T1.Z "
                                        "FROM KEINODE T1, VerticalPlane T2, VerticalPlane T3, HorizontalPlane T4 "
                                        "WHERE T1.VID1=T2.VID and T1.VID2=T3.VID and T1.HID=T4.HID";
    return database.ForEachRow(kNodes, [](const Row& row) {
        NodeLocation location;
        row.Read({{1, location.gridX}, {2, location.gridY}, {3, location.story}, {4, location.position}});
        // This must come before the story is replaced below: the grid keeps outside planes apart,
        // while ToLevelInFrame merges them with the first and last levels.
        AddToNodeGrid(row.Integer(0), location);
        if (const auto id = row.Key(0)) {
            location.story = ToLevelInFrame(location.story);
            gNodeLocations[*id] = location;
        }
    });
}

std::optional<NodeLocation> GetNodeLocation(std::int32_t nodeId) {
    const auto found = gNodeLocations.find(nodeId);
    return found != gNodeLocations.end() ? std::optional(found->second) : std::nullopt;
}

std::int32_t GetStoryOfHorizontalPlane(std::int32_t planeId) {
    const auto found = gPlaneLevels.find(planeId);
    return found != gPlaneLevels.end() ? found->second : 0;
}

} // namespace data
