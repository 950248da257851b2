// The host's elements. Lengths are metres and angles radians; heights count from the element's own story.
#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Guid.h"

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace host {

enum class HostElementType : std::int32_t {
    None = 0,
    Wall = 1,
    Column = 2,
    Beam = 3,
    Window = 4,
    Door = 5,
    Object = 6,
    Slab = 8,
    Roof = 9,
    Dimension = 11,
};

/// Marks an object that plays a special role.
enum class ObjectTag : std::uint32_t {
    None = 0,
    GREL = 0x4752454C, ///< a grid line
};

enum class HostStructure : std::int32_t { Basic = 0, Composite = 1, Profile = 2 };

/// A surface material, which shows in place of the building material's own when `overridden`.
struct HostSurface {
    bool overridden = false;
    std::int32_t material = 0;
};

/// The lengths of a column's or beam's three segment lists (see `HostElementExtras`).
struct HostSegmentCounts {
    std::int32_t segments = 0;
    std::int32_t cuts = 0;
    std::int32_t schemes = 0;
};

/// The lengths of the lists of a `HostPolygon`, not counting their entry 0.
struct HostPolygonCounts {
    std::int32_t coordinates = 0;
    std::int32_t contours = 0;
    std::int32_t arcs = 0;
};

enum class HostWallShape : std::int32_t { Plumb = 0, Slanted = 3, DoubleSlanted = 5 };
enum class HostWallGeometry : std::int32_t { Straight = 0, Trapezoid = 1, Polygon = 2 };
enum class HostReferenceLine : std::int32_t { Outside, Centre, Inside, CoreOutside, CoreCentre, CoreInside };

struct HostWall {
    Geometry::Point2 begC;
    Geometry::Point2 endC;
    double bottomOffset = 0;
    double height = 0;
    std::int16_t relativeTopStory = 0; ///< the story that the top is linked to, counted from its own; 0 is no link
    double topOffset = 0;
    double thickness = 0;
    double endThickness = 0; ///< of a trapezoid wall
    double arcAngle = 0;
    HostWallShape shape = HostWallShape::Plumb;
    double outsideSlantAngle = 0;
    double insideSlantAngle = 0;
    HostReferenceLine referenceLine = HostReferenceLine::Outside;
    double referenceOffset = 0;
    bool flipped = false;
    HostStructure structure = HostStructure::Basic;
    std::int32_t buildingMaterial = 0;
    std::int32_t composite = 0;
    std::int32_t profile = 0;
    HostSurface outside;
    HostSurface inside;
    HostSurface edge;
    HostWallGeometry geometry = HostWallGeometry::Straight;
    bool cornersEditable = false;
    HostPolygonCounts polygon;
};

struct HostColumn {
    Geometry::Point2 origoPos;
    double bottomOffset = 0;
    double height = 0;
    std::int16_t relativeTopStory = 0; ///< as of a wall
    double topOffset = 0;
    bool isSlanted = false;
    double slantAngle = 0;          ///< of the axis above the horizontal
    double slantDirectionAngle = 0; ///< in plan, from +Y towards -X
    double axisRotationAngle = 0;
    std::int16_t coreAnchor = 0; ///< the point of the section that lies on the axis, 0 to 8; 4 is the centre
    bool wrapping = false;
    HostSegmentCounts counts;
};

/// The reference line runs along the middle of the top face.
struct HostBeam {
    Geometry::Point2 begC;
    Geometry::Point2 endC;
    double level = 0; ///< of the reference line at `begC`
    double offset = 0;
    bool isSlanted = false;
    double slantAngle = 0; ///< positive when the beam rises towards `endC`
    double profileAngle = 0;
    double arcAngle = 0;
    HostSegmentCounts counts;
};

/// A window or a door.
struct HostOpening {
    API_Guid owner; ///< the wall
    std::int32_t libraryPart = 0;
    double position = 0; ///< of the centre, along the wall
    double sill = 0;     ///< above the wall's bottom
    double width = 0;
    double height = 0;
    bool reflected = false;
    bool opensToOtherSide = false;
};

struct HostObject {
    ObjectTag tag = ObjectTag::None;
    std::int32_t libraryPart = 0;
    Geometry::Point2 pos;
    double level = 0;
    double angle = 0;
    double sizeA = 0;
    double sizeB = 0;
    HostSurface surface;
};

enum class HostReferencePlane : std::int32_t { Top, CoreTop, CoreBottom, Bottom };

struct HostSlab {
    double level = 0;
    double thickness = 0;
    HostReferencePlane referencePlane = HostReferencePlane::Top;
    HostStructure structure = HostStructure::Basic;
    std::int32_t buildingMaterial = 0;
    std::int32_t composite = 0;
    HostSurface top;
    HostSurface side;
    HostSurface bottom;
    HostPolygonCounts polygon;
};

/// A roof of one plane, which turns about a level pivot line in its underside.
struct HostRoof {
    Geometry::Point2 pivotBegin;
    Geometry::Point2 pivotEnd;
    double level = 0; ///< of the pivot line
    double angle = 0;
    bool risesToLeft = false; ///< of the pivot line, seen from its beginning
    double thickness = 0;
    HostSurface top;
    HostSurface side;
    HostSurface bottom;
    HostPolygonCounts polygon;
};

enum class HostDimensionKind : std::int32_t { Free = 0, AlongX = 1, AlongY = 2 };

struct HostDimension {
    HostDimensionKind kind = HostDimensionKind::Free;
    Geometry::Point2 refC; ///< a point of the dimension line
};

struct HostElementRecord {
    HostElementType type = HostElementType::None;
    API_Guid guid;
    std::int16_t floorInd = 0;
    std::int32_t layer = 0;
    /// The host fills in the alternative that belongs to `type`.
    std::variant<std::monostate, HostWall, HostColumn, HostBeam, HostOpening, HostObject, HostSlab, HostRoof,
                 HostDimension>
        fields;

    /// Throws when the element is of another type.
    template <typename Fields>
    Fields& As() {
        return std::get<Fields>(fields);
    }
    template <typename Fields>
    const Fields& As() const {
        return std::get<Fields>(fields);
    }
};

/// The fields that a change can mark. A point is one field.
enum class HostField {
    FloorInd,
    Layer,
    ElementId,
    BegC,
    EndC,
    OrigoPos,
    Pos,
    Level,
    BottomOffset,
    Height,
    RelativeTopStory,
    TopOffset,
    Thickness,
    IsSlanted,
    SlantAngle,
    SlantDirectionAngle,
    AxisRotationAngle,
    CoreAnchor,
    Angle,
    Sizes,
    Surface,
    Structure,
    BuildingMaterial,
    ReferencePlane,
    SegmentCounts,
    PolygonCounts,
    Count,
};

/// A change takes only the marked fields from its record.
class HostChangeMask {
public:
    HostChangeMask() = default;
    HostChangeMask(std::initializer_list<HostField> fields) {
        for (const HostField field : fields) {
            Mark(field);
        }
    }

    void Mark(HostField field) { marked_.set(static_cast<std::size_t>(field)); }
    bool IsMarked(HostField field) const { return marked_.test(static_cast<std::size_t>(field)); }

private:
    std::bitset<static_cast<std::size_t>(HostField::Count)> marked_;
};

} // namespace host
