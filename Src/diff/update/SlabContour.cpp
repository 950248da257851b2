#include "diff/update/SlabContour.h"

#include "toolkit/Elements.h"
#include "toolkit/Geometry.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <numbers>

using namespace host;
using namespace toolkit;

namespace diff {
namespace {

/// A "-" after the end of a number or after a closing bracket parts two points; any other is a sign.
std::vector<std::string> SplitIntoPoints(std::string_view value) {
    std::vector<std::string> texts(1);
    char previous = 0;
    for (const char character : value) {
        if (character == '-' && ((previous >= '0' && previous <= '9') || previous == '.' || previous == ')')) {
            texts.emplace_back();
        } else if (character != '(' && character != ')') {
            texts.back() += character;
        }
        previous = character != ' ' ? character : previous;
    }
    return texts;
}

/// In metres. The height must be there, but is not used.
std::optional<Point2D> ParsePoint(std::string_view text) {
    const std::vector<std::string_view> tokens = Split(text, '*');
    if (tokens.size() < 3 || !ParseNumber(tokens[2])) {
        return std::nullopt;
    }
    const auto x = ParseNumber(tokens[0]);
    const auto y = ParseNumber(tokens[1]);
    return x && y ? std::optional(Metres(Point2D{*x, *y})) : std::nullopt;
}

/// The host's first correction of the contour, or else the contour as it was given.
HostCorrectedPolygon TakeSlabPolygon(HostPolygonCorrection& correction) {
    if (!correction.corrected.empty()) {
        return std::move(correction.corrected.front());
    }
    std::vector<std::int32_t> origins = correction.given.vertexIds;
    origins.front() = 0;
    return {std::move(correction.given), std::move(origins)};
}

/// One entry per coordinate: the earlier entry of the coordinate that it comes from, or else `added`.
template <typename Entry>
std::vector<Entry> CarryOver(const std::vector<Entry>& earlier, const HostCorrectedPolygon& contour,
                             const Entry& added) {
    std::vector<Entry> entries(contour.polygon.coordinates.size(), added);
    for (std::size_t i = 1; i < std::min(entries.size(), contour.vertexOrigins.size()); ++i) {
        if (const std::int32_t origin = contour.vertexOrigins[i]; origin > 0 && origin < std::ssize(earlier)) {
            entries[i] = earlier[origin];
        }
    }
    return entries;
}

} // namespace

void ChangeContour(ElementChange& change, const PlacementChange& line) {
    if (line.category != ChangeCategory::Position || line.name != "Coordinates" || line.IsNull()) {
        return;
    }
    std::vector<Point2D> points;
    for (const std::string& text : SplitIntoPoints(line.value)) {
        if (const auto point = ParsePoint(text)) {
            points.push_back(*point);
        } else if (!text.empty()) {
            change.Fail(); // the slab lacks a corner
        }
    }
    HostElementExtras* extras =
        points.size() >= 3 ? change.Reshape({HostField::PolygonCounts, HostField::Structure}) : nullptr;
    if (extras == nullptr) {
        change.Fail();
        return;
    }

    auto& slab = change.As<HostSlab>();
    HostPolygonCorrection correction{MakePolygon(points)};
    if (Failed(HostUtilityCall(HostSelector::REPO, &correction))) {
        correction.corrected.clear(); // the slab takes the contour as given, which is no failure
    }
    HostCorrectedPolygon contour = TakeSlabPolygon(correction);
    extras->edgeTrims = CarryOver(extras->edgeTrims, contour, {HostEdgeTrimKind::Vertical, std::numbers::pi / 4});
    extras->edgeSurfaces = CarryOver(extras->edgeSurfaces, contour, slab.side);
    extras->polygon = std::move(contour.polygon);
    slab.polygon = CountPolygon(extras->polygon);
    slab.structure = HostStructure::Basic;
}

} // namespace diff
