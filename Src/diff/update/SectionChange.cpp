/*
 * Gives an element a new cross-section by turning text from the placement file into a profile or a
 * plain width and depth, then rebuilding its segments as a single one. Concrete sections are
 * parsed from the "Shape" value itself, while steel ones take the record's "ProfileData", which is
 * checked against the kind of member and registered as a profile first. Both ways end in an
 * optional `CrossSection`, and an empty one at any step counts the element as failed. Whether the
 * line applies is the caller's to ask.
 */
#include "diff/update/SectionChange.h"

#include "steel/profiles/Registry.h"
#include "toolkit/Segments.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace host;
using namespace steel;
using namespace toolkit;

namespace diff {
namespace {

/// A "ProfileData" value: twelve dimensions, the profile's kind, which is not needed, and a shape code, all parted by
/// "*".
struct SectionSpec {
    std::array<double, 12> dimensions{};
    std::int32_t shapeCode = 0;
};

std::optional<SectionSpec> ParseSectionSpec(std::string_view text) {
    // Tokens 0 to 11 are the dimensions and 12 is the kind, so the text needs at least 14 tokens;
    // any further ones are ignored.
    constexpr std::size_t kShapeToken = 13;
    const std::vector<std::string_view> tokens = Split(text, '*');
    if (tokens.size() <= kShapeToken) {
        return std::nullopt;
    }
    SectionSpec spec;
    for (std::size_t i = 0; i < spec.dimensions.size(); ++i) {
        // A dimension that is no number counts as 0 and does not reject the text. The test of the
        // depth in `MakeSteelSection` catches the case where that matters most.
        spec.dimensions[i] = ParseNumber(tokens[i]).value_or(0);
    }
    // The file numbers the braces' shapes, which are ours from 40 to 50, straight on from the columns'.
    constexpr std::int32_t kFirstBrace = 33;
    constexpr std::int32_t kLastBrace = 43;
    const std::int32_t code = ParseInteger(tokens[kShapeToken]);
    if (code < 0 || code > kLastBrace) {
        return std::nullopt;
    }
    // Code 33 becomes `LipChannel` itself and code 35 the shape two after it; codes below 33 stay
    // as they are.
    spec.shapeCode = code < kFirstBrace ? code : code - kFirstBrace + static_cast<std::int32_t>(BraceShape::LipChannel);
    return spec;
}

bool IsBeamShape(SteelShape shape) {
    using enum SteelShape;
    return shape == H || shape == BoxX || shape == Pipe || shape == ChannelL || shape == ChannelR;
}

// The ranges rest on the order of the enumerators in `SteelShape`: a shape inserted between the
// ends would count as a column's.
bool IsColumnShape(SteelShape shape) {
    using enum SteelShape;
    return (shape >= Hx && shape <= PipeCft) || (shape >= Cross && shape <= LHYDL);
}

/// Nothing when the shape is none of that kind's.
std::optional<std::int32_t> RegisterProfile(const SectionSpec& spec, SectionKind kind) {
    const auto& [h1, b1, tw1, tf1, h2, b2, tw2, tf2, wx, wy, fx, fy] = spec.dimensions;
    // Braces must leave here, because their codes belong to `BraceShape` and would mean nothing as
    // a `SteelShape`. They use the first five dimensions only.
    if (kind == SectionKind::Brace) {
        return CreateSteelBraceProfile({static_cast<BraceShape>(spec.shapeCode), {h1, b1, tw1, tf1, h2}});
    }
    MemberProfile profile = {.shape = static_cast<SteelShape>(spec.shapeCode), .first = {h1, b1, tw1, tf1}};
    // Only a column takes the second piece and the offsets; for a beam these numbers are passed
    // over.
    if (kind == SectionKind::SteelColumn) {
        profile.kind = ProfileKind::Column;
        profile.second = {h2, b2, tw2, tf2};
        profile.offsets.wx = wx;
        profile.offsets.wy = wy;
        profile.offsets.fx = fx;
        profile.offsets.fy = fy;
    }
    const bool belongs = kind == SectionKind::SteelColumn ? IsColumnShape(profile.shape) : IsBeamShape(profile.shape);
    return belongs ? CreateSteelMemberProfile(profile) : std::nullopt;
}

std::optional<CrossSection> MakeSteelSection(std::string_view profileData, SectionKind kind) {
    const auto spec = ParseSectionSpec(profileData);
    // A column may be given by its second piece alone.
    const bool hasDepth =
        spec && (spec->dimensions[0] > 0 || (kind == SectionKind::SteelColumn && spec->dimensions[4] > 0));
    const auto profile = hasDepth ? RegisterProfile(*spec, kind) : std::nullopt;
    return profile ? std::optional(CrossSection{.profile = *profile}) : std::nullopt;
}

/// "W*H", or one number: the diameter of a round column, the side of a square beam.
std::optional<CrossSection> MakeConcreteSection(std::string_view value, SectionKind kind) {
    const std::vector<std::string_view> tokens = Split(value, '*');
    const bool single = tokens.size() == 1;
    const auto depth = ParseNumber(tokens[single ? 0 : 1]);
    // "400*600" gives width 400 and depth 600. A lone "500" gives a beam 500 by 500, but a column
    // of width 0 and depth 500, where the 0 stands for round.
    const auto width = single && kind == SectionKind::RcColumn ? 0.0 : ParseNumber(tokens[0]);
    // An empty optional compares as less than any number, so these two tests also turn away text
    // that is no number, and both values can be read.
    return depth > 0 && width >= 0 ? std::optional(CrossSection{*width, *depth}) : std::nullopt;
}

} // namespace

void ChangeSection(ElementChange& change, const PlacementChange& line, const PlacementFileRecord& record,
                   SectionKind kind) {
    if (line.category != ChangeCategory::Symbol || line.name != "Shape" || line.IsNull()) {
        return;
    }
    const bool ofConcrete = kind == SectionKind::RcColumn || kind == SectionKind::RcBeam;
    // The first "ProfileData" line is taken whether or not it applies itself. Without one, a steel
    // member is left alone and not counted.
    const PlacementChange* profileData = record.FindChange("ProfileData");
    if (!ofConcrete && profileData == nullptr) {
        return;
    }
    HostElementExtras* extras = change.Reshape({HostField::SegmentCounts});
    // `Reshape` has already counted the element, so there is no `Fail` here.
    if (extras == nullptr) {
        return;
    }
    const auto section =
        ofConcrete ? MakeConcreteSection(line.value, kind) : MakeSteelSection(profileData->value, kind);
    if (!section) {
        change.Fail();
    } else if (kind == SectionKind::RcColumn || kind == SectionKind::SteelColumn) {
        // The counts in the element and the segments in the extras describe the same thing, and
        // must be changed together.
        change.As<HostColumn>().counts = kSingleSegment;
        MakeColumnSegments(*extras, kSingleSegment, *section);
    } else {
        // Braces come here too, since the host holds them as beams.
        change.As<HostBeam>().counts = kSingleSegment;
        MakeBeamSegments(*extras, kSingleSegment, *section);
    }
}

} // namespace diff
