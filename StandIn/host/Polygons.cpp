/*
 * Converts between the host's flat polygon lists and separate contours, and matches the counts in
 * an element record to its lists. In the flat form slot 0 is a filler, vertices count from 1 and
 * each entry of contourEnds after the first names the slot that closes a contour. SplitContours
 * checks and takes apart this layout, JoinContours builds it, and CorrectPolygon goes through
 * both.
 */
#include "host/Polygons.h"

#include "host/Refusal.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace host;

namespace standin {
namespace {

template <typename List>
std::int32_t Size(const List& list) {
    return static_cast<std::int32_t>(list.size());
}

/// The record's three counts, whichever kind it has; null when it has none.
std::array<std::int32_t*, 3> FindCounts(HostElementRecord& record) {
    return std::visit(
        [](auto& fields) -> std::array<std::int32_t*, 3> {
            // The record's kind is told by the member it has. The pointers lead into the record
            // itself, so they hold only while it lives and keeps that kind.
            if constexpr (requires { fields.counts; }) {
                return {&fields.counts.segments, &fields.counts.cuts, &fields.counts.schemes};
            } else if constexpr (requires { fields.polygon; }) {
                return {&fields.polygon.coordinates, &fields.polygon.contours, &fields.polygon.arcs};
            } else {
                return {};
            }
        },
        record.fields);
}

// Gives the lengths in the order in which FindCounts lists the counts; the two must change
// together.
std::array<std::int32_t, 3> MeasureLists(HostElementType type, const HostElementExtras& extras) {
    if (type == HostElementType::Beam || type == HostElementType::Column) {
        const auto& segments = type == HostElementType::Beam ? extras.beamSegments : extras.columnSegments;
        return {Size(segments), Size(extras.segmentCuts), Size(extras.segmentSchemes)};
    }
    const HostPolygon& polygon = extras.polygon;
    // Slot 0 and the leading 0 are not counted: a closed square has 6 coordinates and 2 ends,
    // which gives 5 and 1. Empty lists give 0, not -1. Arcs have no filler.
    return {std::max(Size(polygon.coordinates) - 1, 0), std::max(Size(polygon.contourEnds) - 1, 0), Size(polygon.arcs)};
}

} // namespace

std::vector<Contour> SplitContours(const Contour& coordinates, const std::vector<std::int32_t>& contourEnds,
                                   std::int32_t fewestVertices) {
    for (const Geometry::Point2& point : coordinates) {
        Require(std::isfinite(point.x) && std::isfinite(point.y), "a coordinate is not finite");
    }
    std::vector<Contour> contours;
    for (std::size_t k = 1; k < contourEnds.size(); ++k) {
        // With ends {0, 4, 8} the contours take slots 1 to 4 and 5 to 8. A triangle needs four
        // slots, the last one closing it.
        const std::int32_t first = contourEnds[k - 1] + 1;
        const std::int32_t closing = contourEnds[k];
        Require(first >= 1 && closing >= first + fewestVertices && closing < Size(coordinates),
                "a contour is malformed");
        contours.emplace_back(coordinates.begin() + first, coordinates.begin() + closing + 1);
    }
    return contours;
}

std::vector<Contour> SplitHatch(const HatchObject& hatch) {
    return SplitContours(hatch.coordinates, hatch.contourEnds, hatch.arcAngles.empty() ? 3 : 2);
}

HostPolygon JoinContours(const std::vector<Contour>& contours) {
    if (contours.empty()) {
        // No contours give wholly empty lists, without the filler slot.
        return {};
    }
    HostPolygon polygon{.coordinates = {{}}, .contourEnds = {0}, .vertexIds = {0}};
    for (const Contour& contour : contours) {
        // Entry 0 of vertexIds holds the highest id so far, and a closing slot repeats its
        // contour's first id. Two triangles get 1, 2, 3, 1 and 4, 5, 6, 4, with 6 in entry 0.
        const std::int32_t firstId = polygon.vertexIds[0] + 1;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const std::int32_t id = i + 1 < contour.size() ? ++polygon.vertexIds[0] : firstId;
            polygon.coordinates.push_back(contour[i]);
            polygon.vertexIds.push_back(id);
        }
        polygon.contourEnds.push_back(Size(polygon.coordinates) - 1);
    }
    return polygon;
}

void CorrectPolygon(HostPolygonCorrection& correction) {
    const std::vector<Contour> contours = SplitContours(correction.given.coordinates, correction.given.contourEnds);
    Require(!contours.empty(), "there is no contour to correct");
    const Contour& given = contours.front();

    std::vector<std::int32_t> origins;
    double twiceTheArea = 0;
    for (std::size_t i = 0; i + 1 < given.size(); ++i) {
        twiceTheArea += Cross(given[i], given[i + 1]);
        // A point equal to its successor is skipped, so the last of a run of repeats stays.
        // Origins are slot numbers in the given polygon, hence the + 1.
        if (given[i] != given[i + 1]) {
            origins.push_back(static_cast<std::int32_t>(i) + 1);
        }
    }
    // Cleared before the test, so a shape without an area leaves the list empty.
    correction.corrected.clear();
    if (origins.size() < 3 || std::abs(twiceTheArea) < 1e-12) {
        return;
    }
    if (twiceTheArea < 0) {
        // The first vertex stays in front: 1, 2, 3, 4 becomes 1, 4, 3, 2.
        std::reverse(origins.begin() + 1, origins.end());
    }
    origins.push_back(origins.front());

    Contour corrected;
    for (const std::int32_t origin : origins) {
        corrected.push_back(given[origin - 1]);
    }
    // The filler slot gets origin 0, which lines the origins up with the joined coordinates.
    origins.insert(origins.begin(), 0);
    correction.corrected.push_back({JoinContours({corrected}), origins});
}

void TakeCounts(HostElementRecord& record, const HostElementExtras& extras) {
    const auto counts = FindCounts(record);
    const auto lengths = MeasureLists(record.type, extras);
    // A record without counts has null pointers here and is left alone.
    for (std::size_t i = 0; i < counts.size() && counts[i] != nullptr; ++i) {
        *counts[i] = lengths[i];
    }
}

bool CountsAgree(const HostElementRecord& record, const HostElementExtras& extras) {
    // FindCounts needs a record it may write to, hence the copy. A record without counts agrees
    // with any lists.
    HostElementRecord copy = record;
    const auto counts = FindCounts(copy);
    return counts[0] == nullptr || std::array{*counts[0], *counts[1], *counts[2]} == MeasureLists(record.type, extras);
}

} // namespace standin
