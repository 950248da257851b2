// Concrete members beyond the regular frame: uprights that stand anywhere and lean, haunches, and footings that are no
// boxes. Each writer of a member gives its number. Millimetres and degrees. The cells in `more` go into the row last.
#pragma once

#include "sample/Concrete.h"

namespace sample {

/// With their kinds in the member list.
enum class UprightKind { FoundationColumn = 2102, Wrap = 2202, Column = 2302, Post = 2802 };

struct UprightSection {
    UprightKind kind = UprightKind::Column;
    std::string name = "C9";
    Point2 size = {500, 400}; ///< round when x is 0
    Cells more;
};

/// Placed by its node, though it need not stand on it.
struct Upright {
    Stored<UprightSection> section;
    Node node;
    Line axis; ///< upwards
    double rotation = 0;
    std::string guid = "upright";
    Cells more;
};

Stored<UprightSection> WriteUprightSection(Model& model, const UprightSection& section);
int WriteUpright(Model& model, const Frame& frame, const Upright& upright);

/// The three solids of a beam that deepens to `endDepth` over `haunch` at either end.
std::vector<Solid> HaunchedSolids(const Line& top, const BeamSection& section, double endDepth, double haunch);

/// With a section of its own.
struct ShapedFooting {
    std::string name = "F9";
    int shapeCode = 0;
    std::string direction = "X";
    Node node;
    Point3 centre; ///< of its underside
    double rotation = 0;
    std::string guid = "footing";
    Cells moreInSection;
    Cells more;
};

constexpr double kShapedFootingThickness = 600;

int WriteShapedFooting(Model& model, const Frame& frame, const ShapedFooting& footing);

} // namespace sample
