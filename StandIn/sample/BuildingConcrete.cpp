/*
 * Writes the regular concrete frame and records its foundations, columns and beams for the code
 * that later adds bars. Sections are written first, because each member refers to a stored one.
 * Foundations and the level 1 girders follow, and then, story by story, the columns with the
 * girders and small beams above them. Each member goes into ConcreteFrame in the order of writing,
 * and the detailing relies on that order.
 */
#include "sample/BuildingConcrete.h"

#include "sample/Placements.h"

namespace sample {
namespace {

// Holds the stored sections, so that members share them instead of writing their own.
struct FrameSections {
    Stored<FoundationSection> foundation;
    Stored<ColumnSection> groundColumn;
    Stored<ColumnSection> upperColumn;
    Stored<BeamSection> foundationGirder;
    Stored<BeamSection> girderX;
    Stored<BeamSection> girderY;
    Stored<BeamSection> smallBeam;
};

/// No two are alike and none is square, so that a wrong or a turned section shows.
FrameSections WriteSections(Model& model) {
    const BeamSection foundationGirder = {
        .kind = "FGG",
        .name = "FG1",
        .width = 500,
        .depth = 1200,
        .topBars = {4, 25},
        .bottomBars = {4, 25},
        .webBarsPerSide = {2, 13},
    };
    const BeamSection smallBeam = {
        .kind = "BBB",
        .name = "B1",
        .width = 300,
        .depth = 500,
        .topBars = {2, 19},
        .bottomBars = {2, 19},
        .webBarsPerSide = {0, 10},
        .endStirrups = {10, 200},
        .centreStirrups = {10, 200},
    };
    // Braced initialisers run from first to last, so the sections are written in the order of the
    // fields. An empty pair of braces takes the section's own defaults.
    return {
        .foundation = WriteFoundationSection(model, {}),
        .groundColumn = WriteColumnSection(model, {.storyTo = 1, .barsPerFace = {4, 25}}),
        .upperColumn = WriteColumnSection(model, {.storyFrom = 2}),
        .foundationGirder = WriteBeamSection(model, foundationGirder),
        .girderX = WriteBeamSection(model, {}),
        .girderY = WriteBeamSection(model, {.name = "G2", .width = 350}),
        .smallBeam = WriteBeamSection(model, smallBeam),
    };
}

// Nodes count from 1, with x running fastest. Members follow this order, and WriteGirders relies
// on it to get each grid line already sorted.
std::vector<Node> Crossings(const Frame& frame, int level) {
    std::vector<Node> nodes;
    for (int y = 1; y <= frame.LineCountY(); ++y) {
        for (int x = 1; x <= frame.LineCountX(); ++x) {
            nodes.push_back({x, y, level});
        }
    }
    return nodes;
}

/// The girders of one grid line, from column face to column face, or with `halved` two in each span that meet at its
/// middle; each connected with its neighbours.
void WriteGirderLine(Model& model, const Frame& frame, ConcreteFrame& written, const Stored<BeamSection>& section,
                     const std::vector<Node>& nodes, double columnSize, bool halved) {
    std::vector<RcBeam> girders;
    // Each pair of neighbouring nodes gives one girder, so four nodes give three, or six when
    // halved. A single node gives none.
    for (std::size_t end = 1; end < nodes.size(); ++end) {
        RcBeam girder = {
            .section = section,
            .start = nodes[end - 1],
            .end = nodes[end],
            .startInset = columnSize / 2,
            .endInset = columnSize / 2,
        };
        if (!halved) {
            girders.push_back(girder);
            continue;
        }
        // In a span of 6000, the first half ends 3000 short of the end node. The second starts
        // 3000 in, and since its end offset counts on top of that, -3000 brings it back to the end
        // node. There is no column at the middle, so the insets there are 0.
        const Point3 half = (frame.Position(girder.end) - frame.Position(girder.start)) / 2;
        RcBeam second = girder;
        girder.endOffset = half * -1;
        girder.endInset = 0;
        second.offset = half;
        second.endOffset = half * -1;
        second.startInset = 0;
        // Both halves have the same start node, so the second gets a guid of its own.
        second.guid = MakeGuid("girderX2", girder.start);
        girders.push_back(girder);
        girders.push_back(second);
    }
    // The line is collected before any of it is written, because a girder must know whether
    // another follows.
    for (std::size_t i = 0; i < girders.size(); ++i) {
        RcBeam& girder = girders[i];
        // This is the number the girder is about to receive, and its neighbours are taken to be
        // one below and one above. That holds only if each write uses up exactly one number and
        // nothing else is written in between. The first girder has no connection at end 1, the
        // last none at end 2.
        const int number = model.NextNumber("Polygon3DArray");
        if (i > 0) {
            girder.connections.push_back({1, number - 1});
        }
        if (i + 1 < girders.size()) {
            girder.connections.push_back({2, number + 1});
        }
        WriteRcBeam(model, frame, written.beams.emplace_back(girder));
    }
}

void WriteGirders(Model& model, const Frame& frame, ConcreteFrame& written, const FrameSections& sections, int level,
                  bool halvedGirders) {
    // One list per grid line: a node at x 3, y 2 goes into the second list along X and the third
    // along Y.
    std::vector<std::vector<Node>> alongX(frame.LineCountY());
    std::vector<std::vector<Node>> alongY(frame.LineCountX());
    for (const Node& node : Crossings(frame, level)) {
        alongX[node.y - 1].push_back(node);
        alongY[node.x - 1].push_back(node);
    }
    // Girders on level 2 sit at the head of the ground columns, so the upper section counts only
    // from level 3. The inset takes the column's size in the girder's own direction.
    const ColumnSection& column = level <= 2 ? sections.groundColumn : sections.upperColumn;
    for (const std::vector<Node>& line : alongX) {
        WriteGirderLine(model, frame, written, level == 1 ? sections.foundationGirder : sections.girderX, line,
                        column.sizeX, halvedGirders && level == 2);
    }
    for (const std::vector<Node>& line : alongY) {
        WriteGirderLine(model, frame, written, level == 1 ? sections.foundationGirder : sections.girderY, line,
                        column.sizeY, false);
    }
}

/// A small beam is placed by the nodes of its bay's side of lower X.
void WriteSmallBeams(Model& model, const Frame& frame, ConcreteFrame& written, const FrameSections& sections,
                     int level) {
    for (const Node& node : Crossings(frame, level)) {
        // The last line in either direction has no bay beyond it. With 4 by 3 lines this leaves
        // six beams.
        if (node.x < frame.LineCountX() && node.y < frame.LineCountY()) {
            // The offset shifts both ends to the middle of the bay, 3000 for a span of 6000. The
            // ends meet X girders and not columns, hence half a girder's width as inset.
            const RcBeam beam = {
                .section = sections.smallBeam,
                .start = node,
                .end = {node.x, node.y + 1, level},
                .offset = {frame.spansX[node.x - 1] / 2, 0, 0},
                .startInset = sections.girderX.width / 2,
                .endInset = sections.girderX.width / 2,
            };
            WriteRcBeam(model, frame, written.beams.emplace_back(beam));
        }
    }
}

} // namespace

ConcreteFrame WriteBuildingConcrete(Model& model, const Frame& frame, bool halvedGirders) {
    const FrameSections sections = WriteSections(model);
    // The depth of the X girder can stand for both directions, as the Y girder changes just the
    // name and the width.
    ConcreteFrame written = {.topLevel = frame.StoryCount(), .girderDepth = sections.girderX.depth};
    WritePileSection(model, written.pileSection);

    for (const Node& node : Crossings(frame, 1)) {
        const Foundation foundation = {.section = sections.foundation, .node = node};
        WriteFooting(model, frame, foundation);
        WritePiles(model, frame, foundation);
        written.foundations.push_back(foundation);
    }
    WriteGirders(model, frame, written, sections, 1, halvedGirders);

    // A column rises from its foot to the next level, so the last ones start one below topLevel
    // and each pass writes the beams at their heads.
    for (int story = 1; story < written.topLevel; ++story) {
        for (const Node& node : Crossings(frame, story)) {
            const RcColumn column = {.section = story == 1 ? sections.groundColumn : sections.upperColumn,
                                     .foot = node};
            WriteRcColumn(model, frame, written.columns.emplace_back(column));
        }
        WriteGirders(model, frame, written, sections, story + 1, halvedGirders);
        WriteSmallBeams(model, frame, written, sections, story + 1);
    }
    return written;
}

} // namespace sample
