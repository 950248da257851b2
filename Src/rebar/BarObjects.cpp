/*
 * Turns bars into library-part objects of the host and remembers their guids by member.
 * MemberBars::Place converts the height, then PlaceBarObject checks the numbers and creates the
 * object. A bar that yields no guid is counted and skipped, so the member's other bars can still
 * be placed.
 */
#include "rebar/BarObjects.h"

#include "frame/project/Stories.h"

#include <algorithm>
#include <cmath>

using namespace host;
using namespace toolkit;

namespace rebar {
namespace {

/// In the order of `BarLayer`.
constexpr std::string_view kLayerNames[] = {
    "ZRK-帯筋", "ZRK-柱主筋", "ZRK-梁主筋", "ZRK-肋筋", "ZRK-基礎鉄筋", "ZRK-杭鉄筋",
};
// PileBars has to stay the last enumerator: its index 5 plus 1 must match the six names, or a
// layer could index past the array.
static_assert(std::size(kLayerNames) == static_cast<std::size_t>(BarLayer::PileBars) + 1);

/// The data's numbers are finite, but a distance between two huge ones is not.
bool IsFinite(const BarObject& bar, const NamedValues& parameters) {
    // One coordinate that is infinite or NaN spoils the length, so a single test covers all three.
    // Rows of text hold no number to test.
    return std::isfinite(Length(bar.position)) && std::isfinite(bar.angle) &&
           std::ranges::all_of(
               parameters, [](const NamedValue& row) { return row.Text() != nullptr || std::isfinite(row.Number()); });
}

} // namespace

std::optional<API_Guid> PlaceBarObject(const BarObject& bar, std::int16_t floorInd, const NamedValues& parameters) {
    if (!IsFinite(bar, parameters)) {
        return std::nullopt;
    }
    const ObjectPlacement placement = {
        .part = bar.part,
        .layer = kLayerNames[static_cast<std::size_t>(bar.layer)],
        .floorInd = floorInd,
        .position = bar.position,
        .angle = bar.angle,
        .material = gRebarMaterialIndex,
    };
    const PlacedObject placed = PlaceObject(placement, parameters);
    return placed ? std::optional(placed.guid) : std::nullopt;
}

void MemberBars::Place(BarObject bar, const NamedValues& parameters) {
    bar.position.z = project::GetHeightAboveStory(bar.position.z, story_);
    const auto guid = PlaceBarObject(bar, project::GetFloorIndex(story_), parameters);
    if (!guid) {
        context::CountFailure();
        return;
    }
    // A combined bar enters both lists, so All() stays complete.
    all_.push_back(*guid);
    if (bar.combined) {
        combined_.push_back(*guid);
    }
}

} // namespace rebar
