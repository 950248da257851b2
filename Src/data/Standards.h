// Those of the project's building standards that members are built by. Millimetres; a missing key leaves zero.
#pragma once

#include "data/FieldGroups.h"

namespace data {

class Database;

/// The stirrups' cover in a small beam, by the direction in which the beam runs.
struct StirrupCovers {
    Faces alongX;
    Faces alongY;
};

struct BuildingStandards {
    std::int32_t kutaiPinAki = 0; ///< the gap that the data already leaves at a steel beam's pinned end
    // For the hoops of a joint zone (sigu) where the column's section gives none.
    double rebarSiguHoopPitch = 0;
    std::string rebarSiguHoopMate; ///< their grade
    StirrupCovers beamKaburi;
    StirrupCovers foundationBeamKaburi;
};

extern BuildingStandards gBuildingStandards;

void ReadBuildingStandards(const Database& database);

} // namespace data
