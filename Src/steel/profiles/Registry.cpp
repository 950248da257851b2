/*
 * Turns a section into a host profile attribute and remembers, for the current command, which
 * attribute each section got. A create call reduces the profile to a key and returns at once if
 * the cache says that the attribute shows this section. Otherwise it names and draws the section,
 * has the host create or change the attribute, and records the result. The find calls only read
 * the cache. Several cached sections may point to one attribute, but at most one of them is marked
 * as drawn.
 */
#include "steel/profiles/Registry.h"

#include "platform/host/Operations.h"
#include "steel/profiles/Drawings.h"
#include "steel/profiles/Names.h"
#include "toolkit/CommandCache.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace host;
using namespace toolkit;

namespace steel {
namespace {

/// What tells one section from another, be it a member's or a brace's.
struct SectionKey {
    ProfileKind kind;
    // A plain number, so that the values of `SteelShape` and `BraceShape` both fit.
    std::int32_t shapeCode;
    Orientation orientation;
    // For a member, four of each piece and then the four offsets; for a brace its five, then
    // zeros.
    std::array<double, 12> dimensions;
};

struct ProfileCacheEntry {
    SectionKey section;
    std::int32_t attributeIndex;
    bool isDrawn; ///< whether the attribute shows this section, and not another of the same name
};

CommandCache<std::vector<ProfileCacheEntry>> gProfileCache;

SectionKey MakeKey(const MemberProfile& profile) {
    // The names bind by position, `x` to the first piece and `y` to the second. A field added to
    // `MemberProfile` stops this from compiling until the key deals with it.
    const auto& [kind, shape, x, y, offsets, orientation] = profile;
    return {kind,
            static_cast<std::int32_t>(shape),
            orientation,
            {x.h, x.b, x.tw, x.tf, y.h, y.b, y.tw, y.tf, offsets.wx, offsets.wy, offsets.fx, offsets.fy}};
}

SectionKey MakeKey(const BraceProfile& profile) {
    // The orientation counts although it does not change the drawing, because it changes the name
    // and thereby the attribute.
    SectionKey key = {ProfileKind::Brace, static_cast<std::int32_t>(profile.shape), profile.orientation, {}};
    std::ranges::copy(profile.dimensions, key.dimensions.begin());
    return key;
}

bool IsSame(const SectionKey& a, const SectionKey& b) {
    // A NaN is close to nothing, not even to itself, so a section that contains one is never
    // found.
    const auto isClose = [](double first, double second) { return std::abs(first - second) < kTolerance; };
    return a.kind == b.kind && a.shapeCode == b.shapeCode && a.orientation == b.orientation &&
           std::ranges::equal(a.dimensions, b.dimensions, isClose);
}

// The pointer leads into the vector, so adding an entry may invalidate it.
ProfileCacheEntry* FindEntry(const SectionKey& section) {
    std::vector<ProfileCacheEntry>& cache = gProfileCache.Get();
    const auto entry =
        std::ranges::find_if(cache, [&](const ProfileCacheEntry& e) { return IsSame(e.section, section); });
    return entry == cache.end() ? nullptr : &*entry;
}

std::optional<std::int32_t> Find(const SectionKey& section) {
    const ProfileCacheEntry* entry = FindEntry(section);
    return entry != nullptr ? std::optional(entry->attributeIndex) : std::nullopt;
}

/// The attribute, when it shows the section already.
std::optional<std::int32_t> FindDrawn(const SectionKey& section) {
    const ProfileCacheEntry* entry = FindEntry(section);
    return entry != nullptr && entry->isDrawn ? std::optional(entry->attributeIndex) : std::nullopt;
}

// Say 400.2 and 400.4 deep sections both print "400" and share attribute 7. Registering the second
// clears the mark of the first, which keeps its index: it can still be found, but creating it
// again redraws the attribute.
void RememberDrawn(const SectionKey& section, std::int32_t attributeIndex) {
    for (ProfileCacheEntry& entry : gProfileCache.Get()) {
        // This must come before the new mark is set, since it also clears the section's own entry.
        entry.isDrawn = entry.isDrawn && entry.attributeIndex != attributeIndex;
    }
    if (ProfileCacheEntry* known = FindEntry(section)) {
        known->attributeIndex = attributeIndex;
        known->isDrawn = true;
    } else {
        gProfileCache.Get().push_back({section, attributeIndex, true});
    }
}

std::optional<std::int32_t> Register(const SectionKey& section, const std::string& name, const Drawing& drawing) {
    OwnedDetails details;
    ProfileVectorImage& image = details.profileImage.emplace();
    for (const Hatch& hatch : drawing) {
        AddProfileHatch(image, hatch);
    }
    // Every vertex is also a hotspot, so this covers the whole drawing. It runs before the host is
    // called, so a refused section leaves the project untouched.
    if (!std::ranges::all_of(image.hotspots, [](Point2D at) { return std::isfinite(at.x) && std::isfinite(at.y); })) {
        return std::nullopt;
    }

    // Braces are registered for use as beams.
    const bool forColumns = section.kind == ProfileKind::Column;
    HostAttributeRecord record = {
        .type = HostAttributeType::Profile,
        .name = std::string(CutToBytes(name, kMaxAttributeNameBytes)),
        .use = {.beams = !forColumns, .columns = forColumns},
    };
    HostStatus status = HostCreateAttributeWithDetails(record, details);
    if (status == HostError::NameInUse) {
        // The name is already cut to the host's limit, so sections whose names differ only beyond
        // it share the attribute too.
        status = HostChangeAttributeWithDetails(record, details);
    }
    if (Failed(status)) {
        return std::nullopt;
    }
    // Reached only on success: after a refusal the cache is as before, and the next call tries
    // again.
    RememberDrawn(section, record.index);
    return record.index;
}

/// Names and draws the section, and registers it.
std::optional<std::int32_t> BuildSteelMemberProfile(const MemberProfile& profile) {
    switch (profile.kind) {
    case ProfileKind::Beam:
        return Register(MakeKey(profile), NameBeamProfile(profile), DrawBeamProfile(profile));
    case ProfileKind::Column:
        return Register(MakeKey(profile), NameColumnProfile(profile), DrawColumnProfile(profile));
    default:
        return std::nullopt;
    }
}

std::optional<std::int32_t> BuildSteelBraceProfile(const BraceProfile& profile) {
    const std::string name = NameBraceProfile(profile);
    // The empty name of an unknown shape ends the attempt before anything is drawn.
    return name.empty() ? std::nullopt : Register(MakeKey(profile), name, DrawBraceProfile(profile));
}

} // namespace

std::optional<std::int32_t> CreateSteelMemberProfile(const MemberProfile& profile) {
    // Being cached is not enough, as the attribute may have been redrawn for another section
    // since.
    const auto drawn = FindDrawn(MakeKey(profile));
    return drawn ? drawn : BuildSteelMemberProfile(profile);
}

std::optional<std::int32_t> CreateSteelBraceProfile(const BraceProfile& profile) {
    const auto drawn = FindDrawn(MakeKey(profile));
    return drawn ? drawn : BuildSteelBraceProfile(profile);
}

std::optional<std::int32_t> FindSteelMemberProfile(const MemberProfile& profile) {
    return Find(MakeKey(profile));
}

std::optional<std::int32_t> FindSteelBraceProfile(const BraceProfile& profile) {
    return Find(MakeKey(profile));
}

} // namespace steel
