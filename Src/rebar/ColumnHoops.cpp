/*
 * Places the hoops of a column as combined objects: one for the whole shaft, and one for each
 * usable group in the panel zone. The shaft takes its values from a single representative group
 * and describes its section by dimensions, tilt and rotation, while a rectangular panel group is
 * described by its corners at the bottom and the top. Round columns use one part for both and tell
 * it which by `PanelFlag`. Groups that need no object are passed over before the column is
 * checked, so a missing column counts as a failure only where hoops were due.
 */
#include "rebar/ColumnHoops.h"

#include "rebar/BarAngles.h"
#include "rebar/BarSizes.h"
#include "rebar/TieGroups.h"
#include "toolkit/Numbers.h"

using namespace context;
using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

constexpr std::string_view kRectangularPart = "ZRK標準 柱フープ_4.gsm";
constexpr std::string_view kRoundPart = "ZRK標準 柱丸フープ_2.gsm";
constexpr std::string_view kPanelPart = "ZRK標準 柱パネルフープ_2.gsm";

/// A group of the shaft must be longer than this, in millimetres.
constexpr double kStubLength = 50;

struct Heights {
    double bottom = 0;
    double top = 0;

    double Span() const { return top - bottom; }
};

bool IsRound(const DetailRecord& detail) {
    return detail.sectionShape == kRoundSection;
}

// A round group carries its levels in points 0 and 2; any other shape takes them from the ends of
// its centre line.
Heights GetHeights(const DetailRecord& detail, const DetailHoopStpRecord& group) {
    if (IsRound(detail)) {
        return {group.points[0].z, group.points[2].z};
    }
    const Segment3D centreLine = GetCentreLine(group);
    return {centreLine.start.z, centreLine.end.z};
}

/// Along the column.
double GetShaftLength(const DetailRecord& detail, const DetailHoopStpRecord& group) {
    // For a leaning column the two cases differ: a round group counts its height alone, a
    // rectangular one its length along the slope. A centre line that rises 2400 and leans 700 is
    // 2500 long.
    return IsRound(detail) ? GetHeights(detail, group).Span() : Length(GetCentreLine(group).Vector());
}

/// The last group that is no stub gives the values of the whole shaft; null when there is none.
const DetailHoopStpRecord* FindShaftGroup(const DetailRecord& detail) {
    const DetailHoopStpRecord* found = nullptr;
    for (const DetailHoopStpRecord& group : detail.hoopStps) {
        // The loop runs on after a match, so that the last one wins: groups of 40, 1200, 1800 and
        // 30 give the one of 1800. Exactly 50 is still a stub.
        if (GetShaftLength(detail, group) > kStubLength) {
            found = &group;
        }
    }
    return found;
}

std::string GetDesignation(const DetailHoopStpRecord& group) {
    return group.barSeries + group.barSpec;
}

/// The first group of the shaft states the grade for the whole column.
std::string GetColumnMaterial(const DetailRecord& detail, const DetailHoopStpRecord& group) {
    // Panel groups without a grade also come here, and the shaft may have no group at all; record
    // 1 is therefore read only after the count, and the grade is otherwise passed on empty.
    return ChooseTieMaterial(GetDesignation(group),
                             detail.hoopStps.Count() > 0 ? detail.hoopStps[1].barMaterial : std::string());
}

NamedValues ListRunParameters(const DetailHoopStpRecord& group, double length, std::string_view material,
                              const MemberBars& bars) {
    return {
        {"MAT", gRebarMaterialIndex}, {"Length", Metres(length)},    {"RKei", GetDesignation(group)},
        {"MATKind", material},        {"Pich", Metres(group.pitch)}, {"rn", bars.Rn()},
    };
}

NamedValues ListRoundParameters(const DetailRecord& detail, bool inPanel) {
    // One dimension and the left cover stand for the whole round section.
    return {{"DD", Metres(detail.sectionDims[1])}, {"Kaburi", Metres(detail.coverLeft)}, {"PanelFlag", inPanel}};
}

