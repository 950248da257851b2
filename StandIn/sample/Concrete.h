// Reinforced-concrete members. Each writer adds the placement row and the entry of the member list, and gives the
// member's number. Millimetres and degrees. An empty `guid` becomes that of `MakeGuid`; `more` goes into the placement.
#pragma once

#include "sample/Frame.h"
#include "sample/Member.h"
#include "sample/Sections.h"
#include "sample/Shapes.h"

namespace sample {

/// From its node up to the next level. Its GUID is made of "column" and the foot.
struct RcColumn {
    Stored<ColumnSection> section;
    Node foot;
    double rotation = 0;
    Point3 offset; ///< of the whole column from its nodes
    std::string guid;
    Cells more;

    /// Upwards.
    Line Axis(const Frame& frame) const;
};

/// A girder or a small beam, as its section's kind says. Its GUID is made of "girderX", "girderY", "beamX" or "beamY"
/// and the start.
struct RcBeam {
    Stored<BeamSection> section;
    Node start;
    Node end;
    Point3 offset;         ///< of the whole beam from its nodes
    double startInset = 0; ///< from the node to the face of the support
    double endInset = 0;
    Point3 endOffset;          ///< of its end alone, which slopes it or makes it project
    std::vector<Solid> solids; ///< when it is not one box
    std::vector<Connection> connections;
    std::string guid;
    Cells more;

    /// Along the middle of the top, from face to face.
    Line Axis(const Frame& frame) const;
    int Cover() const;
};

/// A footing whose top is at its node, and the piles under it. Their GUIDs are made of "footing" or "piles" and the
/// node.
struct Foundation {
    Stored<FoundationSection> section;
    Node node;
    std::vector<Point2> piles = {{-600, 0}, {600, 0}}; ///< from the node
    std::string guid;
    Cells more;

    /// Upwards, through the footing's middle.
    Line Axis(const Frame& frame) const;
    /// From the tip up to the head.
    Line PileAxis(const Frame& frame, Point2 pile) const;
};

int WriteRcColumn(Model& model, const Frame& frame, const RcColumn& column);
int WriteRcBeam(Model& model, const Frame& frame, const RcBeam& beam);
int WriteFooting(Model& model, const Frame& frame, const Foundation& foundation);
/// One member with a solid for each pile.
int WritePiles(Model& model, const Frame& frame, const Foundation& foundation);

} // namespace sample
