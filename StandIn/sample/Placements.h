// The rows that say where a member stands, whether of concrete or of steel. Each writer gives the row's id.
// Millimetres and degrees. The cells in `more` go into the row last, for whatever has no field.
#pragma once

#include "sample/Frame.h"
#include "sample/Materials.h"

namespace sample {

/// From its node up to the next level.
struct ColumnPlacement {
    Node foot;
    std::string section;
    std::string guid;
    double rotation = 0;
    double cover = kCover;
    Cells more;
};

/// Of a girder or a small beam.
struct BeamPlacement {
    Node start;
    Node end;
    std::string section;
    std::string guid;
    double cover = kCover; ///< of a girder; a small beam's is in the building standards
    Cells more;
};

/// Of a footing or of its piles.
struct FoundationPlacement {
    Node node;
    std::string section;
    std::string guid;
    double levelOffset = 0; ///< of the footing's underside from the node
    double cover = kGroundCover;
    Cells more;
};

/// A GUID text that stays the same when the building around it changes, such as "column-2-1-3" for X2, Y1, level 3.
std::string MakeGuid(const std::string& what, const Node& node);

/// Gives the id, which differs from the row's number so that a reader cannot get away with confusing them.
int InsertWithId(Model& model, const std::string& table, const Cells& cells);

int WriteColumnPlacement(Model& model, const Frame& frame, const ColumnPlacement& placement);
int WriteGirderPlacement(Model& model, const Frame& frame, const BeamPlacement& placement);
int WriteBeamPlacement(Model& model, const Frame& frame, const BeamPlacement& placement);
int WriteFoundationPlacement(Model& model, const Frame& frame, const FoundationPlacement& placement);

} // namespace sample
