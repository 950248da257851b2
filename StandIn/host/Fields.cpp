#include "host/Fields.h"

using namespace host;
using enum HostField;

namespace standin {
namespace {

Fields FieldsOf(std::monostate& /*none*/) {
    return {};
}

Fields FieldsOf(HostWall& wall) {
    return {
        {"begCX", wall.begC.x, BegC},
        {"begCY", wall.begC.y, BegC},
        {"endCX", wall.endC.x, EndC},
        {"endCY", wall.endC.y, EndC},
        {"bottomOffset", wall.bottomOffset, BottomOffset},
        {"height", wall.height, Height},
        {"relativeTopStory", wall.relativeTopStory, RelativeTopStory},
        {"topOffset", wall.topOffset, TopOffset},
        {"thickness", wall.thickness, Thickness},
        {"endThickness", wall.endThickness},
        {"arcAngle", wall.arcAngle},
        {"shape", wall.shape},
        {"outsideSlantAngle", wall.outsideSlantAngle},
        {"insideSlantAngle", wall.insideSlantAngle},
        {"referenceLine", wall.referenceLine},
        {"referenceOffset", wall.referenceOffset},
        {"flipped", wall.flipped},
        {"structure", wall.structure, Structure},
        {"buildingMaterial", wall.buildingMaterial, BuildingMaterial},
        {"composite", wall.composite},
        {"profile", wall.profile},
        {"outsideOverridden", wall.outside.overridden},
        {"outsideMaterial", wall.outside.material},
        {"insideOverridden", wall.inside.overridden},
        {"insideMaterial", wall.inside.material},
        {"edgeOverridden", wall.edge.overridden},
        {"edgeMaterial", wall.edge.material},
        {"geometry", wall.geometry},
        {"cornersEditable", wall.cornersEditable},
    };
}

Fields FieldsOf(HostColumn& column) {
    return {
        {"origoPosX", column.origoPos.x, OrigoPos},
        {"origoPosY", column.origoPos.y, OrigoPos},
        {"bottomOffset", column.bottomOffset, BottomOffset},
        {"height", column.height, Height},
        {"relativeTopStory", column.relativeTopStory, RelativeTopStory},
        {"topOffset", column.topOffset, TopOffset},
        {"isSlanted", column.isSlanted, IsSlanted},
        {"slantAngle", column.slantAngle, SlantAngle},
        {"slantDirectionAngle", column.slantDirectionAngle, SlantDirectionAngle},
        {"axisRotationAngle", column.axisRotationAngle, AxisRotationAngle},
        {"coreAnchor", column.coreAnchor, CoreAnchor},
        {"wrapping", column.wrapping},
    };
}

Fields FieldsOf(HostBeam& beam) {
    return {
        {"begCX", beam.begC.x, BegC},
        {"begCY", beam.begC.y, BegC},
        {"endCX", beam.endC.x, EndC},
        {"endCY", beam.endC.y, EndC},
        {"level", beam.level, Level},
        {"offset", beam.offset},
        {"isSlanted", beam.isSlanted, IsSlanted},
        {"slantAngle", beam.slantAngle, SlantAngle},
        {"profileAngle", beam.profileAngle},
        {"arcAngle", beam.arcAngle},
    };
}

Fields FieldsOf(HostOpening& opening) {
    return {
        {"position", opening.position},   {"sill", opening.sill},
        {"width", opening.width},         {"height", opening.height, Height},
        {"reflected", opening.reflected}, {"opensToOtherSide", opening.opensToOtherSide},
    };
}

Fields FieldsOf(HostObject& object) {
    return {
        {"posX", object.pos.x, Pos},
        {"posY", object.pos.y, Pos},
        {"level", object.level, Level},
        {"angle", object.angle, Angle},
        {"sizeA", object.sizeA, Sizes},
        {"sizeB", object.sizeB, Sizes},
        {"overridden", object.surface.overridden, Surface},
        {"material", object.surface.material, Surface},
        {"tag", object.tag},
    };
}

template <typename Plate>
Fields WithSurfaces(Plate& plate, Fields fields) {
    const Fields surfaces = {
        {"topOverridden", plate.top.overridden},       {"topMaterial", plate.top.material},
        {"sideOverridden", plate.side.overridden},     {"sideMaterial", plate.side.material},
        {"bottomOverridden", plate.bottom.overridden}, {"bottomMaterial", plate.bottom.material},
    };
    fields.insert(fields.end(), surfaces.begin(), surfaces.end());
    return fields;
}

Fields FieldsOf(HostSlab& slab) {
    const Fields own = {
        {"level", slab.level, Level},
        {"thickness", slab.thickness, Thickness},
        {"referencePlane", slab.referencePlane, ReferencePlane},
        {"structure", slab.structure, Structure},
        {"buildingMaterial", slab.buildingMaterial, BuildingMaterial},
        {"composite", slab.composite},
    };
    return WithSurfaces(slab, own);
}

Fields FieldsOf(HostRoof& roof) {
    const Fields own = {
        {"begCX", roof.pivotBegin.x, BegC}, {"begCY", roof.pivotBegin.y, BegC},
        {"endCX", roof.pivotEnd.x, EndC},   {"endCY", roof.pivotEnd.y, EndC},
        {"level", roof.level, Level},       {"angle", roof.angle, Angle},
        {"risesToLeft", roof.risesToLeft},  {"thickness", roof.thickness, Thickness},
    };
    return WithSurfaces(roof, own);
}

Fields FieldsOf(HostDimension& dimension) {
    return {{"kind", dimension.kind}, {"posX", dimension.refC.x, Pos}, {"posY", dimension.refC.y, Pos}};
}

} // namespace

Fields ListFields(HostElementRecord& record) {
    return std::visit([](auto& fields) { return FieldsOf(fields); }, record.fields);
}

Fields ListFields(HostSegment& segment) {
    return {
        {"width", segment.width},
        {"height", segment.height},
        {"profile", segment.profile},
        {"endWidth", segment.endWidth},
        {"endHeight", segment.endHeight},
        {"structure", segment.structure},
        {"circular", segment.circular},
        {"buildingMaterial", segment.buildingMaterial},
        {"veneerThickness", segment.veneerThickness},
        {"veneerType", segment.veneerType},
        {"veneerBuildingMaterial", segment.veneerBuildingMaterial},
        {"overridden", segment.surface.overridden},
        {"material", segment.surface.material},
    };
}

Fields ListFields(HostSegmentCut& cut) {
    return {{"kind", cut.kind}, {"angle", cut.angle}};
}

Fields ListFields(HostSegmentScheme& scheme) {
    return {{"lengthType", scheme.lengthType}, {"fixedLength", scheme.fixedLength}, {"proportion", scheme.proportion}};
}

Fields ListFields(HostArc& arc) {
    return {{"begin", arc.begin}, {"end", arc.end}, {"angle", arc.angle}};
}

Fields ListFields(HostEdgeTrim& trim) {
    return {{"kind", trim.kind}, {"angle", trim.angle}};
}

Fields ListFields(HostSurface& surface) {
    return {{"overridden", surface.overridden}, {"material", surface.material}};
}

Fields ListFields(HostCutPlane& plane) {
    return {
        {"nx", plane.normal.x}, {"ny", plane.normal.y}, {"nz", plane.normal.z},    {"d", plane.distance},
        {"from", plane.from},   {"to", plane.to},       {"dx", plane.direction.x}, {"dy", plane.direction.y},
    };
}

Fields ListFields(HostDimensionPoint& point) {
    return {{"x", point.position.x}, {"y", point.position.y}, {"elementType", point.elementType}};
}

Fields ListFields(HostLayerState& state) {
    return {{"layer", state.layer}, {"flags", state.flags}};
}

Fields ListFields(HostSkin& skin) {
    return {{"flags", skin.flags}, {"thickness", skin.thickness}};
}

Fields ListFields(HatchObject& hatch) {
    return {
        {"material", hatch.item.material}, {"flags", hatch.item.flags}, {"fill", hatch.fill},
        {"contourPen", hatch.contourPen},  {"fillPen", hatch.fillPen},  {"backgroundPen", hatch.backgroundPen},
    };
}

} // namespace standin