NamedValues ListRectangleParameters(const DetailRecord& detail, const DetailHoopStpRecord& group, double rotation) {
    const Tilt tilt = ComputeBarTiltAngles(detail.axis);
    NamedValues rows = {
        {"sAngleX", tilt.aboutX},
        {"sAngleY", tilt.aboutY},
        {"_r", Metres(GetTieBendRadius(group))},
        {"BB", Metres(detail.sectionDims[0])},
        {"DD", Metres(detail.sectionDims[1])},
    };
    Append(rows, ListCoverParameters(detail));
    rows.emplace_back("RotAngle", rotation);
    return rows;
}

/// Where the group's four upright edges pass that height, seen from the origin.
NamedValues ListCornerParameters(const DetailHoopStpRecord& group, double height, Point2D origin) {
    // The plane is given by its normal and offset: for a height of 3000 it reads z - 3000 = 0.
    const Plane level = {{0, 0, 1}, -height};
    NamedValues rows;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // Corners 0 to 3 pair with 4 to 7, so each upright edge joins a corner to the one four
        // places on.
        const Point3D point = IntersectSegmentPlane({group.points[corner], group.points[corner + 4]}, level).point;
        const std::string number = std::to_string(corner + 1);
        // Metres relative to the object's origin: a corner at x = 10400 with the origin at 10000
        // gives 0.4.
        rows.emplace_back("x" + number, Metres(point.x - origin.x));
        rows.emplace_back("y" + number, Metres(point.y - origin.y));
    }
    return rows;
}

void PlacePanelGroup(const DetailRecord& detail, const DetailHoopStpRecord& group, MemberBars& bars) {
    const Heights heights = GetHeights(detail, group);
    const Point2D origin = detail.axis.start.Plan();
    // A group's own grade comes first; the shaft's is only the fallback.
    const std::string material = group.barMaterial.empty() ? GetColumnMaterial(detail, group) : group.barMaterial;
    NamedValues parameters = ListRunParameters(group, heights.Span(), material, bars);
    if (IsRound(detail)) {
        Append(parameters, ListRoundParameters(detail, /*inPanel=*/true));
    } else {
        // The corners are listed at both levels, so a panel that leans or changes its size on the
        // way up is carried by the coordinates, without tilt or rotation parameters.
        parameters.emplace_back("_r", Metres(GetTieBendRadius(group)));
        Append(parameters, "Btm", ListCornerParameters(group, heights.bottom, origin));
        Append(parameters, "Top", ListCornerParameters(group, heights.top, origin));
    }
    // No angle is set, because the corner offsets are taken along the plan axes and already
    // contain the column's turn.
    const BarObject object = {
        .part = IsRound(detail) ? kRoundPart : kPanelPart,
        .layer = BarLayer::Hoops,
        .position = {origin.x, origin.y, heights.bottom},
        .combined = true,
    };
    bars.Place(object, parameters);
}

} // namespace

void PlaceColumnHoops(const DetailRecord& detail, const ColumnMember* column, MemberBars& bars) {
    const DetailHoopStpRecord* group = FindShaftGroup(detail);
    // This comes before the check of the column, so a shaft without hoops is no failure.
    if (group == nullptr) {
        return;
    }
    if (column == nullptr) {
        CountFailure();
        return;
    }
    NamedValues parameters =
        ListRunParameters(*group, GetShaftLength(detail, *group), GetColumnMaterial(detail, *group), bars);
    Append(parameters, IsRound(detail) ? ListRoundParameters(detail, /*inPanel=*/false)
                                       : ListRectangleParameters(detail, *group, column->rotation));
    // The object stands at the start of the column's axis, not at the bottom of the chosen group,
    // because that group stands for the whole shaft.
    const BarObject object = {
        .part = IsRound(detail) ? kRoundPart : kRectangularPart,
        .layer = BarLayer::Hoops,
        .position = detail.axis.start,
        .combined = true,
    };
    TryBar([&] { bars.Place(object, parameters); });
}

void PlaceColumnPanelHoops(const DetailRecord& detail, const ColumnMember* column, MemberBars& bars) {
    for (const DetailHoopStpRecord& group : detail.panelHoopStps) {
        // A group that is unused or has no positive pitch is passed over without being counted.
        // Each of the others counts one failure of its own when the column is missing.
        if (group.endCondition == 0 || group.pitch <= 0) {
            continue;
        }
        if (column == nullptr) {
            CountFailure();
        } else {
            TryBar([&] { PlacePanelGroup(detail, group, bars); });
        }
    }
}

} // namespace rebar
