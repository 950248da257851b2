/*
 * Turns host defaults into created elements, while file-wide state records what happens to them. A
 * caller constructs a draft, checks its defaults, changes its fields and calls Create, which also
 * reports the GUID to the living CreationLog, if there is one. The set of incomplete elements
 * lasts for one command. The polygon functions build and measure lists whose entry 0 is a filler.
 */
#include "toolkit/Elements.h"

#include "toolkit/CommandCache.h"
#include "toolkit/Layers.h"

#include <unordered_set>

using namespace host;

namespace toolkit {
namespace {

std::vector<API_Guid>* gLoggedCreations = nullptr;

CommandCache<std::unordered_set<API_Guid>> gIncompleteElements;

} // namespace

// Members are initialised in declaration order, so record and extras must stay declared before
// hasDefaults_, which hands both to the host.
ElementDraft::ElementDraft(HostElementType type)
    : record{.type = type}, hasDefaults_(!Failed(HostGetElementDefaults(record, &extras))) {}

std::optional<API_Guid> ElementDraft::Create(std::string_view layer, std::string_view elementId) {
    if (!layer.empty()) {
        record.layer = FindOrCreateLayer(layer);
    }
    extras.elementId = GS::UniString::FromAnsi(elementId);
    if (record.layer == 0 || Failed(HostCreateElement(record, extras))) {
        return std::nullopt;
    }
    if (gLoggedCreations != nullptr) {
        gLoggedCreations->push_back(record.guid);
    }
    return record.guid;
}

CreationLog::CreationLog() {
    gLoggedCreations = &created_;
}

CreationLog::~CreationLog() {
    gLoggedCreations = nullptr;
}

void NoteIncomplete(const API_Guid& element) {
    gIncompleteElements.Get().insert(element);
}

void ForgetIncomplete(GuidSpan elements) {
    for (const API_Guid& element : elements) {
        gIncompleteElements.Get().erase(element);
    }
}

std::int64_t CountIncompleteElements() {
    return static_cast<std::int64_t>(gIncompleteElements.Get().size());
}

HostPolygon MakePolygon(std::span<const Geometry::Point2> points) {
    if (points.empty()) {
        return {};
    }
    const auto count = static_cast<std::int32_t>(points.size());
    // Three points give the filler and then points 0, 1, 2, 0, with contourEnds {0, 4} and
    // vertexIds {3, 1, 2, 3, 1}. The first point is repeated to close the contour.
    HostPolygon polygon{.coordinates = {{}}, .contourEnds = {0, count + 1}, .vertexIds = {count}};
    for (std::int32_t i = 0; i <= count; ++i) {
        polygon.coordinates.push_back(points[i % count]);
        polygon.vertexIds.push_back(i % count + 1);
    }
    return polygon;
}

HostPolygonCounts CountPolygon(const HostPolygon& polygon) {
    const auto withoutEntryZero = [](const auto& list) {
        // An empty polygon lacks even entry 0, and without the floor its count would be -1.
        return std::max(static_cast<std::int32_t>(list.size()) - 1, 0);
    };
    return {withoutEntryZero(polygon.coordinates), withoutEntryZero(polygon.contourEnds),
            static_cast<std::int32_t>(polygon.arcs.size())};
}

} // namespace toolkit
