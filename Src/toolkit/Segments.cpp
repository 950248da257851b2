/*
 * Fills the segment lists of a beam or column from one pattern entry. The first segment takes the
 * section, and then the segments, cuts and schemes are each refilled with copies of their own
 * first entry. The two public functions differ only in the segment list they hand on; the cuts and
 * schemes come from the same extras in both cases.
 */
#include "toolkit/Segments.h"

#include "toolkit/Numbers.h"

using namespace host;

namespace toolkit {
namespace {

template <typename Entry>
void RepeatFirst(std::vector<Entry>& list, std::int32_t count) {
    // An empty list stays empty whatever the count, as it has no entry to copy.
    if (!list.empty()) {
        list = std::vector<Entry>(count, list.front());
    }
}

void SetSection(HostSegment& segment, const CrossSection& section) {
    if (section.profile >= 1) {
        segment.structure = HostStructure::Profile;
        segment.profile = section.profile;
        segment.endWidth = segment.endHeight = 0;
        return;
    }
    segment.structure = HostStructure::Basic;
    segment.buildingMaterial = gRcColumnMaterialIndex;
    // A width of 0 and a height of 600 thus give a circle.
    segment.circular = section.width == 0;
    segment.width = segment.endWidth = Metres(section.width);
    segment.height = segment.endHeight = Metres(section.height);
}

void MakeSegments(std::vector<HostSegment>& segments, HostElementExtras& extras, const HostSegmentCounts& counts,
                  const CrossSection& section) {
    if (segments.empty() || (section.profile == 0 && section.width == 0 && section.height == 0)) {
        return;
    }
    // This has to precede the copying, or the further segments would lack the section.
    SetSection(segments.front(), section);
    RepeatFirst(segments, counts.segments);
    RepeatFirst(extras.segmentCuts, counts.cuts);
    RepeatFirst(extras.segmentSchemes, counts.schemes);
    for (HostSegmentScheme& scheme : extras.segmentSchemes) {
        scheme.lengthType = HostLengthType::Proportional;
    }
}

} // namespace

void MakeBeamSegments(HostElementExtras& extras, const HostSegmentCounts& counts, const CrossSection& section) {
    MakeSegments(extras.beamSegments, extras, counts, section);
}

void MakeColumnSegments(HostElementExtras& extras, const HostSegmentCounts& counts, const CrossSection& section) {
    MakeSegments(extras.columnSegments, extras, counts, section);
}

} // namespace toolkit
