/*
 * Enters concrete columns, beams, footings and piles in the member list. Each writer stores a
 * placement first and puts its id into a `Member`, along with the section's table and index, the
 * axis and the solids, and then returns what `WriteMember` gives. Sections must have been stored
 * beforehand, as their name and index are read here. The axes come from methods of the members
 * themselves, which the layout of the bars uses too, so a change to one moves both concrete and
 * steel.
 */
#include "sample/Concrete.h"

#include "sample/Placements.h"

namespace sample {
namespace {

// Kinds in the member list.
constexpr int kFooting = 2002;
constexpr int kPiles = 2052;
constexpr int kRcColumn = 2302;
constexpr int kRcGirder = 2402;
constexpr int kRcBeam = 2502;

// A guid that the caller gave wins. Otherwise it follows from the kind and the node alone, so a
// second member of one kind at the same node needs a guid of its own.
std::string GuidOr(const std::string& given, const std::string& what, const Node& node) {
    return given.empty() ? MakeGuid(what, node) : given;
}

// Shared by footings and piles, which differ in kind, axis and solids but use the same tables. The
// kind also goes into the default guid, which keeps the two apart under one node. The placement is
// lowered by the thickness, to the footing's underside.
int WriteFoundationMember(Model& model, const Frame& frame, const Foundation& foundation, int kind, const Line& axis,
                          const std::vector<Solid>& solids) {
    const FoundationPlacement placement = {
        .node = foundation.node,
        .section = foundation.section.name,
        .guid = GuidOr(foundation.guid, kind == kPiles ? "piles" : "footing", foundation.node),
        .levelOffset = -foundation.section.thickness,
        .more = foundation.more,
    };
    const Member member = {
        .kind = kind,
        .label = foundation.section.name,
        .placementTable = "FFFHAI",
        .placementId = WriteFoundationPlacement(model, frame, placement),
        .sectionTable = "FFFSTA",
        .sectionIndex = foundation.section.index,
        .start = axis.start,
        .end = axis.end,
        .solids = solids,
    };
    return WriteMember(model, member);
}

} // namespace

Line RcColumn::Axis(const Frame& frame) const {
    // Runs from the foot up to the node above it, so there must be a level over the foot's.
    return Line{frame.Position(foot), frame.Position({foot.x, foot.y, foot.level + 1})}.Moved(offset);
}

Line RcBeam::Axis(const Frame& frame) const {
    // `endOffset` moves the end alone and can tilt the beam, while `offset` moves both ends. The
    // insets are measured along the line that results.
    return Line{frame.Position(start), frame.Position(end) + endOffset}.Moved(offset).Shortened(startInset, endInset);
}

int RcBeam::Cover() const {
    return section.IsInGround() ? kGroundCover : kCover;
}

Line Foundation::Axis(const Frame& frame) const {
    // The node is at the top of the footing, and the axis runs upwards from the underside.
    const Point3 top = frame.Position(node);
    return {top - kUp * section.thickness, top};
}

Line Foundation::PileAxis(const Frame& frame, Point2 pile) const {
    // With a footing 1000 thick and an embedment of 100, the head is 900 below the node; a pile of
    // 5000 then has its toe at 5900 below. `pile` is the distance from the node in plan.
    const Point3 head = Axis(frame).start + Point3{pile.x, pile.y, section.pileEmbedment};
    return {head - kUp * section.pileLength, head};
}

int WriteRcColumn(Model& model, const Frame& frame, const RcColumn& column) {
    const ColumnPlacement placement = {
        .foot = column.foot,
        .section = column.section.name,
        .guid = GuidOr(column.guid, "column", column.foot),
        .rotation = column.rotation,
        .more = column.more,
    };
    const Line axis = column.Axis(frame);
    const Member member = {
        .kind = kRcColumn,
        .label = column.section.name,
        .placementTable = "CCCHAI",
        .placementId = WriteColumnPlacement(model, frame, placement),
        .sectionTable = "CCCSTA",
        .sectionIndex = column.section.index,
        .start = axis.start,
        .end = axis.end,
        .solids = {{UprightBox(axis, {column.section.sizeX, column.section.sizeY}, column.rotation)}},
    };
    return WriteMember(model, member);
}

int WriteRcBeam(Model& model, const Frame& frame, const RcBeam& beam) {
    const bool isGirder = beam.section.IsGirder();
    // A beam whose nodes share an X line runs along Y. The letter keeps apart the guids of an X
    // and a Y girder that start at the same node.
    const std::string what = std::string(isGirder ? "girder" : "beam") + (beam.start.x == beam.end.x ? 'Y' : 'X');
    const BeamPlacement placement = {
        .start = beam.start,
        .end = beam.end,
        .section = beam.section.name,
        .guid = GuidOr(beam.guid, what, beam.start),
        .cover = static_cast<double>(beam.Cover()),
        .more = beam.more,
    };
    const Line axis = beam.Axis(frame);
    // Used only if the beam brings no solids of its own.
    const Solid box = {BeamBox(axis, beam.section.width, beam.section.depth)};
    const Member member = {
        .kind = isGirder ? kRcGirder : kRcBeam,
        .label = beam.section.name,
        .placementTable = isGirder ? "GGGHAI" : "KOBTHAI",
        .placementId = (isGirder ? WriteGirderPlacement : WriteBeamPlacement)(model, frame, placement),
        .sectionTable = beam.section.kind + "STA",
        .sectionIndex = beam.section.index,
        .start = axis.start,
        .end = axis.end,
        .solids = beam.solids.empty() ? std::vector{box} : beam.solids,
        .connections = beam.connections,
    };
    return WriteMember(model, member);
}

int WriteFooting(Model& model, const Frame& frame, const Foundation& foundation) {
    const Line axis = foundation.Axis(frame);
    const Solid box = {UprightBox(axis, {foundation.section.sizeX, foundation.section.sizeY})};
    return WriteFoundationMember(model, frame, foundation, kFooting, axis, {box});
}

int WritePiles(Model& model, const Frame& frame, const Foundation& foundation) {
    std::vector<Solid> solids;
    for (const Point2& pile : foundation.piles) {
        const Line axis = foundation.PileAxis(frame, pile);
        // A pile is given by the two ends of its axis, without corners.
        solids.push_back({.points = {axis.start, axis.end}});
    }
    // The member's axis is that of a pile right under the node, whether or not one stands there.
    return WriteFoundationMember(model, frame, foundation, kPiles, foundation.PileAxis(frame, {}), solids);
}

} // namespace sample
