/*
 * Closes the concrete frame with slabs and outer walls, taking heights, column size and girder
 * depth from the `ConcreteFrame` that was written before. One slab section and two wall sections
 * are stored first and shared by the panels that use them. Slabs then go in level by level and
 * walls story by story, each wall with its openings cut out of the clear length between columns.
 */
#include "sample/BuildingPanels.h"

#include "sample/ConcretePanels.h"
#include "sample/Placements.h"

namespace sample {
namespace {

// `sill` is the height of the opening's lower edge above the foot of the wall, so doors have 0.
struct Hole {
    std::string type;
    double width = 0;
    double sill = 0;
    double height = 0;
};

const Hole kWindow = {"4", 1800, 900, 1200};
const Hole kDoor = {"5", 900, 0, 2100};
const Hole kHeavyDoor = {"6", 1600, 0, 2400};
const Hole kVent = {"1", 600, 1800, 400};

void WriteSlabs(Model& model, const Frame& frame, const Stored<SlabSection>& section, int level) {
    for (int y = 1; y < frame.LineCountY(); ++y) {
        for (int x = 1; x < frame.LineCountX(); ++x) {
            // `tops` starts with one empty polygon, which the loop below fills through `front()`.
            // Outline and top get the same four corners in the same order, around the bay.
            Slab slab = {.section = section, .tops = {{}}, .guid = MakeGuid("slab", {x, y, level})};
            for (const Node& node : {Node{x, y, level}, {x + 1, y, level}, {x + 1, y + 1, level}, {x, y + 1, level}}) {
                slab.outline.push_back({node});
                slab.tops.front().push_back(frame.Position(node));
            }
            WriteSlab(model, frame, slab);
        }
    }
}

/// Between the columns and under the girder, with the holes at even distances.
void WriteInfill(Model& model, const Frame& frame, const ConcreteFrame& concrete, const Stored<WallSection>& section,
                 const Node& start, const Node& end, const std::vector<Hole>& holes) {
    const bool alongY = start.x == end.x;
    // The first column stands for them all, so the list must not be empty and the columns must
    // share one size.
    const ColumnSection& column = concrete.columns.front().section;
    // Half the column's size in the direction in which the wall runs.
    const double inset = (alongY ? column.sizeY : column.sizeX) / 2;
    const Line foot = Line{frame.Position(start), frame.Position(end)}.Shortened(inset, inset);
    Wall wall = {
        .section = section,
        .start = start,
        .end = end,
        .solids = {WallBox(foot, section.thickness, frame.storyHeights[start.level - 1] - concrete.girderDepth)},
        .guid = MakeGuid(alongY ? "wallY" : "wallX", start),
    };
    double number = 0;
    for (const Hole& hole : holes) {
        // The shares count along the clear length: one hole sits at 1/2, two sit at 1/3 and 2/3.
        // `number` is raised before it is used, so no hole falls on the wall's end.
        const Point3 middle = foot.At(++number / static_cast<double>(holes.size() + 1)) + kUp * hole.sill;
        const Point3 half = foot.Direction() * (hole.width / 2);
        const Solid solid = WallBox({middle - half, middle + half}, section.thickness, hole.height);
        // The opening's guid is the wall's plus the hole's type, so the holes of one wall need
        // different types.
        wall.openings.push_back({hole.type, {solid}, wall.guid + '-' + hole.type});
    }
    WriteWall(model, frame, wall);
}

} // namespace

void WriteBuildingPanels(Model& model, const Frame& frame, const ConcreteFrame& concrete) {
    const auto slab = WriteSlabSection(model, {});
    const auto backWall = WriteWallSection(model, {});
    const auto sideWall = WriteWallSection(model, {.name = "EW25", .thickness = 250, .arrangement = "F"});

    for (int level = 1; level <= concrete.topLevel; ++level) {
        WriteSlabs(model, frame, slab, level);
    }
    const int back = frame.LineCountY();
    // There is one story fewer than there are levels: with a `topLevel` of 3, slabs lie on levels
    // 1 to 3 and walls stand in stories 1 and 2.
    for (int story = 1; story < concrete.topLevel; ++story) {
        for (int x = 1; x < frame.LineCountX(); ++x) {
            WriteInfill(model, frame, concrete, backWall, {x, back, story}, {x + 1, back, story},
                        {kWindow, story == 1 ? kDoor : kVent});
        }
        for (int y = 1; y < back; ++y) {
            WriteInfill(model, frame, concrete, sideWall, {1, y, story}, {1, y + 1, story},
                        {story == 1 && y == 1 ? kHeavyDoor : kWindow});
        }
    }
}

} // namespace sample
