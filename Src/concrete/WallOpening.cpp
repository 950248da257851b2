/*
 * Turns the solids of an opening member into windows or doors of a wall that already stands. All
 * the solids are measured first, in metres and relative to that wall. The opening's code then
 * selects the library part, and an element is created for each hole. A member that cannot be
 * measured counts as one lost element, and after that each hole counts for itself.
 */
#include "concrete/WallOpening.h"

#include "frame/project/MemberSteps.h"
#include "frame/project/Stories.h"
#include "toolkit/Classification.h"
#include "toolkit/Elements.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Parameters.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace toolkit;

namespace concrete {
namespace {

struct OpeningType {
    std::string_view part;
    HostElementType element{};
    NamedValues parameters;
    bool drawnReversed = false; ///< its library part faces the other way than the rest
};

// Any code other than "4", "5" and "6", an empty one included, gives the plain window opening.
OpeningType GetOpeningType(std::string_view code) {
    using enum HostElementType;
    const NamedValues keepSizes = MakeDispensable({{"gs_retain_nominal_sizes", 1.0}});
    if (code == "4") {
        return {"はめ殺し.gsm", Window, keepSizes};
    }
    if (code == "5") {
        return {"片開き戸.gsm", Door, keepSizes};
    }
    if (code == "6") {
        return {"一般_重量.gsm", Door, keepSizes, true};
    }
    return {"単純窓開口.gsm", Window, MakeDispensable({{"gs_stack_left", 0.0}, {"gs_stack_right", 0.0}})};
}

// Flips only when exactly one side has type 1. With left 1 and right 0 the ordinary parts are
// flipped and the reversed one is not; with left 0 and right 1 it is the other way round.
bool IsFlipped(const OpeningType& type, const WallPlacementRecord& placement) {
    const bool left = placement.sideTypeLeft == 1;
    const bool right = placement.sideTypeRight == 1;
    return left != right && (type.drawnReversed ? right : left);
}

/// Metres, as in `HostOpening`.
struct Hole {
    double position = 0;
    double sill = 0;
    double width = 0;
    double height = 0;
};

// Points are numbered from 1: the pairs 1, 5 and 2, 6 are the hole's two sides, 1, 2, 5, 6 its
// lower corners and 3, 4, 7, 8 its upper ones. Taking the mean of each pair gives one point per
// side.
Hole MeasureHole(const Table<Point3D>& p, std::int32_t story, const HostWall& wall) {
    const Point2D nearSide = Metres(Mean(p[1], p[5]).Plan());
    const double width = ComputeDistance2D(nearSide, Metres(Mean(p[2], p[6]).Plan()));
    const double bottom = Mean(p[1], p[2], p[5], p[6]).z;
    const double top = Mean(p[3], p[4], p[7], p[8]).z;
    // The position is the hole's centre, measured from the wall's start: a near side at 2.0 and a
    // width of 0.9 give 2.45. This holds while points 1 and 5 are on the side nearer the start.
    // The sill counts from the wall's own bottom, so 1.0 above the story in a wall raised by 0.1
    // gives 0.9.
    return {
        .position = ComputeDistance2D(wall.begC, nearSide) + width / 2,
        .sill = Metres(project::GetHeightAboveStory(bottom, story)) - wall.bottomOffset,
        .width = width,
        .height = Metres(top - bottom),
    };
}

/// Nothing when a solid is missing or too short.
std::optional<std::vector<Hole>> MeasureHoles(const MemberRecord& member, std::int32_t story, const HostWall& wall) {
    std::vector<Hole> holes;
    try {
        // The last solid is a hole too, unlike that of a wall member. One that cannot be read
        // discards all the holes, so no part of the opening is built.
        for (std::int32_t solid = 1; solid <= member.solidCount; ++solid) {
            holes.push_back(MeasureHole(member.solids[solid].points, story, wall));
        }
    } catch (const IndexError&) {
        return std::nullopt;
    }
    return holes;
}

std::optional<API_Guid> CreateOpening(const OpeningType& type, const Hole& hole, bool flipped, std::string_view label,
                                      const HostElementRecord& wall) {
    const auto part = FindLibraryPart(type.part);
    ElementDraft draft(type.element);
    if (!part || !draft.HasDefaults()) {
        return std::nullopt;
    }
    // The parameters go into the draft, so they must be edited before it is created. If only some
    // could be set, the opening is still made and is noted as incomplete below.
    const EditedParameters edited =
        EditParameters({.libraryPart = part->index}, type.parameters, draft.extras.parameters);
    if (!edited) {
        return std::nullopt;
    }
    // The opening must lie on its owner's story, whichever story is current.
    draft.record.floorInd = wall.floorInd;
    auto& opening = draft.record.As<HostOpening>();
    opening.owner = wall.guid;
    opening.libraryPart = part->index;
    opening.position = hole.position;
    opening.sill = hole.sill;
    opening.width = hole.width;
    opening.height = hole.height;
    if (flipped) {
        opening.reflected = opening.opensToOtherSide = true;
    }

    const auto guid = draft.Create("", label);
    if (guid && !edited.whole) {
        NoteIncomplete(*guid);
    }
    if (guid) {
        HostUtilityCall(HostSelector::RPAS, &std::as_const(draft.record));
        bool regenerate = true;
        HostDisplayCall(HostSelector::RBLD, &regenerate);
    }
    return guid;
}

} // namespace

void BuildWallOpening(const MemberRecord& member, const WallOpeningRecord& opening,
                      const WallPlacementRecord& placement, const HostElementRecord& wall) {
    const auto holes = MeasureHoles(member, placement.story, wall.As<HostWall>());
    if (!holes) {
        project::CountLostElement();
        return;
    }
    const OpeningType type = GetOpeningType(opening.openingType);
    for (const Hole& hole : *holes) {
        const auto element = CreateOpening(type, hole, IsFlipped(type, placement), member.label, wall);
        if (!element) {
            project::CountLostElement();
            continue;
        }
        // The addresses are compared, so the loop has to run over references; a copy would never
        // match.
        if (&hole == &holes->back()) { // the comparison program knows a member by its last piece
            WriteIfcText(*element, "guid", TrimField(opening.guid));
        }
        AddClassificationToElement(*element, "壁");
    }
}

} // namespace concrete
