// Beam.csv. The section is in the block of segments; the value line's own columns for it are always 0.
#include "diff/export/ElementFile.h"
#include "diff/export/ProfileExtents.h"
#include "toolkit/Numbers.h"

#include <algorithm>

using namespace host;
using namespace toolkit;

namespace diff {
namespace {

// Goes into the index column of a Basic segment in place of segment.profile, so a reader of the
// block can tell a plain rectangle from any profile index of 0 or more.
constexpr std::int32_t kNoProfile = -1;

bool IsBasic(const HostSegment& segment) {
    return segment.structure == HostStructure::Basic;
}

/// A proportion is of the beam's length in plan, also where the beam is slanted or curved.
double SegmentLength(const HostBeam& beam, const HostSegmentScheme& scheme) {
    // Only a Fixed scheme uses its own length. Any other type takes a share of the straight
    // distance between the end points: from (0, 0) to (3, 4) that is 5, so a proportion of 0.4
    // gives 2.
    return scheme.lengthType == HostLengthType::Fixed ? scheme.fixedLength
                                                      : Geometry::Length(beam.endC - beam.begC) * scheme.proportion;
}

// Sizes stay in the host's unit until the value line converts them. A failed measurement returns
// before anything of this segment is added.
HostStatus WriteSegment(CsvText& csv, const HostSegment& segment, double length) {
    SectionSize start = {segment.width, segment.height};
    // An end size of exactly 0 stands for "same as the start": width 0.3 with endWidth 0 gives 0.3
    // at both ends. Width and height are decided separately, so one may taper while the other does
    // not.
    SectionSize end = {segment.endWidth == 0 ? start.width : segment.endWidth,
                       segment.endHeight == 0 ? start.height : segment.endHeight};
    if (!IsBasic(segment)) {
        // The measured size replaces the nominal one, and the taper is kept.
        const MeasuredSection measured = MeasureSegmentProfile(segment);
        if (Failed(measured.status)) {
            return measured.status;
        }
        // The end must be worked out before start is overwritten, since it needs the nominal
        // start. Nominal 0.3 to 0.2 with a measured 0.32 gives 0.2 - (0.3 - 0.32) = 0.22, which is
        // still 0.1 less than the start.
        end = {end.width - (start.width - measured.size.width), end.height - (start.height - measured.size.height)};
        start = measured.size;
    }
    csv.AddValueLine({IsBasic(segment) ? kNoProfile : segment.profile, Millimetres(length), Millimetres(start.width),
                      Millimetres(start.height), Millimetres(end.width), Millimetres(end.height)});
    return HostError::None;
}

HostStatus WriteSegmentBlock(CsvText& csv, const HostBeam& beam, const HostElementExtras& extras) {
    const auto& segments = extras.beamSegments;
    const auto& schemes = extras.segmentSchemes;
    csv.AddFields({{"セグメント数", static_cast<std::int32_t>(segments.size())}});
    csv.AddLine("//断面形状インデックス,長さ,始端側幅,始端側成,終端側幅,終端側成");
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The scheme list may be shorter than the segment list. A segment without a scheme gets
        // length 0 instead of a read past the end, and still has its line, so the lines agree with
        // the count above.
        const double length = i < schemes.size() ? SegmentLength(beam, schemes[i]) : 0;
        if (const HostStatus status = WriteSegment(csv, segments[i], length); Failed(status)) {
            return status;
        }
    }
    return HostError::None;
}

void WriteValueLine(CsvText& csv, const HostBeam& beam, const std::vector<HostSegment>& segments) {
    // One Basic segment is enough to write the rotation as 0 for the whole beam. Without any
    // segments the beam's own angle is kept.
    const double profileAngle = std::ranges::any_of(segments, IsBasic) ? 0 : beam.profileAngle;
    // The last segment alone decides the assembly code, so Profile followed by Basic counts as
    // Basic. The empty test must come first, because back() needs an element.
    const bool endsInProfile = !segments.empty() && !IsBasic(segments.back());
    // The type of each literal matters: 0 is written as "0", but 0.0 as "0.000000".
    csv.AddFields({
        {"水平あるいは傾斜(0=水平/1=傾斜)", beam.isSlanted},
        {"ビルディングマテリアルインデックス", 0},
        {"断面形状インデックス", 0},
        {"左側材質インデックス", 0},
        {"上部材質インデックス", 0},
        {"右側材質インデックス", 0},
        {"下部材質インデックス", 0},
        {"終端材質インデックス", 0},
        {"左側材質フラグ(1=有効/0=無効)", 0},
        {"上部材質フラグ(1=有効/0=無効)", 0},
        {"右側材質フラグ(1=有効/0=無効)", 0},
        {"下部材質フラグ(1=有効/0=無効)", 0},
        {"終端材質フラグ(1=有効/0=無効)", 0},
        {"始点X座標", Millimetres(beam.begC.x)},
        {"始点Y座標", Millimetres(beam.begC.y)},
        {"終点X座標", Millimetres(beam.endC.x)},
        {"終点Y座標", Millimetres(beam.endC.y)},
        {"梁高さ", 0.0},
        {"配置フロアまで基準線をオフセット", Millimetres(beam.level)},
        {"幅", 0.0},
        {"オフセット", Millimetres(beam.offset)},
        {"傾斜角度", Degrees(beam.slantAngle)},
        {"断面形状回転", Degrees(profileAngle)},
        {"曲線梁の場合の角度", Degrees(beam.arcAngle)},
        {"組み立て法(0=矩形/2=断面形状)", Code(endsInProfile ? HostStructure::Profile : HostStructure::Basic)},
    });
}

ElementOutcome WriteBeamCsv(CsvText& csv, const HostElementRecord& element, const HostElementExtras& extras,
                            const IfcData& ifc) {
    const auto& beam = element.As<HostBeam>();
    WriteValueLine(csv, beam, extras.beamSegments);
    // A failure here leaves half a block in csv. That does no harm, because CollectElements
    // returns on a failed status before it passes the text on.
    if (const HostStatus status = WriteSegmentBlock(csv, beam, extras); Failed(status)) {
        return {.status = status};
    }
    WriteIfcBlock(csv, ifc);
    return kWritten;
}

} // namespace

const ElementFileFormat kBeamFile = {
    .fileName = "Beam.csv",
    .countHeader = "//梁要素数",
    .type = HostElementType::Beam,
    .writeElement = WriteBeamCsv,
};

} // namespace diff
