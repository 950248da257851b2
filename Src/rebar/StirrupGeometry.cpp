#include "rebar/StirrupGeometry.h"

#include "toolkit/Numbers.h"

#include <algorithm>

using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

/// The first and the last of a segment's positions, numbered from 0, that carry a stirrup. They are only ever
/// multiplied, and the data sets them no limit, so they are no integers.
struct StirrupWindow {
    double first = 0;
    double last = 0;
};

bool IsUniform(const DetailRecord& detail, const BeamSectionRecord& section) {
    const auto alike = [&](double ConcreteZone::*size) {
        const auto& zones = section.concrete;
        return zones.start.*size == zones.center.*size && zones.center.*size == zones.end.*size;
    };
    return alike(&ConcreteZone::depth) && (detail.bzType != BzType::Girder || alike(&ConcreteZone::width));
}

/// Stirrups are ranked by the first digit of their size alone; those with a single leg come last.
int GetRank(const Stirrups& stirrups) {
    const char digit = stirrups.diameter.size() >= 2 ? stirrups.diameter[1] : '0';
    return stirrups.count >= 2 && digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

/// Whether the detail has a segment of one of the three zones on that side of the zone: toward the beam's start when
/// `before`.
bool HasNeighbour(const DetailRecord& detail, StirrupZone zone, bool before) {
    return std::ranges::any_of(detail.hoopStps, [&](const DetailHoopStpRecord& other) {
        const auto otherZone = static_cast<StirrupZone>(other.endCondition % 10);
        return before ? otherZone >= StirrupZone::Start && otherZone < zone
                      : otherZone > zone && otherZone <= StirrupZone::End;
    });
}

/// Where two segments of a uniform beam meet, the one of the lower rank gives up the stirrup that they share. A
/// segment keeps the stirrup at a face that it shares with none, or the row would start or end inside the beam.
StirrupWindow GetWindow(const DetailRecord& detail, const DetailHoopStpRecord& segment,
                        const BeamSectionRecord& section, double lastPosition) {
    if (detail.hoopStps.Count() < 2 || !IsUniform(detail, section)) {
        return {0, lastPosition};
    }
    const auto zone = static_cast<StirrupZone>(segment.endCondition); // a tapered segment keeps all its stirrups
    const bool centreYields = GetRank(section.concrete.start.stirrups) >= GetRank(section.concrete.center.stirrups);
    const bool losesFirst =
        zone == (centreYields ? StirrupZone::Centre : StirrupZone::End) && HasNeighbour(detail, zone, true);
    const bool losesLast =
        zone == (centreYields ? StirrupZone::Centre : StirrupZone::Start) && HasNeighbour(detail, zone, false);
    return {losesFirst ? 1.0 : 0.0, losesLast ? lastPosition - 1 : lastPosition};
}

/// Where the line crosses the plane that passes through the point square to the beam's axis.
Point3D CutSquare(const Segment3D& line, Point3D through, const Segment3D& axis) {
    return IntersectSegmentPlane(line, {axis.Vector(), -Dot(axis.Vector(), through)}).point;
}

/// The middle of the stirrup's top edge or, for one that is measured along a side, of that side.
Point3D GetStirrupMiddle(const DetailHoopStpRecord& segment, Point3D onAxis, const Segment3D& axis) {
    const std::size_t corner = segment.legKind == 1 ? 1 : 0;
    const auto& p = segment.points;
    return Mean(CutSquare({p[corner], p[corner + 4]}, onAxis, axis),
                CutSquare({p[corner + 1], p[corner + 5]}, onAxis, axis));
}

/// The distances from the segment's start at which its first and its last stirrup stand; empty when it has none.
std::vector<double> GetOuterOffsets(const DetailRecord& detail, const DetailHoopStpRecord& segment,
                                    const BeamSectionRecord& section, double length) {
    if (segment.pitch > length) {
        return {};
    }
    const double pitches = length / segment.pitch;
    const StirrupWindow window = GetWindow(detail, segment, section, std::ceil(pitches));
    if (window.first > window.last) {
        return {};
    }
    const double spacing = length / std::ceil(pitches + 0.5);
    return {window.first * spacing, window.last * spacing};
}

} // namespace

Segment3D GetTopLine(const DetailHoopStpRecord& segment) {
    return {Mean(segment.points[0], segment.points[1]), Mean(segment.points[4], segment.points[5])};
}

std::optional<Segment3D> FindOuterStirrups(const DetailRecord& detail, const BeamSectionRecord& section) {
    const Segment3D& axis = detail.axis;
    // A segment's stirrups stand in a straight row, so only its first and its last can be outermost.
    std::vector<Point3D> candidates;
    bool hasStirrups = false;
    for (const DetailHoopStpRecord& segment : detail.hoopStps) {
        const Segment3D top = GetTopLine(segment);
        const Segment3D stretch = {CutSquare(axis, top.start, axis), CutSquare(axis, top.end, axis)};
        // Rounded, or the noise in a skew beam's length would decide whether it holds a whole number of pitches.
        const double length = RoundToDigits(Length(stretch.Vector()), 6);
        // A segment without a pitch stays bare but keeps its place, or the other zones would slide into it.
        const std::vector<double> offsets =
            segment.pitch > 0 ? GetOuterOffsets(detail, segment, section, length) : std::vector{0.0, length};
        hasStirrups = hasStirrups || (segment.pitch > 0 && !offsets.empty());
        for (const double offset : offsets) {
            candidates.push_back(GetStirrupMiddle(segment, OffsetPoint3D(stretch.start, stretch, offset), axis));
        }
    }
    if (!hasStirrups) {
        return std::nullopt;
    }
    const auto farthestFrom = [&](Point3D end) {
        return std::ranges::max(candidates, {}, [&](Point3D at) { return ComputeDistance2D(at.Plan(), end.Plan()); });
    };
    return Segment3D{farthestFrom(axis.end), farthestFrom(axis.start)};
}

} // namespace rebar
