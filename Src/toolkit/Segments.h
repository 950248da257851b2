// The cross-section of a host beam or column.
#pragma once

#include "platform/host/Extras.h"

namespace toolkit {

/// The building material of a section that has no profile: concrete.
constexpr std::int16_t gRcColumnMaterialIndex = 3;

/// What every beam and column of ours has: one segment, a cut at either end, and the segment's length scheme.
constexpr host::HostSegmentCounts kSingleSegment = {.segments = 1, .cuts = 2, .schemes = 1};

/// A custom profile when `profile` is 1 or more; otherwise a concrete rectangle, or with a width of 0 a circle whose
/// diameter is the height. Millimetres.
struct CrossSection {
    double width = 0;
    double height = 0;
    std::int32_t profile = 0;
};

// Both rebuild the segment lists of the extras from their first entries. A section that is all zero changes nothing.
void MakeBeamSegments(host::HostElementExtras& extras, const host::HostSegmentCounts& counts,
                      const CrossSection& section);
void MakeColumnSegments(host::HostElementExtras& extras, const host::HostSegmentCounts& counts,
                        const CrossSection& section);

} // namespace toolkit
