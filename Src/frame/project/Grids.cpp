/*
 * Draws the grid as marker objects and ties dimensions to them. CreateGrids describes the two
 * directions and runs CreateLinesOf once for each, with the other as the crossing one, whose first
 * and last coordinates decide how far the lines reach. Markers are placed before the dimensions
 * that refer to them by guid. Lines are numbered from 1, and so are the tables that hold their
 * coordinates, names and markers.
 */
#include "frame/project/Grids.h"

#include "data/Frame.h"
#include "frame/context/Progress.h"
#include "frame/context/Tally.h"
#include "toolkit/Elements.h"
#include "toolkit/Numbers.h"
#include "toolkit/Objects.h"

using namespace context;
using namespace data;
using namespace host;
using namespace toolkit;

namespace project {
namespace {

// How far a line reaches beyond the first and the last of the lines that cross it.
constexpr double kLeadIn = 3000;
constexpr double kRunOut = 2000;

/// The X lines, which are spaced along X and run along Y, or the Y lines.
struct GridDirection {
    HostDimensionKind kind;
    std::int32_t lineCount;
    const Table<double>& coordinates;
    const NameList& names;
    // Where the two rows of dimensions stand, measured from the lines' start.
    double spanDimensionOffset;
    // Smaller than the span offset, so the overall row lies outside: with a lead-in of 3000,
    // offsets of 1000 and 500 put the rows 2000 and 2500 before the first crossing line.
    double totalDimensionOffset;

    // Swaps the coordinates for Y lines, so that the code that draws lines and dimensions needs no
    // case for the direction.
    Point2D PointOn(std::int32_t line, double along) const {
        return kind == HostDimensionKind::AlongX ? Point2D{coordinates[line], along}
                                                 : Point2D{along, coordinates[line]};
    }
};

std::optional<API_Guid> CreateGridLine(const Segment2D& line, const std::string& name) {
    const auto [length, angle] = ComputeDistanceAndAngle(line.start, line.end);
    const ObjectPlacement placement = {
        .part = "標準通り芯マーカー.gsm",
        .layer = "通り芯",
        .position = {line.start.x, line.start.y, 0 - gLevelOffset},
        .angle = angle,
        .tag = ObjectTag::GREL,
    };
    const NamedValues parameters = {
        {"AC_Length", Metres(length)},
        {"AC_StaggerDist", 0},
        {"AC_MarkerText_1", name},
    };
    const PlacedObject marker = PlaceObject(placement, parameters);
    return marker ? std::optional(marker.guid) : std::nullopt;
}

bool CreateGridDimension(HostDimensionKind kind, const Segment2D& extent, const API_Guid& first,
                         const API_Guid& second) {
    ElementDraft draft(HostElementType::Dimension);
    if (!draft.HasDefaults()) {
        return false;
    }
    auto& dimension = draft.record.As<HostDimension>();
    dimension.kind = kind;
    dimension.refC = Metres(extent.start);
    draft.extras.dimensionPoints = {
        {Metres(extent.start), HostElementType::Object, first},
        {Metres(extent.end), HostElementType::Object, second},
    };
    return draft.Create(/*layer=*/{}, /*elementId=*/{}).has_value();
}

void CreateLinesOf(const GridDirection& direction, const GridDirection& crossing,
                   const std::function<void()>& reportOne) {
    // Crossing lines at 0, 6000 and 12000 give lines that run from -3000 to 14000.
    const double start = crossing.coordinates[1] - kLeadIn;
    const double end = crossing.coordinates[crossing.lineCount] + kRunOut;

    Table<std::optional<API_Guid>> markers;
    const auto measure = [&](std::int32_t first, std::int32_t second, double offset) {
        const Segment2D extent = {direction.PointOn(first, start + offset), direction.PointOn(second, start + offset)};
        // A missing marker was counted when its line failed, so its dimensions are left out
        // without a further count.
        if (markers[first] && markers[second] &&
            !CreateGridDimension(direction.kind, extent, *markers[first], *markers[second])) {
            CountFailure();
        }
    };

    for (std::int32_t line = 1; line <= direction.lineCount; ++line) {
        reportOne();
        const Segment2D extent = {direction.PointOn(line, start), direction.PointOn(line, end)};
        // An empty entry is appended for a failed line too, which keeps marker numbers equal to
        // line numbers.
        if (!markers.Append(CreateGridLine(extent, direction.names[line]))) {
            CountFailure();
        }
        if (line > 1) {
            measure(line - 1, line, direction.spanDimensionOffset);
        }
    }
    measure(1, direction.lineCount, direction.totalDimensionOffset);
}

} // namespace

void CreateGrids() {
    // Three spans have four lines, hence the one added.
    const GridDirection x = {HostDimensionKind::AlongX, gSpanCountX + 1, gGridX, gGridNamesX, 1000, 500};
    const GridDirection y = {HostDimensionKind::AlongY, gSpanCountY + 1, gGridY, gGridNamesY, 1500, 1000};
    std::int32_t done = 0;
    // Both directions share one counter and one total, so the progress runs on from X to Y.
    const auto reportOne = [&] { UpdateProgress(ProgressStep::CreateGrids, ++done, x.lineCount + y.lineCount); };
    CreateLinesOf(x, y, reportOne);
    CreateLinesOf(y, x, reportOne);
}

} // namespace project
