// The placements of columns, foundation columns, posts and column-base wraps. Millimetres and degrees.
//
// The bar grades are empty when no section has the placement's name and story; the concrete is named all the same.
#pragma once

#include "data/ColumnSections.h"
#include "data/Placement.h"

namespace data {

/// The grades of one end's `ColumnBars`.
struct ColumnBarGrades {
    std::string thick;
    std::string thin;
    std::string hoop;
    std::string spacer;
    std::string axialThick;
    std::string axialThin;
};

struct ColumnMaterials {
    std::string concreteName;
    PerColumnEnd<ColumnBarGrades> rebarGrades;
};

/// What the concrete of a column and of a foundation column have alike.
struct ColumnConcrete : ColumnMaterials {
    double rotation = 0; ///< in plan
    Faces fukashi;
    Faces kaburi;
};

struct ColumnPlacementRecord : TwoNodePlacement, ColumnConcrete {
    double steelRotation = 0;     ///< in plan
    std::int32_t twoPartFlag = 0; ///< 1 when the steel has a top part and a base part
    struct {
        std::array<double, 6> values5To10{};
        std::array<StoredGroup, 5> groups16To30{};
        std::array<std::int32_t, 20> ints36To55{};
        double rotationA = 0;
        double value59 = 0;
        std::array<std::int32_t, 2> ints75To76{};
    } stored; ///< nothing reads these yet
};

struct FoundationColumnPlacementRecord : OneNodePlacement, ColumnConcrete {
    std::int32_t levelStory = 0; ///< above 0, the home story in place of the node's
    struct {
        std::array<double, 4> values5To8{};
        std::array<StoredGroup, 5> groups14To28{};
        std::array<std::int32_t, 20> ints29To48{};
        std::int32_t int67 = 0;
    } stored; ///< nothing reads these yet
};

struct PostPlacementRecord : TwoNodePlacement, ColumnMaterials {
    double rotation = 0; ///< of the steel, in plan
    struct {
        double value4 = 0;
        std::array<double, 6> values7To12{};
        double value14 = 0;
        std::array<std::int32_t, 2> ints28To29{};
    } stored; ///< nothing reads these yet
};

struct ColumnBasePlacementRecord : OneNodePlacement {
    Faces fukashi;
    std::string concreteName;
    std::string mainBarGrade;
    std::string bandGrade;
    struct {
        std::array<double, 4> values3To6{};
        std::int32_t int25 = 0;
    } stored; ///< nothing reads these yet
};

extern PlacementTable<ColumnPlacementRecord> gColumnPlacements;
extern PlacementTable<FoundationColumnPlacementRecord> gFoundationColumnPlacements;
extern PlacementTable<PostPlacementRecord> gPostPlacements;
extern PlacementTable<ColumnBasePlacementRecord> gColumnBasePlacements;

extern ColumnPlacementRecord gCurrentColumnPlacement;
extern FoundationColumnPlacementRecord gCurrentFoundationColumnPlacement;
extern PostPlacementRecord gCurrentPostPlacement;
extern ColumnBasePlacementRecord gCurrentColumnBasePlacement;

bool SelectColumnPlacement(std::int32_t id);
bool SelectFoundationColumnPlacement(std::int32_t id);
bool SelectPostPlacement(std::int32_t id);
bool SelectColumnBasePlacement(std::int32_t id);

// These need the nodes and the sections.
void ReadColumnBasePlacements(const Database& database, Materials& materials);
void ReadFoundationColumnPlacements(const Database& database, Materials& materials);
void ReadColumnPlacements(const Database& database, Materials& materials);
void ReadPostPlacements(const Database& database, Materials& materials);

} // namespace data
