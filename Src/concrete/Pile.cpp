/*
 * Turns one pile member into host objects, one for each of its solids, all with the same
 * parameters and IFC values. BuildPile selects the foundation placement first, because the pile
 * section is looked up by the name in that record. The bar parameters are added only when such a
 * section is found. The guids of the placed piles are collected, so that two or more can be
 * grouped at the end if the settings ask for it.
 */
#include "concrete/Builders.h"
#include "concrete/Surfaces.h"
#include "data/BufferScope.h"
#include "data/Foundations.h"
#include "data/Members.h"
#include "frame/project/MemberSteps.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"
#include "toolkit/Classification.h"
#include "toolkit/Elements.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace concrete {
namespace {

/// Millimetres; the data has no cover for piles.
constexpr double kPileCover = 100;

/// A pile's solid runs from its tip to its head.
std::vector<Point2D> ListHeads(const MemberRecord& member) {
    std::vector<Point2D> heads;
    // Solids count from 1, so the last one is included. A member without solids gives an empty
    // list, and BuildPile then places nothing and still returns true.
    for (std::int32_t solid = 1; solid <= member.solidCount; ++solid) {
        heads.push_back(member.solids[solid].points[2].Plan());
    }
    return heads;
}

NamedValues ListParameters(const FoundationSectionRecord& section, const FoundationPlacementRecord& placement) {
    return {
        {"MATE_COL", gFoundationMaterialIndex},
        {"r", Metres(section.pileDiameter / 2)},
        {"L", Metres(section.pileLength)},
        {"kt", Metres(section.kt)},
        {"LV", Metres(placement.node.position.z + placement.levelOffset)},
        {"Fc", TrimField(placement.concreteName)},
    };
}

NamedValues ListBars(const CountedBars& bars) {
    return {{"Kei", bars.diameter}, {"Num", bars.count}};
}

// Chosen by the type of the bars. Only the pitch is a length to convert; the diameter is passed on
// as it is.
NamedValues ListBars(const SpacedBars& bars) {
    return {{"Kei", bars.diameter}, {"Pich", Metres(bars.pitch)}};
}

// The place in each array decides the name: both entries of `headBars` belong to "KuitouA", while
// the first hoops go to "KuitouA" and the second to "KuitouB".
NamedValues ListBarParameters(const PileSectionRecord& bars) {
    NamedValues parameters = {{"RebarKaburi", Metres(kPileCover)}, {"RebarKaburiKakutou", Metres(kPileCover)}};
    Append(parameters, "KuitouA1", ListBars(bars.headBars[0]));
    Append(parameters, "KuitouA2", ListBars(bars.headBars[1]));
    Append(parameters, "KuitouAHoop", ListBars(bars.hoops[0]));
    Append(parameters, "KuitouBHoop", ListBars(bars.hoops[1]));
    Append(parameters, "Kuikyaku1", ListBars(bars.bodyBars[0]));
    Append(parameters, "Kuikyaku2", ListBars(bars.bodyBars[1]));
    return parameters;
}

} // namespace

bool BuildPile(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentFoundationPlacement, gCurrentPileSection);
    const FoundationPlacementRecord& placement = gCurrentFoundationPlacement;
    if (!SelectFoundationPlacement(member.placementId) || !IsInConversionRange(placement.node)) {
        return true;
    }
    if (!GoToMemberStory(placement.node.story)) {
        return false;
    }

    // Has to follow the choice of the placement, which supplies the name. Without a pile section
    // the piles are still built, only with no bar parameters.
    const bool hasBars = SelectPileSection(placement.sectionName);
    NamedValues parameters = ListParameters(gFoundationSections[member.sectionIndex], placement);
    if (hasBars) {
        Append(parameters, ListBarParameters(gCurrentPileSection));
    }
    // An empty symbol goes to IFC as it is, but the element ID then falls back to the placement's
    // section name.
    const std::string symbol = TrimField(gCurrentPileSection.symbol);
    const NamedValues ifc = {
        {"guid", TrimField(placement.guid)},
        {"基礎符号", hasBars ? TrimField(placement.sectionName) : placement.sectionName},
        {"杭符号", symbol},
        {"strength_concrete", GetConcreteStrength(placement.concreteName)},
    };

    std::vector<API_Guid> piles;
    for (const Point2D& head : ListHeads(member)) {
        const ObjectPlacement where = {
            .part = "ZRK標準 杭_3.gsm",
            .layer = "ZRK-基礎",
            .elementId = symbol.empty() ? placement.sectionName : symbol,
            .floorInd = GetFloorIndex(placement.node.story),
            .position = {head.x, head.y, 0}, // its height is the parameter "LV"
            .material = gFoundationMaterialIndex,
        };
        // One pile that cannot be placed does not end the loop unless SkipOrStop says so. On such
        // a stop the piles already placed stay in the model, ungrouped.
        if (const PlacedObject pile = PlaceObject(where, parameters)) {
            WriteStructureKind(pile.guid, {"RC", "基礎"});
            WriteIfc(pile.guid, ifc);
            AddClassificationToElement(pile.guid, "杭");
            piles.push_back(pile.guid);
        } else if (!SkipOrStop(pile)) {
            return false;
        }
    }
    // Piles that the host would not group stand apart, where the settings ask for one group: each is counted.
    if (piles.size() >= 2 && gConversionSettings.groupPiles.IsOne() &&
        Failed(HostGroupingCall(piles, HostSelector::GRUP))) {
        for (const API_Guid& pile : piles) {
            NoteIncomplete(pile);
        }
    }
    return true;
}

} // namespace concrete
