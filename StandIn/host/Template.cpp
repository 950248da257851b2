// What a new project holds, and what a new element starts with.
#include "host/Polygons.h"
#include "host/Project.h"
#include "host/Refusal.h"

#include <numbers>

using namespace host;

namespace standin {
namespace {

// MakeTemplateProject has to supply the layer and material with these numbers, since the default
// records refer to them.
constexpr std::int32_t kDefaultLayer = 1;
constexpr std::int32_t kGenericMaterial = 1;
constexpr double kRightAngle = std::numbers::pi / 2;

// The alternative returned has to match the type, because MakeDefaultRecord stores both side by
// side. Windows and doors share one. None and unknown values are refused.
decltype(HostElementRecord::fields) MakeDefaultFields(HostElementType type) {
    switch (type) {
    case HostElementType::Wall:
        // The height equals that of a template story, and right angles on both faces make the wall
        // upright.
        return HostWall{.height = 3,
                        .thickness = 0.2,
                        .outsideSlantAngle = kRightAngle,
                        .insideSlantAngle = kRightAngle,
                        .buildingMaterial = kGenericMaterial};
    case HostElementType::Column:
        return HostColumn{.height = 3};
    case HostElementType::Beam:
        // This is the elevation of the template's upper story, so a new beam lies at the top of
        // the lower one.
        return HostBeam{.level = 3};
    case HostElementType::Window:
    case HostElementType::Door:
        return HostOpening{.width = 0.9, .height = 2};
    case HostElementType::Object:
        return HostObject{};
    case HostElementType::Slab:
        return HostSlab{.thickness = 0.3, .buildingMaterial = kGenericMaterial};
    case HostElementType::Roof:
        return HostRoof{.thickness = 0.3};
    case HostElementType::Dimension:
        return HostDimension{};
    case HostElementType::None:
        break;
    }
    throw Refusal("unknown element type");
}

} // namespace

Project MakeTemplateProject() {
    using enum HostAttributeType;
    Project project;
    project.stories = {{0, {"1F", 0, 3}}, {1, {"2F", 3, 3}}};

    project.AddAttribute(LayerCombination, {"平面図"});
    project.AddAttribute(Layer, {"基本"});
    // Unlike the entry added by name above, this one has a layer list, and it names the default
    // layer.
    project.PutAttribute(LayerCombination, 1, {.name = "平面図", .layers = {{kDefaultLayer, 0}}});
    // Both kinds of material get the same numbers, so 1, 3 and 12 carry the same name in either.
    // Number 99 exists as a Material alone.
    for (const HostAttributeType type : {Material, BuildingMaterial}) {
        project.PutAttribute(type, kGenericMaterial, {"一般"});
        project.PutAttribute(type, 3, {"コンクリート"});
        project.PutAttribute(type, 12, {"鋼"});
    }
    project.PutAttribute(Material, 99, {"鉄筋"});

    project.classificationItems = {{"建築要素"}};
    // The six items share parent 1, while the item ahead of them sets no parent.
    for (const char* id : {"柱", "梁", "壁", "スラブ", "基礎", "杭"}) {
        project.classificationItems.push_back({.id = id, .parent = 1});
    }

    project.propertyDefinitions = {"ZRK_コンクリート強度", "ZRK_所属通芯始点X", "ZRK_所属通芯始点Y",
                                   "ZRK_所属通芯終点X", "ZRK_所属通芯終点Y"};
    for (const char* thickness : {"ZRK_ふかし厚さ", "ZRK_鉄筋かぶり厚さ"}) {
        // The empty face yields the bare name, so each thickness gives five definitions and the
        // list ends with 15.
        for (const char* face : {"", "上", "下", "左", "右"}) {
            project.propertyDefinitions.push_back(std::string(thickness) + face);
        }
    }
    return project;
}

// The counts in the record are taken from the same extras that MakeDefaultExtras hands out, so a
// change there reaches both. An unknown type throws while the fields are made.
HostElementRecord MakeDefaultRecord(HostElementType type) {
    HostElementRecord record{.type = type, .layer = kDefaultLayer, .fields = MakeDefaultFields(type)};
    TakeCounts(record, MakeDefaultExtras(type));
    return record;
}

// Types other than beams and columns get empty extras, and nothing is refused here.
HostElementExtras MakeDefaultExtras(HostElementType type) {
    HostElementExtras extras;
    if (type == HostElementType::Beam || type == HostElementType::Column) {
        (type == HostElementType::Beam ? extras.beamSegments : extras.columnSegments) = {
            {.width = 0.3, .height = 0.3, .buildingMaterial = kGenericMaterial}};
        // One segment has two ends, hence two cuts, and its scheme gives it the whole length as
        // proportion 1. A second default segment would need all three lists changed together.
        extras.segmentCuts.resize(2);
        extras.segmentSchemes = {{.lengthType = HostLengthType::Proportional, .proportion = 1}};
    }
    return extras;
}

} // namespace standin
