/*
 * Writes a sloping-roofed walk that runs out from the building's first Y line, with its supports,
 * beams, floor and roof, and two walls beside it. RoofPoint and FloorPoint give the geometry by
 * side and row, and the writers share them, so supports, beams and slabs meet at the same points.
 * Members are attached to the grid nodes of the last bay, and their real position is carried by
 * axes, offsets or absolute points.
 */
#include "sample/BuildingAnnex.h"

#include "sample/ConcretePanels.h"
#include "sample/ConcreteShapes.h"

namespace sample {
namespace {

// The walk has rows of two supports, which carry a roof that falls away from the building.
constexpr int kRows = 4;
// At 150 per 3000 the roof falls 1 in 20. Row 4 lies 12000 out from the building and 600 below
// level 2.
constexpr double kRowSpacing = 3000;
constexpr double kFallPerRow = 150;

/// Sides 1 and 2 are the last two X lines.
Node SideNode(const Frame& frame, int side, int level) {
    return {frame.LineCountX() - 2 + side, 1, level};
}

/// Above a support, or above the building's face for row 0.
Point3 RoofPoint(const Frame& frame, int side, int row) {
    return frame.Position(SideNode(frame, side, 2)) + Point3{0, -kRowSpacing, -kFallPerRow} * row;
}

// The floor is level at z 0, so the fall of the roof is dropped and just x and y are kept.
Point3 FloorPoint(const Frame& frame, int side, int row) {
    const Point3 above = RoofPoint(frame, side, row);
    return {above.x, above.y, 0};
}

// The table below fills this by position, so the order of the fields matters.
struct Support {
    int side = 0;
    int row = 0;
    UprightKind kind{};
    // An x of 0 marks the round support, which WriteSupports tests to add the wrap.
    Point2 size;
    Point3 footOffset; ///< makes it lean
    double rotation = 0;
    int shapeCode = 0; ///< of its footing
    std::string direction = "X";
};

// There is one entry for each side and row, up to kRows, so that every cross beam has a support at
// both ends. In rows 3 and 4 the feet are shifted by 500 to opposite sides, and in row 4 also 400
// further from the building.
const std::vector<Support> kSupports = {
    {1, 1, UprightKind::Post, {350, 300}, {}, 0, 11},
    {2, 1, UprightKind::Post, {350, 300}, {}, 30, 32},
    {1, 2, UprightKind::Column, {0, 450}, {}, 0, 31},
    {2, 2, UprightKind::Column, {500, 400}, {}, 45, 33},
    {1, 3, UprightKind::Column, {500, 400}, {-500, 0, 0}, 0, 41, "X"},
    {2, 3, UprightKind::Post, {350, 300}, {500, 0, 0}, 0, 41, "Y"},
    {1, 4, UprightKind::Column, {500, 400}, {-500, -400, 0}, 0, 71, "X"},
    {2, 4, UprightKind::Column, {500, 400}, {500, -400, 0}, 0, 101, "Y"},
};

/// Each on a foundation column and a footing; the round one has a wrap.
void WriteSupports(Model& model, const Frame& frame) {
    // These two sections are written once and shared, whereas each support gets a section of its
    // own further down.
    const auto stub = WriteUprightSection(model, {UprightKind::FoundationColumn, "FC1", {700, 600}});
    const auto wrap = WriteUprightSection(model, {UprightKind::Wrap, "N1", {750, 650}});
    for (const Support& support : kSupports) {
        // Row and side are single digits, so the mark is unique: row 3, side 2 gives 32. Names and
        // guids are built from it.
        const std::string mark = std::to_string(support.row) + std::to_string(support.side);
        const Node node = SideNode(frame, support.side, 1);
        // Only the foot is shifted. The head stays at the roof point, so the offset alone makes
        // the support lean, and stub and footing follow the foot.
        const Point3 foot = FloorPoint(frame, support.side, support.row) + support.footOffset;
        // The stub fills the 800 between footing and floor. The footing's centre is then set one
        // thickness lower, so its z is that of the underside.
        const Point3 footingTop = foot - kUp * 800;
        const ShapedFooting footing = {
            .name = "F" + mark,
            .shapeCode = support.shapeCode,
            .direction = support.direction,
            .node = node,
            .centre = footingTop - kUp * kShapedFootingThickness,
            .rotation = support.rotation,
            .guid = "walk-footing-" + mark,
        };
        WriteShapedFooting(model, frame, footing);
        WriteUpright(model, frame, {stub, node, {footingTop, foot}, support.rotation, "walk-stub-" + mark});

        const auto section = WriteUprightSection(model, {support.kind, "WC" + mark, support.size});
        const Line axis = {foot, RoofPoint(frame, support.side, support.row)};
        WriteUpright(model, frame, {section, node, axis, support.rotation, "walk-support-" + mark});
        if (support.size.x == 0) {
            WriteUpright(model, frame, {wrap, node, {foot, foot + kUp * 1200}, 0, "walk-wrap-" + mark});
        }
    }
}

/// A beam between any two points, placed by the roof-level nodes of its sides.
RcBeam Span(const Frame& frame, const Stored<BeamSection>& section, int startSide, int endSide, const Line& axis,
            const std::string& guid) {
    // The end offset counts on top of the start offset, so the latter is subtracted from it. The
    // cross beam of row 1 has the offset 0, -3000, -150 and an end offset of zero. An edge beam
    // has one node for both ends: its offset is 0, -12000, -600 and its end offset 0, 12000, 600.
    RcBeam beam = {
        .section = section,
        .start = SideNode(frame, startSide, 2),
        .end = SideNode(frame, endSide, 2),
        .guid = "walk-" + guid,
    };
    beam.offset = axis.start - frame.Position(beam.start);
    beam.endOffset = axis.end - frame.Position(beam.end) - beam.offset;
    return beam;
}

void WriteBeams(Model& model, const Frame& frame) {
    constexpr double kEndDepth = 900;
    constexpr double kHaunch = 1000;
    constexpr double kOverhang = 1200;
    const Cells haunches = {{8, kEndDepth}, {12, kEndDepth}, {13, kHaunch}, {14, kHaunch}};
    // The same four values as above, but for the BBB kind each cell number is two lower.
    const Cells beamHaunches = {{6, kEndDepth}, {10, kEndDepth}, {11, kHaunch}, {12, kHaunch}};
    // One section per row, in row order. Raising kRows without adding one here makes the at()
    // below throw.
    const std::vector<Stored<BeamSection>> crossSections = {
        WriteBeamSection(model, {.name = "WG1", .more = haunches}),
        WriteBeamSection(model, {.name = "WG2", .more = haunches + Cells{{6, "D"}}}), // dropped haunches
        WriteBeamSection(model, {.kind = "BBB", .name = "WB1", .more = beamHaunches}),
        WriteBeamSection(model, {.name = "WG3", .more = haunches + Cells{{6, "O"}, {12, 700}}}),
    };
    const auto sloped = WriteBeamSection(model, {.name = "WG4", .width = 300, .depth = 500});
    const auto tapered = WriteBeamSection(model, {.kind = "CGG", .name = "WCG1", .more = {{8, 900}, {13, kOverhang}}});

    for (int row = 1; row <= kRows; ++row) {
        const Line across = {RoofPoint(frame, 1, row), RoofPoint(frame, 2, row)};
        RcBeam beam = Span(frame, crossSections.at(row - 1), 1, 2, across, "cross-" + std::to_string(row));
        // The haunches are passed as explicit solids, built with the same depth and length as the
        // section cells. The edge beams and cantilevers set none.
        beam.solids = HaunchedSolids(across, beam.section, kEndDepth, kHaunch);
        WriteRcBeam(model, frame, beam);
    }
    for (const int side : {1, 2}) {
        // Runs from the outermost row up to the building, so that its start is also where the
        // cantilever begins.
        const Line along = {RoofPoint(frame, side, kRows), RoofPoint(frame, side, 0)};
        WriteRcBeam(model, frame, Span(frame, sloped, side, side, along, "edge-" + std::to_string(side)));

        const Line beyond = {along.start, along.start - Point3{0, kOverhang, 0}};
        RcBeam cantilever = Span(frame, tapered, side, side, beyond, "cantilever-" + std::to_string(side));
        // The overhang appears in the section, in the axis and here, and the one constant keeps
        // the three equal.
        cantilever.more = {{9, kOverhang}};
        WriteRcBeam(model, frame, cantilever);
    }
}

void WriteFloorAndRoof(Model& model, const Frame& frame) {
    // The top is kept in absolute points, while each outline corner is stored relative to the node
    // of side 1 at the given level. The guid comes from the section name, so two slabs need
    // different names.
    const auto write = [&](const SlabSection& section, int level, const std::vector<Point3>& top) {
        const Node node = SideNode(frame, 1, level);
        Slab slab = {.section = WriteSlabSection(model, section), .tops = {top}, .guid = "walk-" + section.name};
        for (const Point3& corner : top) {
            slab.outline.push_back({node, corner - frame.Position(node)});
        }
        WriteSlab(model, frame, slab);
    };
    const Point3 left = FloorPoint(frame, 1, kRows);
    const Point3 right = FloorPoint(frame, 2, kRows);
    // The tip lies midway between the sides and 1500 beyond the last row, which makes the floor a
    // pentagon. The corners are listed in order around the edge.
    const Point3 tip = (left + right) / 2 - Point3{0, 1500, 0};
    write({.name = "S2", .type = "9"}, 1, {left, tip, right, FloorPoint(frame, 2, 0), FloorPoint(frame, 1, 0)});
    write({.name = "RS1", .type = "1", .thickness = 150}, 2,
          {RoofPoint(frame, 1, kRows), RoofPoint(frame, 2, kRows), RoofPoint(frame, 2, 0), RoofPoint(frame, 1, 0)});
}

/// On a strip footing beside the walk: a retaining wall whose top falls, and a screen that leans.
void WriteGardenWalls(Model& model, const Frame& frame) {
    // The walls stand 3000 to the side of the walk, level with its last row.
    const Point3 start = FloorPoint(frame, 2, kRows) + Point3{3000, 0, 0};
    const Node south = SideNode(frame, 2, 1);
    const Node north = {south.x, 2, 1};
    // Turned by 90, the strip runs along Y. Its centre is 1500 from the start, just where the
    // retaining wall ends and the screen begins.
    const ShapedFooting strip = {
        .name = "FS1",
        .shapeCode = 1,
        .node = south,
        .centre = start + Point3{0, 1500, -kShapedFootingThickness},
        .rotation = 90,
        .guid = "walk-strip",
    };
    WriteShapedFooting(model, frame, strip);

    const auto retaining = WriteWallSection(model, {.name = "BW30", .kind = "OWW", .thickness = 300});
    const auto screen = WriteWallSection(model, {.name = "W15", .thickness = 150});
    const Line foot = {start, start + Point3{0, 1500, 0}};
    Solid falling = WallBox(foot, retaining.thickness, 1800);
    // Moved by its own length, the foot line continues from 1500 to 3000.
    Solid leaning = WallBox(foot.Moved(foot.end - foot.start), screen.thickness, 1800);
    // These four indices are the top corners of a wall box. The retaining wall drops from 1800 to
    // 1200 at its start, and the screen's whole top shifts by 200 towards the walk. The exact
    // comparison works only while WallBox leaves the y of the foot line unchanged.
    for (const std::size_t topCorner : {2, 3, 6, 7}) {
        falling.points[topCorner].z -= falling.points[topCorner].y == start.y ? 600 : 0;
        leaning.points[topCorner].x -= 200;
    }
    WriteWall(model, frame, {retaining, south, north, {falling}, {}, false, "walk-retaining"});
    WriteWall(model, frame, {screen, south, north, {leaning}, {}, true, "walk-screen"});
}

} // namespace

// Needs at least two X lines and two Y lines, as the nodes used lie on the last two of the former
// and the first two of the latter.
void WriteBuildingAnnex(Model& model, const Frame& frame) {
    WriteSupports(model, frame);
    WriteBeams(model, frame);
    WriteFloorAndRoof(model, frame);
    WriteGardenWalls(model, frame);
}

} // namespace sample
