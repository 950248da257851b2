// Between the host's numbered coordinate lists and plain lists of contours.
#pragma once

#include "platform/host/Extras.h"

namespace standin {

using Contour = std::vector<Geometry::Point2>;

/// Each contour with its closing slot. Refuses ends that do not fit the coordinates, and numbers that are not finite.
std::vector<Contour> SplitContours(const Contour& coordinates, const std::vector<std::int32_t>& contourEnds,
                                   std::int32_t fewestVertices = 3);

/// Likewise. Two vertices are enough where arcs join them.
std::vector<Contour> SplitHatch(const host::HatchObject& hatch);

/// The contours are given with their closing slots.
host::HostPolygon JoinContours(const std::vector<Contour>& contours);

/// Drops repeated points from the outer contour and makes it run counter-clockwise. One without an area gives nothing.
void CorrectPolygon(host::HostPolygonCorrection& correction);

/// Sets the record's counts of segments and of polygon entries to the lengths of the lists.
void TakeCounts(host::HostElementRecord& record, const host::HostElementExtras& extras);

/// Whether the record's counts are those lengths already.
bool CountsAgree(const host::HostElementRecord& record, const host::HostElementExtras& extras);

} // namespace standin
