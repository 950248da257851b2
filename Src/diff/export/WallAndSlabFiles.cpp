// Wall.csv and Slab.csv, which both give an outline, without holes and arcs.
#include "diff/export/ElementFile.h"
#include "toolkit/Numbers.h"

#include <algorithm>
#include <span>

using namespace host;
using namespace toolkit;
using Geometry::Point2;

namespace diff {
namespace {

using Outline = std::span<const Point2>;

/// The first contour without its closing point.
Outline OutlineOf(const HostPolygon& polygon) {
    // Entry 1 holds the end of the first contour, so with fewer than two entries there is no
    // contour to give.
    if (polygon.contourEnds.size() < 2) {
        return {};
    }
    // The end is an index into the coordinates, whose entry 0 is not a point of the outline. A
    // square with its corners at 1 to 4 and its closing point at 5 has end 5, and subspan(1, 4)
    // gives just the corners. The smaller of the two values keeps the span inside the coordinates
    // if the end lies beyond them, and an end of 1 or less gives an empty outline instead of a
    // negative length.
    const auto end = std::min<std::ptrdiff_t>(polygon.contourEnds[1], std::ssize(polygon.coordinates));
    return end > 1 ? Outline(polygon.coordinates).subspan(1, end - 1) : Outline();
}

/// The header line names X and Y only, whichever follows.
enum class PointForm { XY, XYZ };

// An empty outline still gets its header, with a count of 0, and its line end. In the XYZ form a
// constant 0 follows each pair, so three values belong to a point.
void WritePolygonBlock(CsvText& csv, Outline outline, PointForm form) {
    csv.BeginNumberedBlock("//ポリゴン座標", {"X", "Y"}, outline.size());
    for (const Point2 point : outline) {
        csv.AddValues({Millimetres(point.x), Millimetres(point.y)});
        if (form == PointForm::XYZ) {
            csv.AddValues({0.0});
        }
    }
    csv.EndLine();
}

ElementOutcome WriteWallCsv(CsvText& csv, const HostElementRecord& element, const HostElementExtras& extras,
                            const IfcData& ifc) {
    const auto& wall = element.As<HostWall>();
    const bool isPolygon = wall.geometry == HostWallGeometry::Polygon;
    const bool isBasicOrComposite =
        wall.structure == HostStructure::Basic || wall.structure == HostStructure::Composite;
    // Every structure but Basic and Composite is written with the code of Profile, so the column
    // holds one of three codes.
    const HostStructure structure = isBasicOrComposite ? wall.structure : HostStructure::Profile;
    // The inside slant is written as its supplement, the outside one as it is: 80 degrees inside
    // become 100, while 90 stay 90. The flag for editable corners is false for a wall that is no
    // polygon, whatever the record holds.
    csv.AddFields({
        {"上のフロアにリンク", wall.relativeTopStory},
        {"基準線上で壁を反転(0=無効/1=有効)", wall.flipped},
        {"ビルディングマテリアルインデックス", wall.buildingMaterial},
        {"断面形状インデックス", wall.profile},
        {"複合構造インデックス", wall.composite},
        {"編集可能な壁ポリゴンの角(0=無効/1=有効)", isPolygon && wall.cornersEditable},
        {"壁形状(0=直線/3=傾斜/5=二面傾斜)", Code(wall.shape)},
        {"外面材質インデックス", OverridingMaterial(wall.outside)},
        {"辺材質インデックス", OverridingMaterial(wall.edge)},
        {"内面材質インデックス", OverridingMaterial(wall.inside)},
        {"外面材質フラグ(1=有効/0=無効)", wall.outside.overridden},
        {"辺材質フラグ(1=有効/0=無効)", wall.edge.overridden},
        {"内面材質フラグ(1=有効/0=無効)", wall.inside.overridden},
        {"始点X座標", Millimetres(wall.begC.x)},
        {"始点Y座標", Millimetres(wall.begC.y)},
        {"終点X座標", Millimetres(wall.endC.x)},
        {"終点Y座標", Millimetres(wall.endC.y)},
        {"上部リンクされたフロアまでのオフセット", Millimetres(wall.topOffset)},
        {"壁高さ", Millimetres(wall.height)},
        {"配置フロアまで下部オフセット", Millimetres(wall.bottomOffset)},
        {"壁厚さ", Millimetres(wall.thickness)},
        {"台形壁第二厚さ", Millimetres(wall.endThickness)},
        {"曲線壁の場合の角度", Degrees(wall.arcAngle)},
        {"外側傾斜角度", Degrees(wall.outsideSlantAngle)},
        {"内側傾斜角度", 180 - Degrees(wall.insideSlantAngle)},
        {"基準線オフセット", Millimetres(wall.referenceOffset)},
        {"組み立て法(0=基本/1=複合構造/2=断面形状)", Code(structure)},
        {"基準線位置(0=外側/1=中心/2=内側/3=躯体外側/4=躯体中心/5=躯体内側)", Code(wall.referenceLine)},
        {"図形作成方法(0=直線/1=台形/2=ポリゴン)", CodeUpTo(wall.geometry, HostWallGeometry::Polygon)},
    });
    // Walls of other geometries keep the block, but with no points: their course is given by the
    // start, end and arc angle above.
    WritePolygonBlock(csv, isPolygon ? OutlineOf(extras.polygon) : Outline(), PointForm::XY);
    WriteIfcBlock(csv, ifc);
    return kWritten;
}

/// The first edge stands for all, and any trim but a custom angle for a vertical one.
HostEdgeTrim EdgeTrimOf(const HostElementExtras& slab) {
    // Entry 0 is skipped here too, so the list needs two entries before entry 1 may be read. In
    // the other cases a default HostEdgeTrim is returned, so that the angle and the flag in the
    // file come from the same trim.
    const bool isCustom = slab.edgeTrims.size() > 1 && slab.edgeTrims[1].kind == HostEdgeTrimKind::CustomAngle;
    return isCustom ? slab.edgeTrims[1] : HostEdgeTrim();
}

ElementOutcome WriteSlabCsv(CsvText& csv, const HostElementRecord& element, const HostElementExtras& extras,
                            const IfcData& ifc) {
    const auto& slab = element.As<HostSlab>();
    const HostEdgeTrim edge = EdgeTrimOf(extras);
    // Unlike the wall's three codes, the structure is a plain yes or no here: whatever is not
    // Basic counts as composite.
    csv.AddFields({
        {"ビルディングマテリアルインデックス", slab.buildingMaterial},
        {"複合構造インデックス", slab.composite},
        {"上部材質インデックス", OverridingMaterial(slab.top)},
        {"辺材質インデックス", OverridingMaterial(slab.side)},
        {"下部材質インデックス", OverridingMaterial(slab.bottom)},
        {"上部材質フラグ(1=有効/0=無効)", slab.top.overridden},
        {"辺材質フラグ(1=有効/0=無効)", slab.side.overridden},
        {"下部材質フラグ(1=有効/0=無効)", slab.bottom.overridden},
        {"スラブ厚さ", Millimetres(slab.thickness)},
        {"配置フロアまでオフセット", Millimetres(slab.level)},
        {"カスタム辺角度", Degrees(edge.angle)},
        {"組み立て法(0=基本/1=複合構造)", slab.structure != HostStructure::Basic},
        {"カスタム辺角度指定フラグ(0=指定しない/3=指定する)", Code(edge.kind)},
        {"基準面(0=上端/1=躯体上端/2=躯体下端/3=下端)", CodeUpTo(slab.referencePlane, HostReferencePlane::Bottom)},
    });
    WritePolygonBlock(csv, OutlineOf(extras.polygon), PointForm::XYZ);
    WriteIfcBlock(csv, ifc);
    return kWritten;
}

} // namespace

// Here and in the slab's format namesStory is left to its default, whereas the window and door
// formats set it to false.
const ElementFileFormat kWallFile = {
    .fileName = "Wall.csv",
    .countHeader = "//壁要素数",
    .type = HostElementType::Wall,
    .writeElement = WriteWallCsv,
};

const ElementFileFormat kSlabFile = {
    .fileName = "Slab.csv",
    .countHeader = "//床要素数",
    .type = HostElementType::Slab,
    .writeElement = WriteSlabCsv,
};

} // namespace diff
