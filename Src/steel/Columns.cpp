#include "steel/Columns.h"

#include "data/BufferScope.h"
#include "frame/project/BeamsAndColumns.h"
#include "steel/ColumnParts.h"
#include "steel/ColumnProperties.h"
#include "steel/SteelSteps.h"
#include "steel/profiles/Registry.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

/// What becomes one host column.
struct Part {
    MemberProfile profile;
    Segment3D axis;
    std::int32_t profileIndex = 0; ///< known in the element pass
};

double Sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// The offsets. The data measures them from the faces of the concrete around the steel, a profile from the axis.

/// From the face on the side that the distance's sign names; 0 stays on the axis.
double MeasureFromAxis(double distance, double concreteSize) {
    return distance - Sign(distance) * concreteSize / 2;
}

/// The offset of an H's web that puts the H and the T on it, taken together, in the middle of the concrete.
double CentreTee(const PieceSize& h, const PieceSize& tee, double teeSide) {
    return Sign(teeSide) * (h.b / 2 - tee.h) / 2;
}

/// Of the centre of an H along its depth. A distance of 1 names only the side: the H is flush with that face.
double PlaceAlongDepth(double distance, double side, double depth, double concreteSize) {
    if (side == 0) {
        return 0;
    }
    return (distance == Sign(side) ? 0 : distance) + Sign(side) * (depth - concreteSize) / 2;
}

SteelOffsets ComputeOffsets(const ColumnSectionRecord& section, ColumnEnd part, const MemberProfile& profile) {
    constexpr std::int32_t kWebsFromFaces = 3;
    const SteelShape shape = profile.shape;
    const bool teeAlongY = shape == SteelShape::TU || shape == SteelShape::TD;
    const bool teeAlongX = shape == SteelShape::TR || shape == SteelShape::TL;
    const SteelOffsets& sides = section.steel.top.offsets; // the top's signs hold for both parts

    SteelOffsets offsets = section.steel[part].offsets;
    if (section.kindCode == kWebsFromFaces) {
        offsets.wx = offsets.wx == 0 && teeAlongY ? CentreTee(profile.first, profile.second, sides.fy)
                                                  : MeasureFromAxis(offsets.wx, section.sizeY);
        offsets.wy = offsets.wy == 0 && teeAlongX ? CentreTee(profile.second, profile.first, sides.fx)
                                                  : MeasureFromAxis(offsets.wy, section.sizeX);
    }
    if (shape == SteelShape::Cross || teeAlongY) {
        offsets.fx = PlaceAlongDepth(offsets.fx, sides.fx, profile.first.h, section.sizeX);
    }
    if (shape == SteelShape::Cross || teeAlongX) {
        offsets.fy = PlaceAlongDepth(offsets.fy, sides.fy, profile.second.h, section.sizeY);
    }
    return offsets;
}

// The parts

Part MakePart(const MemberRecord& member, const ColumnSectionRecord& section, ColumnEnd end) {
    const ColumnSteel& steel = section.steel[end];
    MemberProfile profile = MakeColumnProfile(steel, SelectSteelColumnPart(section, end, section.steel.top.offsets));
    profile.offsets = ComputeOffsets(section, end, profile);
    return {profile, ComputeColumnSectionExtents(member, section, GetColumnPattern(steel), end)};
}

/// Only a box on a cross is built in two parts. Any other column of two parts has the top's steel all the way down.
std::vector<Part> MakeParts(const MemberRecord& member, const ColumnPlacementRecord& placement,
                            const ColumnSectionRecord& section) {
    Part top = MakePart(member, section, ColumnEnd::Top);
    if (placement.twoPartFlag != 1) {
        return {top};
    }
    if (section.steel.top.type == "B" && section.steel.base.type == "C") {
        return {top, MakePart(member, section, ColumnEnd::Base)};
    }
    const ColumnPattern pattern = GetColumnPattern(section.steel.top);
    top.axis.start = ComputeColumnSectionExtents(member, section, pattern, ColumnEnd::Base).start;
    return {top};
}

std::optional<API_Guid> CreatePart(const MemberRecord& member, const ColumnPlacementRecord& placement,
                                   const Part& part) {
    // The profile of a cross or a T has the offsets in it, so it stands on the member's own axis.
    const bool drawnWithOffsets = part.profile.shape >= SteelShape::Cross && part.profile.shape <= SteelShape::TL;
    return CreateHostColumn({
        .layer = "ZRK-S柱",
        .elementId = member.label,
        .story = placement.end.story,
        .origin = (drawnWithOffsets ? member.axis : part.axis).start.Plan(),
        .axis = part.axis,
        .rotation = placement.steelRotation,
        .section = {.profile = part.profileIndex},
        .topStory = std::max(placement.end.story + 1, placement.start.story),
    });
}

} // namespace

bool BuildSteelColumn(std::int32_t memberNumber, BuildPass pass) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope scope(gCurrentColumnPlacement, gCurrentColumnSection, gCurrentColumnJointSection);
    const ColumnPlacementRecord& placement = gCurrentColumnPlacement;
    ColumnSectionRecord& section = gCurrentColumnSection;

    if (!HasLength(member.axis) || !SelectColumnPlacement(member.placementId) || !IsInConversionRange(placement.end)) {
        return true;
    }
    section = gColumnSections[member.sectionIndex];
    if (!EnterStory(placement.end.story, pass)) {
        return false;
    }
    std::vector<Part> parts = MakeParts(member, placement, section);
    if (!std::ranges::all_of(parts, IsColumnAxis, &Part::axis)) {
        return SkipInPass(pass);
    }

    if (pass == BuildPass::Profiles) {
        for (const Part& part : parts) {
            CreateSteelMemberProfile(part.profile);
        }
        return true;
    }
    for (Part& part : parts) {
        const auto index = FindSteelMemberProfile(part.profile);
        if (!index) {
            return false;
        }
        part.profileIndex = *index;
    }

    const auto* joint = SelectColumnJointSection(section.jointName) ? &gCurrentColumnJointSection : nullptr;
    bool complete = true;
    for (const Part& part : parts) {
        if (const auto element = CreatePart(member, placement, part)) {
            DescribeColumn(*element, placement, section, part.profile.shape, joint);
        } else {
            complete = false;
        }
    }
    return complete || SkipMember();
}

} // namespace steel
