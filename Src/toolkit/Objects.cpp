#include "toolkit/Objects.h"

#include "toolkit/Elements.h"
#include "toolkit/Numbers.h"
#include "toolkit/Parameters.h"

using namespace host;

namespace toolkit {

PlacedObject PlaceObject(const ObjectPlacement& placement, const NamedValues& parameters) {
    const auto part = FindLibraryPart(placement.part);
    if (!part) {
        return {PlacedObject::Outcome::NotPrepared};
    }
    ElementDraft draft(HostElementType::Object);
    if (!draft.HasDefaults() || !EditParameters({.libraryPart = part->index}, parameters, draft.extras.parameters)) {
        return {PlacedObject::Outcome::NotPrepared};
    }

    draft.record.floorInd = placement.floorInd.value_or(draft.record.floorInd);
    auto& object = draft.record.As<HostObject>();
    object.tag = placement.tag;
    object.libraryPart = part->index;
    object.sizeA = part->sizes.a;
    object.sizeB = part->sizes.b;
    object.pos = Metres(placement.position.Plan());
    object.level = Metres(placement.position.z);
    object.angle = Radians(placement.angle);
    if (placement.material) {
        object.surface = {.overridden = true, .material = *placement.material};
    }

    const auto guid = draft.Create(placement.layer, placement.elementId);
    return guid ? PlacedObject{PlacedObject::Outcome::Created, *guid} : PlacedObject{PlacedObject::Outcome::Refused};
}

} // namespace toolkit
