// Object.csv and Grid.csv. A grid marker is an object, and so can be in both.
#include "diff/export/ElementFile.h"
#include "diff/export/ParameterBlock.h"
#include "toolkit/Numbers.h"

using namespace host;
using namespace toolkit;

namespace diff {
namespace {

ElementOutcome WriteObjectCsv(CsvText& csv, const HostElementRecord& element, const HostElementExtras& /*extras*/,
                              const IfcData& ifc) {
    // Comes before the parameters are read, so an object without a GlobalId costs no further read
    // and cannot end the export through one. The flag is set only when the IFC data are read, so
    // kObjectFile has to keep hasIfcBlock on.
    if (!ifc.hasGlobalId) {
        return kLeftOut;
    }
    const auto& object = element.As<HostObject>();
    const GdlParameters parameters = ReadGdlParameters(element);
    if (Failed(parameters.status)) {
        return {.status = parameters.status};
    }
    // The header names nine columns, but ten values follow. The last is 1 when DeLeng is not zero,
    // whatever its sign, and 0 otherwise.
    csv.AddFields({
        {"オブジェクト名", parameters.libraryPartName},
        {"材質インデックス", OverridingMaterial(object.surface)},
        {"材質フラグ(1=有効/0=無効)", object.surface.overridden},
        {"配置座標X", Millimetres(object.pos.x)},
        {"配置座標Y", Millimetres(object.pos.y)},
        {"寸法1", Millimetres(object.sizeA)},
        {"寸法2", Millimetres(object.sizeB)},
        {"配置フロアまで下部オフセット", Millimetres(object.level)},
        {"回転角", Degrees(object.angle)},
        {"", std::abs(parameters.Number("DeLeng")) > 0},
    });
    WriteIfcBlock(csv, ifc);
    WriteGdlParameterBlock(csv, parameters);
    return kWritten;
}

// The IFC data go unused because kGridFile switches them off. A marker is therefore written
// whether or not it has a GlobalId.
ElementOutcome WriteGridCsv(CsvText& csv, const HostElementRecord& element, const HostElementExtras& /*extras*/,
                            const IfcData& /*ifc*/) {
    const auto& marker = element.As<HostObject>();
    const GdlParameters parameters = ReadGdlParameters(element);
    if (Failed(parameters.status)) {
        return {.status = parameters.status};
    }
    csv.AddFields({
        {"通り芯名", parameters.Text("AC_MarkerText_1")},
        {"配置座標X", Millimetres(marker.pos.x)},
        {"配置座標Y", Millimetres(marker.pos.y)},
        {"回転角", Degrees(marker.angle)},
        {"長さ", Millimetres(parameters.Number("AC_Length"))},
    });
    // Adds a bare line end, so an empty line follows each marker's values.
    csv.AddLine("");
    return kWritten;
}

} // namespace

// Has no tag, so grid markers are offered to it as well and are written here when they have a
// GlobalId.
const ElementFileFormat kObjectFile = {
    .fileName = "Object.csv",
    .countHeader = "//オブジェクト要素数",
    .type = HostElementType::Object,
    .writeElement = WriteObjectCsv,
};

// Lists the same host type as the object file, and the tag narrows it to the markers.
// CollectElements therefore goes through all objects a second time for this file.
const ElementFileFormat kGridFile = {
    .fileName = "Grid.csv",
    .countHeader = "//通り芯要素数",
    .type = HostElementType::Object,
    .tag = ObjectTag::GREL,
    .namesStory = false,
    .hasIfcBlock = false,
    .writeElement = WriteGridCsv,
};

} // namespace diff
