/*
 * Builds a concrete post as a host column and then writes its bars, kind, guid and classification
 * onto it. BuildRcPost goes by the placement's end node for both the range check and the story,
 * and it has no object form for leaning posts.
 */
#include "concrete/Builders.h"
#include "concrete/ColumnBars.h"
#include "concrete/ColumnShape.h"
#include "data/BufferScope.h"
#include "frame/project/BeamsAndColumns.h"
#include "frame/project/MemberSteps.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace project;
using namespace toolkit;

namespace concrete {

bool BuildRcPost(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentPostPlacement);
    const PostPlacementRecord& placement = gCurrentPostPlacement;
    if (!HasLength(member.axis) || !SelectPostPlacement(member.placementId) || !IsInConversionRange(placement.end)) {
        return true;
    }
    if (!GoToMemberStory(placement.end.story)) {
        return false;
    }

    // Read only after the checks above, so a post that is passed over never looks up its section.
    const ColumnSectionRecord& section = gPostSections[member.sectionIndex];
    const ColumnAxis axis = GetColumnAxis(member, section);
    const auto element = CreateHostColumn({
        .layer = "ZRK-RC間柱",
        .elementId = member.label,
        .story = placement.end.story,
        .origin = member.axis.start.Plan(),
        .axis = axis.line,
        .rotation = axis.rotation,
        .section = {section.sizeX, section.sizeY},
    });
    // The values below need an element to be written to, so a failed creation ends here with the
    // result of SkipMember.
    if (!element) {
        return SkipMember();
    }
    WriteValues(*element, DescribePostBars(section, placement));
    WriteStructureKind(*element, {"RC", "間柱"});
    WriteIfcText(*element, "guid", TrimField(placement.guid));
    AddClassificationToElement(*element, "柱");
    return true;
}

} // namespace concrete
