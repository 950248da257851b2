/*
 * Turns slabs and walls into table rows: a section row first, then for each panel a placement row,
 * a row for each outline corner and an entry in the member list. A section is written before the
 * panels that use it, because the `Stored` value it returns carries the index that the member
 * entry refers to. The id of a placement row ties its outline rows to it, and for a wall its
 * openings too. `WallBox` writes nothing and only shapes solids for callers.
 */
#include "sample/ConcretePanels.h"

#include "sample/Placements.h"

#include <cmath>

namespace sample {
namespace {

// Kinds in the member list.
constexpr int kWall = 2602;
constexpr int kWallOpening = 2652;
constexpr int kSlab = 2702;

// Each group fills three neighbouring columns, so a start of 7 and a count of 12 cover columns 7
// to 42. The caller must keep other cells out of that range.
Cells BarGroups(int column, int count) {
    Cells cells;
    for (int group = 0; group < count; ++group, column += 3) {
        cells = cells + Cells{{column, Designation(13)}, {column + 1, Designation(10)}, {column + 2, 200}};
    }
    return cells;
}

// Corners are numbered from 1 in the order given, so the order of `outline` is the order of the
// boundary in the table.
void WriteOutline(Model& model, const Frame& frame, const std::string& table, int id,
                  const std::vector<Corner>& outline) {
    int number = 0;
    for (const Corner& corner : outline) {
        model.Insert(table, {{0, id}, {1, ++number}, {2, frame.NodeId(corner.node)}, {3, corner.offset}});
    }
}

/// The underside first.
Solid Plate(const std::vector<Point3>& top, double thickness) {
    Solid solid;
    // The full thickness comes before 0 to put the lower ring first. Both rings keep the corner
    // order of `top`, so with four corners, points 0 and 4 share a vertical edge.
    for (const double depth : {thickness, 0.0}) {
        for (const Point3& corner : top) {
            solid.points.push_back(corner - kUp * depth);
        }
    }
    return solid;
}

/// The data ends the solids of a slab or wall with further ones that are not built.
std::vector<Solid> WithTrailing(std::vector<Solid> solids, std::size_t count) {
    // A copy, not a reference, because the insert may move the vector's elements. Without any
    // solids the fillers are empty ones.
    const Solid filler = solids.empty() ? Solid{} : solids.front();
    solids.insert(solids.end(), count, filler);
    return solids;
}

} // namespace

Stored<SlabSection> WriteSlabSection(Model& model, const SlabSection& section) {
    const Cells row = {{1, section.name}, {2, section.type}, {3, section.thickness}, {5, "D"}};
    return {section, model.Insert("SSSSTA", row + BarGroups(7, 12) + section.more)};
}

// The outline needs at least one corner, since its first one decides the level. The member gets
// two more solids than `tops` has faces: three faces give five solids.
int WriteSlab(Model& model, const Frame& frame, const Slab& slab) {
    const Cells row = {
        {1, Frame::PlaneId(slab.outline.front().node.level)},
        {2, slab.section.name},
        {4, static_cast<int>(slab.outline.size())},
        {13, slab.guid},
    };
    const int id = InsertWithId(model, "SLBTHAI", row + slab.more);
    WriteOutline(model, frame, "SLBTPOINT", id, slab.outline);

    std::vector<Solid> solids;
    solids.reserve(slab.tops.size());
    for (const std::vector<Point3>& top : slab.tops) {
        solids.push_back(Plate(top, slab.section.thickness));
    }
    const Member member = {
        .kind = kSlab,
        .label = slab.section.name,
        .placementTable = "SLBTHAI",
        .placementId = id,
        .sectionTable = "SSSSTA",
        .sectionIndex = slab.section.index,
        .solids = WithTrailing(solids, 2),
    };
    return WriteMember(model, member);
}

Stored<WallSection> WriteWallSection(Model& model, const WallSection& section) {
    const Cells row = {{1, section.name}, {2, section.kind}, {4, section.thickness}, {6, section.arrangement}};
    // The bar columns depend on the kind: 7 to 18 for "WWW", 27 to 62 for any other.
    model.Insert("WWWSTA", row + (section.kind == "WWW" ? BarGroups(7, 4) : BarGroups(27, 12)) + section.more);
    // Unlike a slab section's, this index is not the result of the insert but a count by kind,
    // taken once the row is in.
    return {section, model.Count(section.kind)};
}

int WriteWall(Model& model, const Frame& frame, const Wall& wall) {
    // The prefix picks the set of tables: "XW" leads to XWWHAI, XWWPOINT and XWKHAI, "WW" to
    // WWWHAI, WWWPOINT and WWKHAI.
    const std::string family = wall.isX ? "XW" : "WW";
    const Cells row = {
        {1, Frame::PlaneId(wall.start.level)},
        {3, wall.section.name},
        {4, 4}, // corners
        {wall.isX ? 19 : 26, wall.guid},
    };
    const int id = InsertWithId(model, family + "WHAI", row + wall.more);
    const auto above = [](Node node) { return Corner{{node.x, node.y, node.level + 1}}; };
    // The corners go round the wall: along the foot, up at the end and back along the top. Two
    // nodes and the level above are therefore enough.
    WriteOutline(model, frame, family + "WPOINT", id, {{wall.start}, {wall.end}, above(wall.end), above(wall.start)});

    const Member member = {
        .kind = kWall,
        .label = wall.section.name,
        .placementTable = family + "WHAI",
        .placementId = id,
        .sectionTable = "WWWSTA",
        .sectionIndex = wall.section.index,
        .start = frame.Position(wall.start),
        .end = frame.Position(wall.end),
        .solids = WithTrailing(wall.solids, 1),
    };
    const int number = WriteMember(model, member);
    // Openings follow their wall because each row holds the wall's placement id in column 1. They
    // become members of their own, but the caller gets only the wall's number.
    for (const Opening& opening : wall.openings) {
        const Member hole = {
            .kind = kWallOpening,
            .label = "K" + opening.type,
            .placementTable = family + "KHAI",
            .placementId = InsertWithId(model, family + "KHAI", {{1, id}, {3, opening.type}, {11, opening.guid}}),
            .solids = opening.solids,
        };
        WriteMember(model, hole);
    }
    return number;
}

Solid WallBox(const Line& foot, double thickness, double height) {
    // A wall along Y begins with its left side, any other with its right.
    const Point3 run = foot.end - foot.start;
    // Half the thickness to one side, and its negative gives the other: 180 puts the faces 90
    // either side of the line. A run with equal X and Y parts counts as not along Y.
    const Point3 first = foot.Left() * (std::abs(run.y) > std::abs(run.x) ? thickness / 2 : -thickness / 2);
    Solid solid;
    for (const Line& side : {foot.Moved(first), foot.Moved(first * -1)}) {
        for (const Point3& corner : {side.start, side.end, side.end + kUp * height, side.start + kUp * height}) {
            solid.points.push_back(corner);
        }
    }
    return solid;
}

} // namespace sample
