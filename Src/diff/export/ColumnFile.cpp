// Column.csv. A column is described by its first segment alone.
#include "diff/export/ElementFile.h"
#include "diff/export/ProfileExtents.h"
#include "toolkit/Numbers.h"

using namespace host;
using namespace toolkit;

namespace diff {
namespace {

// Equal to 0.01 mm. Only a thickness above it counts as a veneer.
constexpr double kNegligibleVeneer = 0.00001; // metres

/// The header line names 4 for a circle, but the value is 3.
enum class Assembly { Rectangle = 0, Profile = 2, Circle = 3 };

// The structure is tested before the circular flag, so a segment that is not Basic is a Profile
// even when it is also marked circular.
Assembly AssemblyOf(const HostSegment& segment) {
    if (segment.structure != HostStructure::Basic) {
        return Assembly::Profile;
    }
    return segment.circular ? Assembly::Circle : Assembly::Rectangle;
}

ElementOutcome WriteColumnCsv(CsvText& csv, const HostElementRecord& element, const HostElementExtras& extras,
                              const IfcData& ifc) {
    // A column without segments is left out and the export goes on; front() below relies on this
    // test. The element's head is already in csv by now, and CollectElements clears it.
    if (extras.columnSegments.empty()) {
        return kLeftOut;
    }
    const HostSegment& segment = extras.columnSegments.front();
    const Assembly assembly = AssemblyOf(segment);
    // Only a profile is measured. A rectangle or circle takes the nominal size of the segment.
    const MeasuredSection section = assembly == Assembly::Profile
                                        ? MeasureSegmentProfile(segment)
                                        : MeasuredSection{.size = {segment.width, segment.height}};
    if (Failed(section.status)) {
        return {.status = section.status};
    }
    const SectionSize size = section.size;
    // Both sizes must be 0 for the column to be left out: 0 by 0.6 is still written.
    if (size.width == 0 && size.height == 0) {
        return kLeftOut;
    }

    const auto& column = element.As<HostColumn>();
    const bool hasVeneer = segment.veneerThickness > kNegligibleVeneer;
    // Without a veneer the type is 0 whatever the segment holds, and a code beyond Other also
    // becomes 0. The thickness column does not follow this rule and gets the segment's value even
    // when the flag says there is no veneer.
    const std::int32_t veneerType = hasVeneer ? CodeUpTo(segment.veneerType, HostVeneerType::Other) : 0;
    // The profile index is written for every assembly, unlike in the beam file, where a Basic
    // segment gets -1. A reader has to look at the assembly code to know whether the index
    // applies. The material index is 0 both for material 0 and for no override, and the flag
    // behind it tells the two apart.
    csv.AddFields({
        {"仕上げ(0=削除/1=追加)", hasVeneer},
        {"垂直あるいは傾斜(0=垂直/1=傾斜)", column.isSlanted},
        {"ラップ方法(0=なし/1=あり)", column.wrapping},
        {"ビルディングマテリアルインデックス", segment.buildingMaterial},
        {"断面形状インデックス", segment.profile},
        {"仕上げ用ビルディングマテリアルインデックス", segment.veneerBuildingMaterial},
        {"材質インデックス", OverridingMaterial(segment.surface)},
        {"材質フラグ(1=有効/0=無効)", segment.surface.overridden},
        {"上のフロアにリンク", column.relativeTopStory},
        {"躯体配置基準点", column.coreAnchor},
        {"配置座標X", Millimetres(column.origoPos.x)},
        {"配置座標Y", Millimetres(column.origoPos.y)},
        {"配置フロアまで下部オフセット", Millimetres(column.bottomOffset)},
        {"上部リンクされたフロアまでのオフセット", Millimetres(column.topOffset)},
        {"柱高さ", Millimetres(column.height)},
        {"躯体寸法1", Millimetres(size.width)},
        {"躯体寸法2あるいは直径", Millimetres(size.height)},
        {"仕上げ厚さ", Millimetres(segment.veneerThickness)},
        {"傾斜角度", Degrees(column.slantAngle)},
        {"回転方向", Degrees(column.slantDirectionAngle)},
        {"回転角", Degrees(column.axisRotationAngle)},
        {"組み立て法(0=矩形/4=円形/2=断面形状)", Code(assembly)},
        {"仕上げ構成要素(0=躯体/1=仕上げ/2=その他)", veneerType},
    });
    WriteIfcBlock(csv, ifc);
    return kWritten;
}

} // namespace

const ElementFileFormat kColumnFile = {
    .fileName = "Column.csv",
    .countHeader = "//柱要素数",
    .type = HostElementType::Column,
    .writeElement = WriteColumnCsv,
};

} // namespace diff
