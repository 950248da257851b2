// Footings and their piles, which share a placement and a foundation section. Millimetres.
#pragma once

#include "data/FieldGroups.h"
#include "data/Placement.h"

namespace data {

/// One layer of a footing's bars. The library parts call its sets B1, B2 and NA, after D (bottom) or T (top).
struct FootingBars {
    CountedBars first;
    CountedBars second;
    CountedBars diagonal;
};

struct FoundationSectionRecord {
    std::int32_t shapeCode = 0; ///< 1 is a strip, 11 a triangle, 71 and 101 hexagons, and so on
    double pileDiameter = 0;
    double triangleOffset = 0; ///< of a triangle's centre from its corner, along both edges
    double pileLength = 0;
    double kt = 0;         ///< the pile's parameter of that name
    std::string direction; ///< "X" or "Y", for the shapes that come in two orientations
    // The footing's dimensions, under the library parts' names.
    double b1 = 0;
    double b2 = 0;
    double d1 = 0;
    double d2 = 0;
    double bb = 0;
    double dd = 0;
    FootingBars bottomBars;
    FootingBars topBars;
    CountedBars tieBars; ///< tunagi
    std::string sectionName;
    struct {
        std::int32_t value3 = 0;
        std::array<double, 3> values5To7{};
        std::int32_t value11 = 0;
        std::array<double, 2> values17To18{};
        std::array<double, 2> values33To34{};
        std::array<std::string, 2> texts35To36{};
        double value37 = 0;
        std::int32_t value38 = 0;
    } stored; ///< nothing reads these yet
};

/// A pile's reinforcement.
struct PileSectionRecord {
    std::string sectionName;
    std::array<CountedBars, 2> headBars; ///< KuitouA1, KuitouA2
    std::array<CountedBars, 2> bodyBars; ///< Kuikyaku1, Kuikyaku2
    std::array<SpacedBars, 2> hoops;     ///< KuitouAHoop, KuitouBHoop
    std::string symbol;                  ///< the pile's own mark; older data has none
    struct {
        std::array<double, 4> values2To5{};
        std::tuple<std::int32_t, std::string, std::int32_t, std::string, std::int32_t> values18To22;
    } stored; ///< nothing reads these yet
};

struct FoundationPlacementRecord : OneNodePlacement {
    double levelOffset = 0; ///< of the piles' heads from the node
    Faces fukashi;
    double kaburiCommon = 0;
    double kaburiTop = 0;
    double kaburiBottom = 0;
    std::string concreteName;
    /// Of the section's bottom bars (first, second, diagonal), then of its top bars; empty when no foundation section
    /// has the placement's name.
    std::array<std::string, 6> rebarGrades;
    SpacedBars tieBars; ///< the setting of the active drawing table, the same in every row
    struct {
        std::array<double, 3> values3To5{};
    } stored; ///< nothing reads these yet
};

/// Numbered as `MemberRecord::sectionIndex`, for footings and piles alike.
extern Table<FoundationSectionRecord> gFoundationSections;
extern IndexedTable<PileSectionRecord, std::string> gPileSections;
extern PlacementTable<FoundationPlacementRecord> gFoundationPlacements;

extern FoundationSectionRecord gCurrentFoundationSection;
extern PileSectionRecord gCurrentPileSection;
extern FoundationPlacementRecord gCurrentFoundationPlacement;

bool SelectFoundationPlacement(std::int32_t id);
/// The same for the pile section with a placement's section name.
bool SelectPileSection(const std::string& sectionName);

void ReadFoundationSections(const Database& database);
void ReadPileSections(const Database& database);
/// Needs the nodes and the sections.
void ReadFoundationPlacements(const Database& database, Materials& materials);

} // namespace data
