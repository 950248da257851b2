/*
 * Builds a slab member as one host element for each piece of its shape, slabs when the shape is
 * level and roofs when it is not. BuildSlab settles what the pieces share in a Plate, CreateSlab
 * or CreateRoof sets what its own element type needs, and CreatePlate completes and creates the
 * element.
 */
#include "concrete/Builders.h"
#include "concrete/SlabProperties.h"
#include "concrete/SlabShape.h"
#include "concrete/Surfaces.h"
#include "data/BufferScope.h"
#include "frame/project/MemberSteps.h"
#include "frame/project/Stories.h"
#include "toolkit/Classification.h"
#include "toolkit/Elements.h"
#include "toolkit/Numbers.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace concrete {
namespace {

/// What all the pieces of a member have alike.
struct Plate {
    // A view of the member's label, not a copy.
    std::string_view label;
    std::int32_t story = 0;
    double thickness = 0;
};

/// `fields` holds what only a slab or only a roof has; this adds the rest.
template <typename Fields>
std::optional<API_Guid> CreatePlate(ElementDraft& draft, Fields& fields, const Plate& plate, const SlabPiece& piece) {
    std::vector<Point2D> corners;
    std::ranges::transform(piece.outline, std::back_inserter(corners),
                           [](Point3D corner) { return Metres(corner.Plan()); });
    // The polygon has to be in the draft before the next line counts it.
    draft.extras.polygon = MakePolygon(corners);
    fields.polygon = CountPolygon(draft.extras.polygon);
    fields.thickness = Metres(plate.thickness);
    fields.top = fields.side = fields.bottom = {.overridden = true, .material = gSlabMaterialIndex};
    return draft.Create("ZRK-スラブ", plate.label);
}

std::optional<API_Guid> CreateSlab(const Plate& plate, const SlabPiece& piece) {
    ElementDraft draft(HostElementType::Slab);
    if (!draft.HasDefaults() || piece.outline.size() < 3) {
        return std::nullopt;
    }
    auto& slab = draft.record.As<HostSlab>();
    slab.structure = HostStructure::Basic;
    // With the top as reference plane, the level below is that of the upper face.
    slab.referencePlane = HostReferencePlane::Top;
    slab.level = Metres(GetHeightAboveStory(piece.onTop.z, plate.story));
    return CreatePlate(draft, slab, plate, piece);
}

std::optional<API_Guid> CreateRoof(const Plate& plate, const SlabPiece& piece) {
    const auto plane = ComputeRoofPlane(piece);
    ElementDraft draft(HostElementType::Roof);
    if (!draft.HasDefaults() || !plane) {
        return std::nullopt;
    }
    auto& roof = draft.record.As<HostRoof>();
    roof.pivotBegin = Metres(plane->pivot.start);
    roof.pivotEnd = Metres(plane->pivot.end);
    roof.angle = plane->slope;
    roof.risesToLeft = plane->risesToLeft;
    // The level is that of the underside at the pivot. Thickness is measured square to the slope,
    // so straight down it is longer: 200 at 60 degrees takes up 400. The slope is in radians, as
    // `std::cos` expects.
    roof.level = Metres(GetHeightAboveStory(plane->topAtPivot - plate.thickness / std::cos(plane->slope), plate.story));
    return CreatePlate(draft, roof, plate, piece);
}

} // namespace

bool BuildSlab(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentSlabPlacement);
    const SlabPlacementRecord& placement = gCurrentSlabPlacement;
    if (!SelectSlabPlacement(member.placementId) || !IsAnyInConversionRange(placement.vertices)) {
        return true;
    }
    const SlabSectionRecord& section = gSlabSections[member.sectionIndex];
    // Story 0 counts as story 1. The second thickness may be negative and counts by its size: 150
    // and -200 give 200.
    const Plate plate = {
        .label = member.label,
        .story = placement.story == 0 ? 1 : placement.story,
        .thickness = std::max(section.thickness, std::abs(section.secondThickness)),
    };
    if (plate.thickness < kTolerance) {
        return true;
    }
    if (!GoToMemberStory(plate.story)) {
        return false;
    }

    const SlabShape shape = ComputeSlabShape(member, placement.vertices);
    for (const SlabPiece& piece : shape.pieces) {
        const auto element = shape.level ? CreateSlab(plate, piece) : CreateRoof(plate, piece);
        // A piece that fails is counted and the others still go on, so the function returns true
        // even then.
        if (!element) {
            CountLostElement();
            continue;
        }
        // This compares addresses, which works only while the loop takes each piece by reference.
        if (&piece == &shape.pieces.back()) { // the comparison program knows a member by its last piece
            WriteSlabValues(*element, member.sectionTable, section, placement);
        }
        AddClassificationToElement(*element, "スラブ");
    }
    return true;
}

} // namespace concrete
