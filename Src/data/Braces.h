// The sections and placements of steel braces. Millimetres and degrees.
#pragma once

#include "data/Placement.h"

namespace data {

class Materials;

struct BraceSectionRecord {
    std::string sectionName;
    std::string shapeCode;              ///< "H", "2L", "P" and so on
    std::array<double, 5> dimensions{}; ///< P1 to P5, of which the shape uses as many as it needs
    std::string steelGrade;
    std::int32_t materialNo = 0;
    std::int32_t tailCode = 0; ///< nothing reads it yet
};

/// Other values occur.
enum class BraceKind : std::int32_t { Vertical = 1, Horizontal = 2 };

struct BracePlacementRecord : TwoNodePlacement {
    double axisRotation = 0; ///< 90 lays the steel on its side
    BraceKind braceKind{};
    std::int32_t braceType = 0;
    std::int32_t groupId = 0;
    struct {
        std::array<double, 6> values3To8{};
        std::array<double, 2> values15To16{};
        std::array<std::int32_t, 2> ints30To31{};
    } stored; ///< nothing reads these yet
};

/// Numbered as `MemberRecord::sectionIndex`.
extern Table<BraceSectionRecord> gBraceSections;
extern PlacementTable<BracePlacementRecord> gBracePlacements;

extern BraceSectionRecord gCurrentBraceSection;
extern BracePlacementRecord gCurrentBracePlacement;

bool SelectBracePlacement(std::int32_t id);

void ReadBraceSections(const Database& database, const Materials& materials);
/// Needs the nodes.
void ReadBracePlacements(const Database& database);

} // namespace data
