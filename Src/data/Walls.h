// The sections and placements of walls, with their outlines and openings. Millimetres.
#pragma once

#include "data/FieldGroups.h"
#include "data/Placement.h"

namespace data {

enum class BarPosition;

struct WallSectionRecord {
    std::string sectionName;
    std::string kind;    ///< "WWW", or "OWW" for the outer wall of a basement
    std::string subKind; ///< the property "OIB"
    double thickness = 0;
    double finishWeight = 0;
    std::string barArrangement; ///< "F": the inside face has bars of its own

    // Of kind "WWW" only.
    BarGroup vertical;
    BarGroup horizontal;
    BarGroup verticalInside;
    BarGroup horizontalInside;
    CountedBars openingVertical; ///< around an opening
    CountedBars openingHorizontal;
    CountedBars openingDiagonal;

    // Of kind "OWW" only.
    std::string wallType;
    /// Three zones each of: vertical outside, horizontal outside, vertical inside, horizontal inside.
    std::array<BarGroup, 12> zoneBarGroups;

    std::int32_t value25 = 0; ///< of kind "WWW" only; nothing reads it yet
};

struct WallOpeningRecord {
    std::int32_t id = 0;     ///< the placement id of its member
    std::string openingType; ///< chooses the window or door
    std::string guid;
    struct {
        std::string text2;
        std::int32_t value4 = 0;
        std::array<double, 2> values5To6{};
        std::array<std::string, 2> texts7To8{};
        std::array<double, 2> values9To10{};
        std::array<std::tuple<std::int32_t, std::string, std::int32_t>, 3> groups12To20;
    } stored; ///< nothing reads these yet
};

struct RebarSpecRecord {
    std::string barDiameter; ///< trimmed
    std::string gradeName;
    BarPosition barPosition{}; ///< `Main` for the wall's own bars, `Shear` for those around an opening
};

/// Other values occur.
enum class WallKind : std::int32_t { Full = 0, Spandrel = 1, Hanging = 2, Wing = 3 };

/// A row of WWWHAI or of XWWHAI.
struct WallPlacementRecord : Placement {
    WallKind wallKind{};
    std::int32_t story = 0;
    /// As many as the row counts; one that the data does not have is all zero.
    Table<PlacementVertexRecord> vertices;
    /// With the build-outs. No wall has an upper slit, and a wall of XWWHAI has none at all.
    toolkit::WallSlits slits;
    std::string concreteName; ///< empty when no section has the placement's name
    /// Each id once, and then an entry of zeros for every row that repeated one.
    Table<WallOpeningRecord> openings;
    // A 1 on just one side decides which way the windows and doors face.
    std::int32_t sideTypeLeft = 0;
    std::int32_t sideTypeRight = 0;

    std::int32_t planeId = 0; ///< of the floor plane, whose level is `story`
    std::int32_t planeId2 = 0;
    std::int32_t story2 = 0;
    /// The section's bar designations, each once per position; empty when no section has the placement's name.
    Table<RebarSpecRecord> rebarSpecs;
};

using WallSectionTable = IndexedTable<WallSectionRecord, std::string>;

/// Numbered as `MemberRecord::sectionIndex`.
extern WallSectionTable gWallSectionsWWW;
extern WallSectionTable gWallSectionsOWW;
extern PlacementTable<WallPlacementRecord> gWallPlacements;
extern PlacementTable<WallPlacementRecord> gXWallPlacements;

extern WallSectionRecord gCurrentWallSection;
extern WallPlacementRecord gCurrentWallPlacement;
extern WallPlacementRecord gCurrentXWallPlacement;
extern WallOpeningRecord gCurrentWallOpening;

bool SelectWallPlacement(std::int32_t id);
bool SelectXWallPlacement(std::int32_t id);

/// Searches WWW, then OWW; null when neither has the name.
const WallSectionRecord* FindWallSection(const std::string& name);

void ReadWallSections(const Database& database);
// These need the nodes and the sections.
void ReadWallPlacements(const Database& database, Materials& materials);
void ReadXWallPlacements(const Database& database, Materials& materials);

} // namespace data
