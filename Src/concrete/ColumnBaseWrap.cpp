// The concrete that is cast about the foot of a steel column (nemaki).
#include "concrete/Builders.h"
#include "concrete/ColumnShape.h"
#include "concrete/ValueTable.h"
#include "data/BufferScope.h"
#include "data/ColumnPlacements.h"
#include "frame/project/BeamsAndColumns.h"
#include "frame/project/MemberSteps.h"
#include "platform/host/Operations.h"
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

namespace concrete {
namespace {

/// Always upright. Nothing for a section without a size.
std::optional<ColumnAxis> GetBaseWrapAxis(const MemberRecord& member, const ColumnBaseSectionRecord& section) {
    // A round section is marked by a zero sizeX with its size in sizeY: 0 and 600 is round, while
    // 0 and 0 has no size and gives nothing.
    const bool round = section.sizeX == 0 && section.sizeY > 0;
    if (!round && section.sizeX <= 0) {
        return std::nullopt;
    }
    ColumnAxis axis = GetSolidAxis(member, round);
    // The top is moved straight above the bottom and keeps its own height. GetSolidAxis has
    // already put the lower point first, so it is the foot whose plan position is kept.
    axis.line.end = {axis.line.start.x, axis.line.start.y, axis.line.end.z};
    return axis;
}

// Unlike a column, a wrap has a single set of bars over its height, so the section count is fixed
// at 1 and no name carries an end prefix.
ValueTable DescribeBars(const ColumnBaseSectionRecord& section, const ColumnBasePlacementRecord& placement) {
    return {
        {{"コンクリート強度", "strength_concrete"}, placement.concreteName},
        {{"断面数", "StbSectionNum_Column"}, 1},
        {{"主筋径", "D_reinforcement_main"}, TrimField(section.mainBarDiameter)},
        {{"主筋強度", "strength_reinforcement_main"}, TrimField(placement.mainBarGrade)},
        {{"主筋X方向本数", "count_main_X"}, section.mainBarCountX},
        {{"主筋Y方向本数", "count_main_Y"}, section.mainBarCountY},
        {{"帯筋径", "D_reinforcement_band"}, TrimField(section.bands.diameter)},
        {{"帯筋強度", "strength_reinforcement_band"}, TrimField(placement.bandGrade)},
        {{"帯筋ピッチ", "pitch_band"}, section.bands.pitch},
    };
}

void WriteWrapValues(const API_Guid& element, const ColumnBaseSectionRecord& section,
                     const ColumnBasePlacementRecord& placement) {
    WriteValues(element, DescribeBars(section, placement));

    const GridLineNames grid = GetGridLineNames(placement.node);
    const StructureKind kind = {"RC", "柱"};
    PropertyList properties;
    SetFukashiProperties(properties, placement.fukashi.Truncated());
    SetGridLineProperties(properties, grid);
    SetStructureKindProperties(properties, kind);
    WriteProperties(element, properties);

    // A round wrap has no separate faces, so it gets one truncated number under Fukashi; a
    // rectangular one gets a value for each face.
    if (ToSinglePrecision(section.sizeX) == 0) {
        WriteIfcInteger(element, "Fukashi", Truncate(placement.fukashi.all));
    } else {
        WriteIfc(element, ListFaces("Fukashi", placement.fukashi));
    }
    WriteGridIfcProperties(element, grid);
    WriteStructureKindIfcProperties(element, kind);
    WriteIfcText(element, "guid", TrimField(placement.guid));
}

} // namespace

bool BuildColumnBaseWrap(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentColumnBasePlacement);
    // A reference to the global record, not a copy: the fields read below are those that
    // SelectColumnBasePlacement leaves there. It must therefore not be read before the selection.
    const ColumnBasePlacementRecord& placement = gCurrentColumnBasePlacement;
    // The selection stands first so that the node is not examined when it fails. Having no
    // placement, or one outside the conversion range, is no failure, hence true.
    if (!SelectColumnBasePlacement(member.placementId) || !IsInConversionRange(placement.node)) {
        return true;
    }
    if (!GoToMemberStory(placement.node.story)) {
        return false;
    }
    const ColumnBaseSectionRecord& section = gColumnBaseSections[member.sectionIndex];
    const auto axis = GetBaseWrapAxis(member, section);
    // A section without a size does count as a failure. Nothing has been created yet, so there is
    // nothing to undo.
    if (!axis) {
        return false;
    }

    // For a round wrap sizeX is passed on as 0, the same mark that GetBaseWrapAxis reads. The plan
    // origin comes from the member's axis, while line and rotation come from its solid.
    const auto element = CreateHostColumn({
        .layer = "ZRK-根巻",
        .elementId = member.label,
        .story = placement.node.story,
        .origin = member.axis.start.Plan(),
        .axis = axis->line,
        .rotation = axis->rotation,
        .section = {ToSinglePrecision(section.sizeX), ToSinglePrecision(section.sizeY)},
        .topStory = placement.node.story + 1,
    });
    // The values and the classification need the new element's GUID, so a failed creation leaves
    // before both.
    if (!element) {
        return SkipMember();
    }
    WriteWrapValues(*element, section, placement);
    AddClassificationToElement(*element, "柱");
    return true;
}

} // namespace concrete
