// Slabs and walls. Each writer of a member gives its number. Millimetres. The cells in `more` go into the row last.
#pragma once

#include "sample/Frame.h"
#include "sample/Member.h"
#include "sample/Sections.h"
#include "sample/Shapes.h"

namespace sample {

struct SlabSection {
    std::string name = "S1";
    std::string type = "2"; ///< "1" is a roof
    double thickness = 180;
    Cells more;
};

struct Corner {
    Node node;
    Point3 offset;
};

/// It belongs to the level of its first corner.
struct Slab {
    Stored<SlabSection> section;
    std::vector<Corner> outline;
    std::vector<std::vector<Point3>> tops; ///< the top face of each solid
    std::string guid = "slab";
    Cells more;
};

Stored<SlabSection> WriteSlabSection(Model& model, const SlabSection& section);
int WriteSlab(Model& model, const Frame& frame, const Slab& slab);

struct WallSection {
    std::string name = "W18";
    std::string kind = "WWW"; ///< "OWW" for a basement's outer wall
    double thickness = 180;
    std::string arrangement = "D"; ///< "F" when the inside has bars of its own
    Cells more;
};

struct Opening {
    std::string type; ///< "4" a window, "5" a door, "6" a heavy door; anything else a plain hole
    std::vector<Solid> solids;
    std::string guid = "opening";
};

/// Its outline runs from two nodes up to the next level.
struct Wall {
    Stored<WallSection> section;
    Node start;
    Node end;
    std::vector<Solid> solids;
    std::vector<Opening> openings;
    bool isX = false; ///< placed in XWWHAI
    std::string guid = "wall";
    Cells more;
};

Stored<WallSection> WriteWallSection(Model& model, const WallSection& section);
int WriteWall(Model& model, const Frame& frame, const Wall& wall);

/// The solid of a wall or an opening above a line: one side and then the other, each in the order bottom start, bottom
/// end, top end, top start.
Solid WallBox(const Line& foot, double thickness, double height);

} // namespace sample
