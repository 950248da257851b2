/*
 * Builds the host walls of one wall member, a wall for each usable solid. BuildWall loads the
 * placement into a global buffer, finds the section and drops the walls that are not to be built
 * before it goes to their story. Each piece is then created, given its height once more and
 * supplied with its properties, and the first solid's piece also takes the openings. Pieces that
 * fail are counted and do not stop the others.
 */
#include "concrete/Builders.h"
#include "concrete/Surfaces.h"
#include "concrete/WallOpening.h"
#include "concrete/WallProperties.h"
#include "concrete/WallShape.h"
#include "data/BufferScope.h"
#include "frame/context/Tally.h"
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

constexpr std::int32_t kCornerCount = 4;

/// A member's section index counts among the ordinary walls only, so a basement wall's section is found by its name.
const WallSectionRecord& GetSection(const MemberRecord& member, const WallPlacementRecord& placement) {
    // A section that has the right name but another kind than "OWW" is not used, and the member's
    // index decides as it does when no name matches.
    const WallSectionRecord* named = FindWallSection(placement.sectionName);
    return named != nullptr && named->kind == "OWW" ? *named : gWallSectionsWWW[member.sectionIndex];
}

struct WallPiece {
    WallShape shape;
    bool takesOpenings = false;
};

/// The member's last solid is no part of the wall itself.
std::vector<WallPiece> ListPieces(const MemberRecord& member) {
    std::vector<WallPiece> pieces;
    // Solids are numbered from 1. With a count of 3, solids 1 and 2 are looked at; with a count of
    // 1 there is no piece at all.
    for (std::int32_t number = 1; number < member.solidCount; ++number) {
        const MemberSolidRecord& solid = member.solids[number];
        if (solid.points.Count() == 0 || solid.solidFlag == 1) {
            continue;
        }
        if (const auto shape = ComputeWallShape(member.axis, solid)) {
            // Only solid 1 takes the openings, since each further piece would otherwise get the
            // same windows and doors again.
            pieces.push_back({*shape, number == 1});
        }
    }
    return pieces;
}

std::optional<HostElementRecord> CreateWall(const WallShape& shape, const WallRows& rows, std::string_view label) {
    ElementDraft draft(HostElementType::Wall);
    if (!draft.HasDefaults()) {
        return std::nullopt;
    }
    auto& wall = draft.record.As<HostWall>();
    // The shape's axis and height are taken over unconverted, whereas its bottom and the section's
    // thickness still have to be turned into metres.
    wall.begC = shape.axis.start;
    wall.endC = shape.axis.end;
    wall.referenceLine = HostReferenceLine::Centre;
    wall.bottomOffset = Metres(GetHeightAboveStory(shape.bottom, rows.placement.story));
    wall.height = shape.height;
    wall.thickness = Metres(rows.section.thickness);
    wall.structure = HostStructure::Basic;
    wall.outside = wall.inside = wall.edge = {.overridden = true, .material = gWallMaterialIndex};
    if (shape.slantAngle) {
        wall.shape = HostWallShape::Slanted;
        wall.outsideSlantAngle = wall.insideSlantAngle = *shape.slantAngle;
        // This uses the thickness set above, already in metres: a slanted wall of 0.2 is offset by
        // 0.1.
        wall.referenceOffset = wall.thickness / 2;
    }
    draft.extras.cutPlanes = shape.cutPlanes;
    return draft.Create("ZRK-壁", label) ? std::optional(draft.record) : std::nullopt;
}

/// A host may give a new wall the height of its story, so the wall is told its own once more.
bool RestoreHeight(HostElementRecord wall, const WallShape& shape) {
    // The record is the function's own copy, so the caller's stays as it was created.
    wall.As<HostWall>().height = shape.height;
    return !Failed(HostChangeElement(wall, {HostField::Height}, nullptr));
}

void BuildOpenings(const HostElementRecord& wall, const WallRows& rows) {
    const std::string table = rows.isX ? "XWKHAI" : "WWKHAI";
    for (const WallOpeningRecord& opening : rows.placement.openings) {
        // A result of 0 means that no member belongs to the opening, which is then passed over
        // without being counted as lost.
        if (const std::int32_t number = FindMemberByPlacement(MemberKind::WallOpening, table, opening.id)) {
            BuildWallOpening(gMembers[number], opening, rows.placement, wall);
        }
    }
}

/// False when the piece is missing; one that stands incomplete is counted here, once.
bool BuildPiece(const WallPiece& piece, const WallRows& rows, std::string_view label) {
    const auto wall = CreateWall(piece.shape, rows, label);
    if (!wall) {
        return false;
    }
    const bool hasItsHeight = RestoreHeight(*wall, piece.shape);
    WriteWallProperties(wall->guid, rows);
    AddClassificationToElement(wall->guid, "壁");
    // The wall stands, so it is noted and not reported as missing, which would count it twice. Its
    // IFC data and openings are left out.
    if (!hasItsHeight) {
        NoteIncomplete(wall->guid);
        return true;
    }
    WriteWallIfcProperties(wall->guid, rows);
    if (piece.takesOpenings && gConversionSettings.includeWallOpenings.IsOne()) {
        BuildOpenings(*wall, rows);
    }
    return true;
}

} // namespace

// False only when the member's story cannot be reached. Walls that are skipped and pieces that are
// lost still give true.
bool BuildWall(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentWallPlacement, gCurrentXWallPlacement);
    const bool isX = member.placementTable == "XWWHAI";
    // With any other table the buffer stays empty, which counts as an outline without corners.
    if (isX ? !SelectXWallPlacement(member.placementId)
            : member.placementTable == "WWWHAI" && !SelectWallPlacement(member.placementId)) {
        return true;
    }
    // This refers to the global buffer itself, so no other wall placement may be selected until
    // the pieces are built.
    const WallPlacementRecord& placement = isX ? gCurrentXWallPlacement : gCurrentWallPlacement;
    const WallRows rows = {GetSection(member, placement), placement, isX};
    if (rows.section.thickness < kTolerance) {
        return true;
    }
    // An outline of five corners, for example, builds nothing and sets the flag. Walls without
    // thickness have left before this and do not set it.
    if (placement.vertices.Count() != kCornerCount) {
        gNonRectangularWallSkipped = true;
        return true;
    }
    if (Length(member.axis.Vector().Plan()) <= kTolerance || !IsAnyInConversionRange(placement.vertices)) {
        return true;
    }
    // Comes after all the tests, so a skipped wall does not change the story, and before the first
    // piece is created.
    if (!GoToMemberStory(placement.story)) {
        return false;
    }

    for (const WallPiece& piece : ListPieces(member)) {
        if (!BuildPiece(piece, rows, member.label)) {
            CountLostElement();
        }
    }
    return true;
}

} // namespace concrete
