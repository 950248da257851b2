// Steel members. Millimetres and degrees.
//
// Each Place function adds the placement row and gives the member with its plates, for `WriteMember`; a test can change
// it in between. An empty `guid` becomes that of a concrete member in the same place, so that one can replace the
// other. `more` goes into the placement.
#pragma once

#include "sample/Frame.h"
#include "sample/Member.h"
#include "sample/Shapes.h"
#include "sample/SteelSections.h"

namespace sample {

/// 0 is a rigid end, 1 a pin with a gap, anything else a pin without.
struct Pins {
    int start = 0; ///< of a column or post, the head
    int end = 0;
};

/// A column or a post, as its section says, from its node up to the next level. Its GUID is made of "column" or "post"
/// and the foot.
struct SteelColumn {
    Stored<SteelColumnSection> section;
    Node foot;
    Point3 offset;     ///< of the whole column from its nodes
    Point3 headOffset; ///< and of the head besides
    double rotation = 0;
    double baseHeight = 1000; ///< of the base part, where the section has one
    Pins pins;
    std::string guid;
    Cells more;

    /// Upwards.
    Line Axis(const Frame& frame) const;
};

/// A girder or a small beam, as its section's kind says. Its GUID is made of "girderX", "girderY", "beamX" or "beamY"
/// and the start.
struct SteelBeam {
    Stored<SteelBeamSection> section;
    Node start;
    Node end;
    Point3 offset;         ///< of the whole beam from its nodes
    double startInset = 0; ///< from the node to the face of the support
    double endInset = 0;
    Pins pins;
    double jointDistance = 0; ///< of a girder: from each node to its splice; 0 for none
    std::string guid;
    Cells more;

    /// Along the middle of the top, from face to face.
    Line Axis(const Frame& frame) const;
};

/// From node to node. Its GUID is made of "brace" and the start.
struct Brace {
    Stored<BraceSection> section;
    Node start;
    Node end;
    Pins pins = {1, 1};
    std::string guid;
    Cells more;
};

Member PlaceSteelColumn(Model& model, const Frame& frame, const SteelColumn& column);
Member PlaceSteelBeam(Model& model, const Frame& frame, const SteelBeam& beam);
Member PlaceBrace(Model& model, const Frame& frame, const Brace& brace);

} // namespace sample
