/*
 * Places one library-part object, going from checked input through a draft to the created element.
 * Everything that can fail on the way is settled before Create, so an early return leaves no
 * element behind. The outcome tells the caller at which stage it stopped.
 */
#include "toolkit/Objects.h"

#include "toolkit/Elements.h"
#include "toolkit/Numbers.h"
#include "toolkit/Parameters.h"

#include <algorithm>
#include <cmath>

using namespace host;

namespace toolkit {

namespace {

bool IsFinite(Point3D point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

} // namespace

PlacedObject PlaceObject(const ObjectPlacement& placement, const NamedValues& parameters) {
    const bool finite = IsFinite(placement.position) && std::isfinite(placement.angle) &&
                        std::ranges::none_of(parameters, [](const NamedValue& row) {
                            // Text rows are exempt, and must be tested first because Number throws
                            // for them.
                            return row.Text() == nullptr && !std::isfinite(row.Number());
                        });
    if (!finite) {
        return {PlacedObject::Outcome::Unfit};
    }
    const auto part = FindLibraryPart(placement.part);
    if (!part) {
        return {PlacedObject::Outcome::NotPrepared};
    }
    ElementDraft draft(HostElementType::Object);
    if (!draft.HasDefaults()) {
        return {PlacedObject::Outcome::NotPrepared};
    }
    const EditedParameters edited = EditParameters({.libraryPart = part->index}, parameters, draft.extras.parameters);
    if (!edited) {
        return {PlacedObject::Outcome::NotPrepared};
    }

    // Without a given story the draft keeps the one from its defaults.
    draft.record.floorInd = placement.floorInd.value_or(draft.record.floorInd);
    auto& object = draft.record.As<HostObject>();
    object.tag = placement.tag;
    object.libraryPart = part->index;
    object.sizeA = part->sizes.a;
    object.sizeB = part->sizes.b;
    // A position of (1500, 2000, 300) and an angle of 90 become pos (1.5, 2), level 0.3 and about
    // 1.5708 radians.
    object.pos = Metres(placement.position.Plan());
    object.level = Metres(placement.position.z);
    object.angle = Radians(placement.angle);
    if (placement.material) {
        object.surface = {.overridden = true, .material = *placement.material};
    }

    const auto guid = draft.Create(placement.layer, placement.elementId);
    if (!guid) {
        return {PlacedObject::Outcome::Refused};
    }
    // Parameters can be usable without being whole. The note needs the GUID, so it has to wait
    // until the element exists.
    if (!edited.whole) {
        NoteIncomplete(*guid);
    }
    return {PlacedObject::Outcome::Created, *guid};
}

} // namespace toolkit
