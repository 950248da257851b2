/*
 * Turns one member record into a steel post, in a profile pass that registers profiles and an
 * element pass that builds. BuildSteelPost fills the shared buffers for the current placement and
 * section, shortens the axis by the pin gaps and picks one of two routes from the pattern of the
 * top steel. Patterns of the L family become library-part objects; the others become host columns
 * with a custom profile. Both routes read the same Post.
 */
#include "steel/Posts.h"

#include "data/BufferScope.h"
#include "frame/project/BeamsAndColumns.h"
#include "frame/project/Stories.h"
#include "steel/ColumnParts.h"
#include "steel/ColumnProperties.h"
#include "steel/SteelSteps.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

constexpr std::string_view kLayer = "ZRK-S間柱";

// Owns only its axis. The label and both records are views of the member and of the shared
// buffers, so a Post must not be kept beyond the BuildSteelPost call that made it.
struct Post {
    std::string_view label;
    const PostPlacementRecord& placement;
    const ColumnSectionRecord& section; ///< its top steel holds for the whole post
    Segment3D axis;                     ///< from the bottom up, less the gaps
};

bool BuildHostColumn(const Post& post, SteelShape shape, std::int32_t profile) {
    const auto element = CreateHostColumn({
        .layer = kLayer,
        .elementId = post.label,
        .story = post.placement.end.story,
        .origin = post.axis.start.Plan(),
        .axis = post.axis,
        .rotation = post.placement.rotation,
        .section = {.profile = profile},
        .topStory = post.placement.end.story + 1,
        .linkToTopStory = false,
    });
    if (!element) {
        return SkipMember();
    }
    // The descriptions are attached to the new element, so they can only follow a successful
    // creation.
    DescribePostSection(*element, post.placement, post.section, shape);
    DescribePost(*element, post.placement);
    return true;
}

/// A library part of the L family.
struct CornerPart {
    const char* file;
    const char* pattern;
    std::array<const char*, 2> sideParameters; ///< they say where the two pieces point
};

/// Nothing for a pattern that a host column can carry.
std::optional<CornerPart> ChoosePart(const ColumnSteel& steel) {
    // Only the plain L has two files and so needs HasTeeAlongX; LY and LX have one each. The names
    // of the side parameters also differ between L and the other two.
    switch (GetColumnPattern(steel)) {
    case ColumnPattern::L:
        return CornerPart{
            HasTeeAlongX(steel) ? "ZRK標準 S柱 L型Y_2.gsm" : "ZRK標準 S柱 L型X_2.gsm", "L", {"TMuki", "HMuki"}};
    case ColumnPattern::LY:
        return CornerPart{"ZRK標準 S柱 LY型_2.gsm", "LY", {"TxMuki", "TyMuki"}};
    case ColumnPattern::LX:
        return CornerPart{"ZRK標準 S柱 LX型_2.gsm", "LX", {"TxMuki", "TyMuki"}};
    default:
        return std::nullopt;
    }
}

// The direction is the suffix of each name: "x" with an h of 300 gives Hx, as 0.3 rounded to
// single precision.
NamedValues ListPieceParameters(const SteelPiece& piece, const std::string& direction) {
    return {
        {"Type" + direction, TrimField(piece.shape)}, {"H" + direction, MetresInSingle(piece.h)},
        {"B" + direction, MetresInSingle(piece.b)},   {"tw" + direction, MetresInSingle(piece.tw)},
        {"tf" + direction, MetresInSingle(piece.tf)}, {"R" + direction, MetresInSingle(piece.r)},
    };
}

NamedValues ListParameters(const Post& post, const CornerPart& part) {
    NamedValues parameters = {{"MAT", gSteelMaterialIndex}, {"SCPat", part.pattern}};
    Append(parameters, ListPieceParameters(post.section.steel.top.x, "x"));
    Append(parameters, ListPieceParameters(post.section.steel.top.y, "y"));
    for (const char* side : part.sideParameters) {
        parameters.emplace_back(side, "+");
    }
    // H is the rise of the shortened axis, not its length, so a leaning post passes only its
    // height.
    Append(parameters, {{"H", Metres(post.axis.Vector().z)}, {"MMx", ""}, {"MMy", ""}});
    return parameters;
}

/// The object is not turned with the post.
bool BuildObject(const Post& post, const CornerPart& part) {
    const std::int32_t story = post.placement.end.story;
    const Point3D foot = post.axis.start;
    const ObjectPlacement placement = {
        .part = part.file,
        .layer = kLayer,
        .elementId = post.label,
        .floorInd = GetFloorIndex(story),
        .position = {foot.x, foot.y, GetHeightAboveStory(foot.z, story)},
        .material = gSteelMaterialIndex,
    };
    const PlacedObject object = PlaceObject(placement, ListParameters(post, part));
    if (!object) {
        return SkipOrStop(object);
    }
    DescribePost(object.guid, post.placement);
    return true;
}

} // namespace

bool BuildSteelPost(std::int32_t memberNumber, BuildPass pass) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope scope(gCurrentPostPlacement, gCurrentColumnSection);
    const PostPlacementRecord& placement = gCurrentPostPlacement;
    ColumnSectionRecord& section = gCurrentColumnSection;

    // The order matters: SelectPostPlacement fills the buffer that `placement` refers to, so the
    // range check has to come after it. A member left out here counts as success.
    if (!HasLength(member.axis) || !SelectPostPlacement(member.placementId) || !IsInConversionRange(placement.end)) {
        return true;
    }
    section = gPostSections[member.sectionIndex];
    if (!EnterStory(placement.end.story, pass)) {
        return false;
    }
    const ColumnSteel& steel = section.steel.top;
    const Segment3D extents = ComputeColumnSectionExtents(member, section, GetColumnPattern(steel), ColumnEnd::Top);
    // A post's placement starts at its head and ends at its foot, while the axis runs from the
    // bottom up. The gaps are therefore swapped for Shorten: a gap of 10 at the placement's start
    // lowers the top end by 10.
    const auto [headGap, footGap] = GetPinGaps(placement, gConversionSettings.steelEndGap);
    const Post post = {member.label, placement, section, Shorten(extents, {footGap, headGap})};
    // Checked after the shortening and in both passes, so that a post without height neither
    // registers a profile nor reaches the host.
    if (!IsColumnAxis(post.axis)) {
        return SkipInPass(pass);
    }

    // A library part needs no profile, so the profile pass has nothing to do for it.
    if (const auto part = ChoosePart(steel)) {
        return pass == BuildPass::Profiles || BuildObject(post, *part);
    }
    // A post has no offsets, so its T points up or to the right.
    const SteelShape shape = SelectSteelColumnPart(section, ColumnEnd::Top, {});
    return BuildWithProfile(MakeColumnProfile(steel, shape), pass,
                            [&](std::int32_t profile) { return BuildHostColumn(post, shape, profile); });
}

} // namespace steel
