/*
 * Writes the grid that the members refer to: the span and story lengths, the names of lines and
 * levels, their planes, and a node at each crossing. Ids are computed from the line and level
 * numbers, not read back from the tables, so other writers can call `NodeId` or `PlaneId` without
 * a lookup. They must use the same `Frame` that was written, since node ids depend on its line
 * counts.
 */
#include "sample/Frame.h"

#include <numeric>

namespace sample {
namespace {

// Lines in X get ids from 101, those in Y from 301 and levels from 501, so the ranges stay apart
// up to 200 lines in each direction.
int PlaneIdX(int line) {
    return 100 + line;
}

int PlaneIdY(int line) {
    return 300 + line;
}

double CoordinateOf(int line, const std::vector<double>& lengths) {
    return std::accumulate(lengths.begin(), lengths.begin() + line - 1, 0.0);
}

void WriteLengths(Model& model, const std::string& direction, const std::vector<double>& lengths) {
    int number = 0;
    for (const double length : lengths) {
        model.Insert("KEI002", {{0, direction}, {1, ++number}, {2, length}});
    }
}

} // namespace

// Counts from 1 along X, then Y, then the levels. With four lines in X and three in Y, the node at
// x 2, y 3, level 2 is (1 * 3 + 3 - 1) * 4 + 2 = 22.
int Frame::NodeId(const Node& node) const {
    return ((node.level - 1) * LineCountY() + node.y - 1) * LineCountX() + node.x;
}

Point3 Frame::Position(const Node& node) const {
    return {CoordinateOf(node.x, spansX), CoordinateOf(node.y, spansY), CoordinateOf(node.level, storyHeights)};
}

void WriteFrame(Model& model, const Frame& frame) {
    const Cells outline = {
        {0, frame.name}, {2, frame.LineCountX() - 1}, {3, frame.LineCountY() - 1}, {4, frame.StoryCount()}, {5, 0},
        {6, 0},          {7, frame.baseStory},        {8, frame.baseDepth},
    };
    model.Insert("KEI001", outline);
    WriteLengths(model, "X", frame.spansX);
    WriteLengths(model, "Y", frame.spansY);
    WriteLengths(model, "Z", frame.storyHeights);

    for (int x = 1; x <= frame.LineCountX(); ++x) {
        model.Insert("DWTNAME", {{0, "X"}, {1, x}, {2, "X" + std::to_string(x)}});
        model.Insert("VerticalPlane", {{0, PlaneIdX(x)}, {1, x}});
    }
    for (int y = 1; y <= frame.LineCountY(); ++y) {
        model.Insert("DWTNAME", {{0, "Y"}, {1, y}, {2, "Y" + std::to_string(y)}});
        model.Insert("VerticalPlane", {{0, PlaneIdY(y)}, {1, y}});
    }
    // There is one level more than there are stories: three stories give 1F, 2F, 3F and RF.
    for (int level = 1; level <= frame.StoryCount() + 1; ++level) {
        const std::string name = level > frame.StoryCount() ? "RF" : std::to_string(level) + "F";
        const int plane = Frame::PlaneId(level);
        model.Insert("DWTNAME", {{0, "Z"}, {1, level}, {2, name}});
        model.Insert("HorizontalPlane", {{0, plane}, {1, level}});
        for (int y = 1; y <= frame.LineCountY(); ++y) {
            for (int x = 1; x <= frame.LineCountX(); ++x) {
                const Node node = {x, y, level};
                const int id = frame.NodeId(node);
                model.Insert("KEINODE",
                             {{0, id}, {1, PlaneIdX(x)}, {2, PlaneIdY(y)}, {3, plane}, {4, frame.Position(node)}});
            }
        }
    }
}

} // namespace sample
