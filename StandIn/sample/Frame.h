#pragma once

#include "sample/Model.h"

namespace sample {

/// A crossing of grid lines on a level, each numbered from 1.
struct Node {
    int x = 1;
    int y = 1;
    int level = 1;
};

/// A regular frame with a node at every crossing of every level. Millimetres.
struct Frame {
    std::string name = "サンプルビル";
    std::vector<double> spansX;
    std::vector<double> spansY;
    std::vector<double> storyHeights;
    int baseStory = 1;
    double baseDepth = 0; ///< of the base story's floor below the project's zero

    int LineCountX() const { return static_cast<int>(spansX.size()) + 1; }
    int LineCountY() const { return static_cast<int>(spansY.size()) + 1; }
    int StoryCount() const { return static_cast<int>(storyHeights.size()); }

    int NodeId(const Node& node) const;
    Point3 Position(const Node& node) const;

    /// The id of a level's horizontal plane.
    static int PlaneId(int level) { return 500 + level; }
};

/// The grid lines are named X1, X2 … and Y1, Y2 …, the levels 1F, 2F … and the topmost RF.
void WriteFrame(Model& model, const Frame& frame);

} // namespace sample
