// The parts of an element that vary in length. Units as in Elements.h.
#pragma once

#include "platform/host/Elements.h"
#include "platform/host/LibraryParts.h"
#include "platform/host/VectorImage.h"

#include <optional>
#include <vector>

namespace host {

enum class HostVeneerType : std::int32_t { Core, Finish, Other };

/// A stretch of a column or beam with one cross-section.
struct HostSegment {
    API_Guid guid; ///< given by the host; the extras of this GUID hold the drawing of the segment's profile
    HostStructure structure = HostStructure::Basic;
    bool circular = false;
    double width = 0;
    double height = 0;   ///< the diameter when circular
    double endWidth = 0; ///< 0 stands for the value at the start
    double endHeight = 0;
    std::int32_t buildingMaterial = 0;
    std::int32_t profile = 0;
    double veneerThickness = 0;
    HostVeneerType veneerType = HostVeneerType::Core;
    std::int32_t veneerBuildingMaterial = 0;
    HostSurface surface;
};

/// The cut at a segment's end.
struct HostSegmentCut {
    std::int32_t kind = 0;
    double angle = 0;
};

enum class HostLengthType : std::int32_t { Fixed = 0, Proportional = 1 };

/// How long a segment is.
struct HostSegmentScheme {
    HostLengthType lengthType = HostLengthType::Fixed;
    double fixedLength = 0;
    double proportion = 0;
};

struct HostArc {
    std::int32_t begin = 0;
    std::int32_t end = 0;
    double angle = 0;
};

struct HostPolygon {
    /// Numbered from 1; each contour ends by repeating its first point.
    std::vector<Geometry::Point2> coordinates;
    /// Entry 0 is 0; entry k is the number of the closing coordinate of contour k.
    std::vector<std::int32_t> contourEnds;
    std::vector<HostArc> arcs;
    /// Entry 0 is the largest id; the others go with the coordinates.
    std::vector<std::int32_t> vertexIds;
};

enum class HostEdgeTrimKind : std::int32_t { Vertical = 0, CustomAngle = 3 };

struct HostEdgeTrim {
    HostEdgeTrimKind kind = HostEdgeTrimKind::Vertical;
    double angle = 0;
};

/// Cuts a wall between two plan distances from its beginning. The plane is normal · p = distance in the wall's own
/// frame: the origin at the foot of its beginning, x along it, z upward.
struct HostCutPlane {
    Geometry::Point3 normal;
    double distance = 0;
    double from = 0;
    double to = 0;
    Geometry::Point2 direction;
};

/// A point of a dimension, bound to an element.
struct HostDimensionPoint {
    Geometry::Point2 position;
    HostElementType elementType = HostElementType::None;
    API_Guid element;
};

/// Goes back through `HostDisposeElementExtras`, which releases the parameters too.
struct HostElementExtras {
    HostHandle handle = 0;
    GS::UniString elementId;
    std::vector<HostSegment> beamSegments;
    std::vector<HostSegment> columnSegments;
    std::vector<HostSegmentCut> segmentCuts;
    std::vector<HostSegmentScheme> segmentSchemes;
    HostPolygon polygon;
    std::vector<HostEdgeTrim> edgeTrims;   ///< numbered like the coordinates
    std::vector<HostSurface> edgeSurfaces; ///< likewise
    std::vector<HostCutPlane> cutPlanes;
    std::vector<HostDimensionPoint> dimensionPoints;
    HostParameterList parameters;
    std::optional<ProfileVectorImage> profileImage; ///< of a segment
};

struct HostCorrectedPolygon {
    HostPolygon polygon;
    /// Per coordinate, the number of the given coordinate that it comes from; 0 for one that was added.
    std::vector<std::int32_t> vertexOrigins;
};

/// Asks the host to turn a contour into polygons that it accepts.
struct HostPolygonCorrection {
    HostPolygon given;
    std::vector<HostCorrectedPolygon> corrected;
};

} // namespace host
