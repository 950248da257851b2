// The sections and placements of slabs, with their outlines. Millimetres.
#pragma once

#include "data/FieldGroups.h"
#include "data/Placement.h"

namespace data {

/// The bars of one direction: end zone top, bottom; centre zone top, bottom; ax/ay zone top, bottom.
using SlabBars = std::array<BarGroup, 6>;

struct SlabSectionRecord {
    std::string sectionName;
    std::string typeCode; ///< the slab's type, "1" to "8"
    double thickness = 0;
    double secondThickness = 0; ///< may be negative; the slab is as thick as the larger of `thickness` and its size
    double finishWeight = 0;
    std::string barArrangement;
    std::string arrangementKind; ///< "A" or "1": the long direction has the bars of the short one
    SlabBars shortBars;
    SlabBars longBars;
    double haunchLength = 0;
    struct {
        std::array<double, 2> values45To46{};
        std::int32_t value47 = 0;
    } stored; ///< nothing reads these yet
};

struct SlabPlacementRecord : Placement {
    std::int32_t story = 0; ///< 0 when its plane is unknown
    /// As many as the row counts; one that the data does not have is all zero.
    Table<PlacementVertexRecord> vertices;
    double fukashiUp = 0;
    double fukashiDown = 0;
    // Both are empty when no section has the placement's name.
    std::string concreteName;
    std::string fukashiConcreteName;
    // Of a cantilever slab: its supported edge and its free one.
    std::int32_t cantiEdgeBase1 = 0;
    std::int32_t cantiEdgeBase2 = 0;
    std::int32_t cantiEdgeTip1 = 0;
    std::int32_t cantiEdgeTip2 = 0;

    std::int32_t planeId = 0;
    std::int32_t value3 = 0; ///< nothing reads it yet
};

/// Numbered as `MemberRecord::sectionIndex`.
extern IndexedTable<SlabSectionRecord, std::string> gSlabSections;
extern PlacementTable<SlabPlacementRecord> gSlabPlacements;

extern SlabSectionRecord gCurrentSlabSection;
extern SlabPlacementRecord gCurrentSlabPlacement;

bool SelectSlabPlacement(std::int32_t id);

/// The first section of that name; null when there is none.
const SlabSectionRecord* FindSlabSection(const std::string& name);

void ReadSlabSections(const Database& database);
/// Needs the nodes and the sections.
void ReadSlabPlacements(const Database& database, Materials& materials);

} // namespace data
