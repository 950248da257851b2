/*
 * Writes uprights and footings of irregular shape, and shapes the solids of haunched beams. The
 * four kinds of upright share one path: `kUprightTables` says which tables and columns a kind
 * uses, and both upright writers look it up there, the section before the members placed with it.
 * A shaped footing needs no such first step, as its writer adds the placement, the section and the
 * member together. Solids are built from the axis or centre given, while the nodes only fill the
 * placement rows.
 */
#include "sample/ConcreteShapes.h"

#include "sample/Placements.h"

namespace sample {
namespace {

constexpr int kFooting = 2002;

/// Where one kind of upright is kept.
struct UprightTables {
    const char* sections;
    const char* placements;
    int nameColumn;
    int sizeColumn; ///< after the shape code, and followed by the size in Y, a further code and the main bars
    int guidColumn;
    bool hasTwoNodes;
};

// A kind without an entry here makes `at` throw in both upright writers, so a new `UprightKind`
// needs a line in this table.
const std::map<UprightKind, UprightTables> kUprightTables = {
    {UprightKind::FoundationColumn, {"FCCSTA", "FCCHAI", 1, 3, 66, false}},
    {UprightKind::Wrap, {"NNNSTA", "NNNHAI", 2, 4, 24, false}},
    {UprightKind::Column, {"CCCSTA", "CCCHAI", 3, 6, 74, true}},
    {UprightKind::Post, {"PPPSTA", "PPTHAI", 3, 6, 27, true}},
};

// The distance from the centre to each leg of the right-angled triangle. The legs run from -600 to
// 1200, so they are 1800 long and the centre is the centroid, a third of a leg away from each. The
// section row of a shaped footing holds the same value, so the two stay in step.
constexpr double kTriangleOffset = 600;

/// About the footing's centre, in the order in which the data lists the corners of that shape.
std::vector<Point2> GetFootingOutline(int shapeCode, bool alongX) {
    // Only codes 41, 71 and 101 heed `alongX`. An unlisted code, such as the default 0, gives a
    // rectangle of 1800 by 1400, which matches the sizes that `WriteShapedFooting` puts into the
    // section.
    switch (shapeCode) {
    case 1: // the two ends of a strip
        return {{-1500, 0}, {1500, 0}};
    case 11:
        return {{-kTriangleOffset, 1200}, {1200, -kTriangleOffset}, {-kTriangleOffset, -kTriangleOffset}};
    case 12:
    case 21:
    case 32:
        return {{-900, -900}, {-900, 900}, {300, 900}, {900, 500}, {900, -900}};
    case 31:
        return {{1000, -800}, {1200, 100}, {400, 800}, {-400, 800}, {-1200, 100}, {-1000, -800}};
    case 33:
        return {{-500, -800}, {-1000, -200}, {-1000, 800}, {1000, 800}, {1000, -200}, {500, -800}};
    case 41:
        if (alongX) {
            return {{-1000, -800}, {-1000, 200}, {-500, 800}, {500, 800}, {1000, 200}, {1000, -800}};
        }
        return {{-900, -1000}, {-900, 1000}, {300, 1000}, {900, 500}, {900, -500}, {300, -1000}};
    case 71:
    case 101:
        if (alongX) {
            return {{-1100, 0}, {-600, -900}, {600, -900}, {1100, 0}, {600, 900}, {-600, 900}};
        }
        return {{0, -1100}, {900, -600}, {900, 600}, {0, 1100}, {-900, 600}, {-900, -600}};
    default:
        return {{-900, -700}, {900, -700}, {900, 700}, {-900, 700}};
    }
}

} // namespace

Stored<UprightSection> WriteUprightSection(Model& model, const UprightSection& section) {
    const UprightTables& tables = kUprightTables.at(section.kind);
    const int size = tables.sizeColumn;
    // The order of the cells matters, as a later one takes the place of an earlier one in the same
    // column. A foundation column has its name in column 1 and its shape code in column 2, so
    // neither 1 nor 99 remains; a wrap's name replaces only the 99. For a column the shape code is
    // in 5, the sizes in 6 and 7, and the bar in 9.
    const Cells row = {
        {1, 1}, // the story from which it holds, where the name does not take this column
        {2, 99},
        {tables.nameColumn, section.name},
        {size - 1, section.size.x == 0 ? "0" : "1"},
        {size, section.size.x},
        {size + 1, section.size.y},
        {size + 2, "1"},
        {size + 3, Designation(22)},
        {size + 5, 3},
    };
    return {section, model.Insert(tables.sections, row + section.more)};
}

// The node gives the ids in the placement row, whereas the member's start, end and solid come from
// `axis` alone. Moving one does not move the other.
int WriteUpright(Model& model, const Frame& frame, const Upright& upright) {
    const UprightSection& section = upright.section;
    const UprightTables& tables = kUprightTables.at(section.kind);
    const int foot = frame.NodeId(upright.node);
    const int head = frame.NodeId({upright.node.x, upright.node.y, upright.node.level + 1});
    // With two nodes the upper one comes first, and the name shifts from column 2 to column 3.
    const Cells row =
        tables.hasTwoNodes ? Cells{{1, head}, {2, foot}, {3, section.name}} : Cells{{1, foot}, {2, section.name}};
    // A round upright is stored as just the two ends of its axis, with no box around it.
    const Solid solid = {section.size.x == 0 ? std::vector{upright.axis.start, upright.axis.end}
                                             : UprightBox(upright.axis, section.size, upright.rotation)};
    const Member member = {
        .kind = static_cast<int>(section.kind),
        .label = section.name,
        .placementTable = tables.placements,
        .placementId =
            InsertWithId(model, tables.placements, row + Cells{{tables.guidColumn, upright.guid}} + upright.more),
        .sectionTable = tables.sections,
        .sectionIndex = upright.section.index,
        .start = upright.axis.start,
        .end = upright.axis.end,
        .solids = {solid},
    };
    return WriteMember(model, member);
}

// All three boxes start at the section's own depth, then the outer ends of the first and last are
// pulled down. `top` must be longer than twice `haunch` to leave a centre zone.
std::vector<Solid> HaunchedSolids(const Line& top, const BeamSection& section, double endDepth, double haunch) {
    const Line centre = top.Shortened(haunch, haunch);
    std::vector<Solid> solids;
    for (const Line& zone : {Line{top.start, centre.start}, centre, Line{centre.end, top.end}}) {
        solids.push_back({BeamBox(zone, section.width, section.depth)});
    }
    // Points 0 and 1 are the bottom at a box's start, 4 and 5 the bottom at its end. With a depth
    // of 700 and an `endDepth` of 900 they drop by 200, so the underside slopes back to 700 where
    // the centre begins.
    for (const std::size_t bottomCorner : {0, 1}) {
        solids.front().points[bottomCorner].z -= endDepth - section.depth;
        solids.back().points[bottomCorner + 4].z -= endDepth - section.depth;
    }
    return solids;
}

int WriteShapedFooting(Model& model, const Frame& frame, const ShapedFooting& footing) {
    const Cells shape = {{2, footing.shapeCode}, {8, kTriangleOffset}, {12, footing.direction}};
    const FoundationSection section = {
        .name = footing.name,
        .sizeX = 1800,
        .sizeY = 1400,
        .thickness = kShapedFootingThickness,
        .more = shape + footing.moreInSection,
    };
    Solid solid;
    // The lower ring comes first and both have the same corner order. A triangle gives six points,
    // a strip only four. The outline is turned about the footing's centre before it is moved
    // there.
    for (const double height : {0.0, kShapedFootingThickness}) {
        for (const Point2& corner : GetFootingOutline(footing.shapeCode, footing.direction == "X")) {
            solid.points.push_back(footing.centre + Turned(corner, footing.rotation) + kUp * height);
        }
    }
    const FoundationPlacement placement = {
        .node = footing.node,
        .section = footing.name,
        .guid = footing.guid,
        .more = footing.more,
    };
    // The initializers run in the order written, so the placement row goes in before the section
    // row. The placement names its section by text and does not need the section's index.
    const Member member = {
        .kind = kFooting,
        .label = footing.name,
        .placementTable = "FFFHAI",
        .placementId = WriteFoundationPlacement(model, frame, placement),
        .sectionTable = "FFFSTA",
        .sectionIndex = WriteFoundationSection(model, section).index,
        .solids = {solid},
    };
    return WriteMember(model, member);
}

} // namespace sample
