/*
 * Carries a settled steel beam through the steps that girders and small beams share. A beam of one
 * section gets a profile from its centre steel, is created with its pinned ends shortened, and
 * then has its section described; a library-part object draws its placement, zone parameters and
 * gaps from here instead. The `pinGap` given at creation must be given again to
 * `WriteSectionProperties`, which works out anew which ends could be shortened.
 */
#include "steel/BeamSteps.h"

#include "frame/project/BeamsAndColumns.h"
#include "frame/project/Stories.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

/// In metres: the whole end gap at each pinned end that stops short by `pinGap`, and none where that did not fit.
EndGaps DescribeGaps(const SteelBeam& beam, double pinGap) {
    // The fit is judged with `pinGap` in millimetres, but the value reported is the full setting
    // in metres. With a `pinGap` of 10 and a setting of 20, a pinned end whose 10 fitted is
    // described as 0.02.
    const EndGaps wanted = GetPinGaps(beam.placement, pinGap);
    const EndGaps applied = FitGaps(wanted, Length(beam.axis.Vector()));
    const EndGaps whole = GetPinGaps(beam.placement, Metres(gConversionSettings.steelEndGap));
    return {applied.start == wanted.start ? whole.start : 0, applied.end == wanted.end ? whole.end : 0};
}

} // namespace

bool HasOneSection(const BeamSectionRecord& section) {
    return section.steelType == "A";
}

MemberProfile MakeBeamProfile(const BeamSectionRecord& section, SteelShape shape, Orientation orientation) {
    const SteelPiece& piece = section.steel.center;
    return {
        .kind = ProfileKind::Beam,
        .shape = shape,
        .first = {piece.h, piece.b, piece.tw, piece.tf},
        .orientation = orientation,
    };
}

std::optional<API_Guid> CreateProfiledBeam(const SteelBeam& beam, std::int32_t profile, double pinGap) {
    return CreateHostBeam({
        .layer = beam.layer,
        .elementId = beam.label,
        .story = beam.placement.start.story,
        .axis = Shorten(beam.axis, GetPinGaps(beam.placement, pinGap)),
        .section = {.profile = profile},
    });
}

void WriteSectionProperties(const API_Guid& element, const SteelBeam& beam, double pinGap,
                            NamedValues jointProperties) {
    const SteelPiece& piece = beam.section.steel.center;
    const std::string shape = TrimField(piece.shape);
    const EndGaps gaps = DescribeGaps(beam, pinGap);

    NamedValues properties = {
        {"鋼材タイプ", shape},      {"鋼材サイズB", piece.b},      {"鋼材サイズH", piece.h},
        {"鋼材サイズtw", piece.tw}, {"鋼材サイズtf", piece.tf},    {"鋼材サイズR", piece.r},
        {"鋼材種別", piece.grade},  {"始端_ピンアキ", gaps.start}, {"終端_ピンアキ", gaps.end},
    };
    // Joined before the write, so that section and joint values go out in a single call.
    Append(properties, std::move(jointProperties));
    WriteProperties(element, properties);

    // Only the IFC values blank a pipe's B and tf; the user properties above keep what the record
    // holds.
    const bool isPipe = shape == "P";
    const NamedValues ifc = {
        {"Type", shape},
        {"B", isPipe ? 0 : piece.b},
        {"tf", isPipe ? 0 : piece.tf},
        {"H", piece.h},
        {"tw", piece.tw},
        {"r", piece.r},
        {"Material", piece.grade},
        {"LAki", gaps.start},
        {"RAki", gaps.end},
    };
    WriteIfc(element, ifc);
}

void FinishBeam(const API_Guid& element, const SteelBeam& beam) {
    const NamedValues ifc = {
        {"始端材端条件", NameEndCondition(beam.placement.startPin)},
        {"終端材端条件", NameEndCondition(beam.placement.endPin)},
        {"片持梁", beam.cantilever ? 1 : 0},
    };
    WriteIfc(element, ifc);
    AddClassificationToElement(element, "梁");
}

// The height is counted from the start node's story, and the angle is taken in plan, so a slope
// does not show in it.
ObjectPlacement MakeObjectPlacement(const SteelBeam& beam, std::string_view part) {
    const std::int32_t story = beam.placement.start.story;
    const auto& [start, end] = beam.axis;
    return {
        .part = part,
        .layer = beam.layer,
        .elementId = beam.label,
        .floorInd = GetFloorIndex(story),
        .position = {start.x, start.y, GetHeightAboveStory(start.z, story)},
        .angle = ComputeDirectionAngle(start.Plan(), end.Plan()),
        .material = gSteelMaterialIndex,
    };
}

// The zone's prefix goes before each name: a centre piece with an `h` of 400 gives "CH" as 0.4.
void AppendZoneParameters(NamedValues& parameters, BeamZone zone, const SteelPiece& piece, const std::string& shape) {
    constexpr PerBeamZone<std::string_view> kPrefixes = {"L", "C", "R"};
    NamedValues rows = {
        {"TP", shape},
        {"H", Metres(piece.h)},
        {"B", Metres(piece.b)},
        {"tw", Metres(piece.tw)},
        {"tf", Metres(piece.tf)},
        {"r", MetresInSingle(piece.r)},
        {"M", piece.grade},
    };
    Append(parameters, kPrefixes[zone], std::move(rows));
}

double GetPlanLength(const SteelBeam& beam) {
    return Length(beam.axis.Vector().Plan());
}

EndGaps GetObjectGaps(const SteelBeam& beam) {
    // Fitted to the plan length, whereas `DescribeGaps` fits to the length in space: a beam that
    // runs 3000 in plan and rises 4000 counts as 3000 here and as 5000 there.
    return FitGaps(GetPinGaps(beam.placement, gConversionSettings.steelEndGap), GetPlanLength(beam));
}

} // namespace steel
