/*
 * Builds the text that describes the project's attributes for the export: surface materials,
 * building materials, profiles, stories, layers and composites. CollectAttributes goes through
 * kSections in order; each collector asks the host for its items and writes rows into a fresh
 * SectionRows, and WriteAttributeSection then puts the head with the row count before them. Hidden
 * layers are gathered along the way and returned beside the text. The first collector to report a
 * failure ends the run.
 */
#include "diff/export/AttributeFile.h"

#include "diff/export/CsvText.h"
#include "diff/export/ProfileExtents.h"
#include "platform/host/Operations.h"
#include "toolkit/Numbers.h"

using namespace host;
using toolkit::Millimetres;

namespace diff {
namespace {

/// What a section's collector has found.
struct SectionRows {
    CsvText csv;
    std::int32_t count = 0;
    LayerSet hiddenLayers;

    // Counts the row as soon as it is begun, so call it only once the row is certain to be
    // written. The caller adds the other values and ends the line.
    void BeginRow(std::int32_t index, std::string_view name) {
        csv.AddValues({index, name});
        ++count;
    }
};

using RowWriter = void (*)(SectionRows& rows, const HostAttributeRecord& attribute);

HostStatus CollectEach(SectionRows& rows, HostAttributeType type, RowWriter writeRow) {
    std::int32_t highest = 0;
    if (const HostStatus status = HostGetAttributeCount(type, highest); Failed(status)) {
        return status;
    }
    // The host's number is taken as the highest index, so it is included. The 64-bit counter lets
    // the loop end even at 2147483647, where a 32-bit one would overflow. An index that the host
    // cannot supply is skipped and does not fail the section.
    for (std::int64_t index = 0; index <= highest; ++index) {
        HostAttributeRecord attribute{.type = type, .index = static_cast<std::int32_t>(index)};
        if (!Failed(HostGetAttribute(attribute))) {
            writeRow(rows, attribute);
        }
    }
    return HostError::None;
}

void WriteNameRow(SectionRows& rows, const HostAttributeRecord& attribute) {
    rows.BeginRow(attribute.index, attribute.name);
    rows.csv.EndLine();
}

/// The only lengths of the export that stay in metres.
void WriteOutline(CsvText& csv, const ProfileVectorImage& image) {
    std::vector<Geometry::Point2> points;
    for (const HatchObject& hatch : image.hatches) {
        const auto ofHatch = HatchPoints(hatch);
        points.insert(points.end(), ofHatch.begin(), ofHatch.end());
    }
    // The points of all hatches form one run with the count in front. Hatches of 4 and 3 points
    // give 7 and then 14 coordinates, with nothing to mark where one hatch ends.
    csv.AddValues({static_cast<std::int32_t>(points.size())});
    for (const Geometry::Point2 point : points) {
        csv.AddValues({point.x, point.y});
    }
    const ProfileExtents extents = MeasureProfile(image);
    // Eight values close the outline, the core's box before the other, each with its maximum ahead
    // of its minimum.
    for (const Extents& box : {extents.core, extents.other}) {
        csv.AddValues({box.max.x, box.max.y, box.min.x, box.min.y});
    }
}

void WriteProfileRow(SectionRows& rows, const HostAttributeRecord& profile) {
    OwnedDetails details;
    const HostStatus status = HostGetAttributeDetails(profile.type, profile.index, details);
    // A profile for which the host has no details still gets a row, with an outline of 0 points.
    // Any other failure drops the profile, before BeginRow can count it.
    if (Failed(status) && status != HostError::NoDetails) {
        return;
    }
    rows.BeginRow(profile.index, profile.name);
    rows.csv.AddValues({profile.use.beams, profile.use.columns, profile.use.walls});
    WriteOutline(rows.csv, details.profileImage.value_or(ProfileVectorImage()));
    rows.csv.EndLine();
}

void WriteLayerRow(SectionRows& rows, const HostAttributeRecord& layer) {
    constexpr std::int32_t kHostsOwnLayer = 1;
    // The layer with this index is written under a fixed name, whatever name the host returns for
    // it.
    rows.BeginRow(layer.index, layer.index == kHostsOwnLayer ? "ARCHICADレイヤー" : layer.name);
    rows.csv.EndLine();
    // A hidden layer has its row like the others; the set only records its index in addition.
    if ((layer.flags & kLayerHiddenFlag) != 0) {
        rows.hiddenLayers.insert(layer.index);
    }
}

void WriteCompositeRow(SectionRows& rows, const HostAttributeRecord& composite) {
    OwnedDetails details;
    if (Failed(HostGetAttributeDetails(composite.type, composite.index, details))) {
        return;
    }
    // Only skins flagged as core add to the sum. Skins of 0.0125, 0.15 and 0.0125 m with the
    // middle one as core give 0.15 m, written as 150.
    double coreThickness = 0;
    for (const HostSkin& skin : details.skins) {
        if ((skin.flags & kSkinCoreFlag) != 0) {
            coreThickness += skin.thickness;
        }
    }
    rows.BeginRow(composite.index, composite.name);
    rows.csv.AddValues({Millimetres(coreThickness)});
    // One value per bit, in the order of the columns line. Flags of 0x5 mean walls and roofs:
    // true, false, true, false.
    for (const int use : {0x1, 0x2, 0x4, 0x8}) { // in walls, slabs, roofs, shells
        rows.csv.AddValues({(composite.flags & use) != 0});
    }
    rows.csv.EndLine();
}

HostStatus CollectMaterials(SectionRows& rows) {
    return CollectEach(rows, HostAttributeType::Material, WriteNameRow);
}

HostStatus CollectBuildingMaterials(SectionRows& rows) {
    return CollectEach(rows, HostAttributeType::BuildingMaterial, WriteNameRow);
}

HostStatus CollectProfiles(SectionRows& rows) {
    return CollectEach(rows, HostAttributeType::Profile, WriteProfileRow);
}

HostStatus CollectStories(SectionRows& rows) {
    HostStoryList list;
    if (const HostStatus status = HostApplicationCall(HostSelector::GSTO, &list); Failed(status)) {
        return status;
    }
    for (const HostStory& story : list.stories) {
        rows.BeginRow(story.index, story.name.ToAnsi());
        rows.csv.AddValueLine({Millimetres(story.elevation)});
    }
    return HostError::None;
}

HostStatus CollectLayers(SectionRows& rows) {
    return CollectEach(rows, HostAttributeType::Layer, WriteLayerRow);
}

HostStatus CollectComposites(SectionRows& rows) {
    // Replaces whatever error the host gave, so the caller cannot learn the original status from
    // this section.
    constexpr auto kNoCompositeCount = static_cast<HostStatus>(-1);
    const HostStatus status = CollectEach(rows, HostAttributeType::Composite, WriteCompositeRow);
    return Failed(status) ? kNoCompositeCount : HostError::None;
}

struct Section {
    std::string_view title;
    std::string_view columns;
    HostStatus (*collect)(SectionRows& rows);
};

// The columns lines do not name a profile's outline, nor the thickness that comes first in a composite's row.
constexpr Section kSections[] = {
    {"//材質", "//インデックス,名前", CollectMaterials},
    {"//ビルディングマテリアル", "//インデックス,名前", CollectBuildingMaterials},
    {"//断面形状", "//インデックス,名前,梁,柱,壁", CollectProfiles},
    {"//フロア", "//インデックス,名前,レベル", CollectStories},
    {"//レイヤー", "//インデックス,名前", CollectLayers},
    {"//複合構造", "//インデックス,名前,壁,スラブ,屋根,シェル", CollectComposites},
};

/// A section without rows is left out, head and all.
void WriteAttributeSection(std::string& text, const Section& section, const SectionRows& rows) {
    if (rows.count == 0) {
        return;
    }
    // The head is built last because the count in it is known only after collecting. The extra
    // line end after the rows sets the section off from the next.
    CsvText head;
    head.AddLine(section.title);
    head.AddLine(std::to_string(rows.count));
    head.AddLine(section.columns);
    text += head.Bytes() + rows.csv.Bytes() + std::string(kLineEnd);
}

} // namespace

CollectedAttributes CollectAttributes() {
    CollectedAttributes collected;
    for (const Section& section : kSections) {
        SectionRows rows;
        collected.status = section.collect(rows);
        // The text keeps the sections finished before the failure, while rows of the failed one
        // are discarded. Callers have to check the status before they use the text as complete.
        if (Failed(collected.status)) {
            break;
        }
        WriteAttributeSection(collected.text, section, rows);
        collected.hiddenLayers.merge(rows.hiddenLayers);
    }
    return collected;
}

} // namespace diff
