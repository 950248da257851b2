// The project's building standards. Millimetres; a missing key leaves zero.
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

    // Nothing reads the rest yet. Each is named after its key.

    // Of the frame (kutai).
    bool kutaiWallStretch = false;
    bool kutaiPileStretchGirder = false;
    bool kutaiPileStretchBeam = false;
    bool kutaiPileStretchSlab = false;
    bool kutaiDiaphragm = false;
    std::int32_t kutaiChihanryoku = 0;
    double kutaiBuzaiConnectDist = 0;

    // Anchorage (teichaku); a "kei" is a bar diameter.
    std::int32_t rebarGBtmAnchor = 0;
    std::int32_t rebarCTopHook = 0;
    std::int32_t rebarColumnTeichakuMinKei = 0;
    std::string rebarColumnTeichakuU1;
    std::string rebarColumnTeichakuU2;
    std::string rebarColumnTeichakuD1;
    std::string rebarColumnTeichakuD2;
    std::string rebarColumnTeichakuL1;
    std::string rebarColumnTeichakuL2;
    std::string rebarColumnTeichakuR1;
    std::string rebarColumnTeichakuR2;
    std::string rebarColumnTeichakuCir;
    std::int32_t rebarGirderTeichakuMinKei = 0;
    std::string rebarGirderTeichakuU1;
    std::string rebarGirderTeichakuU2;
    std::string rebarGirderTeichakuU3;
    std::string rebarGirderTeichakuD1;
    std::string rebarGirderTeichakuD2;
    std::string rebarGirderTeichakuD3;
    std::int32_t rebarGirderTeichakuTop = 0;
    std::int32_t rebarGirderTeichakuBtm = 0;
    std::int32_t rebarTeichakuType = 0;

    // Covers (kaburi).
    double kaburiListZuHoop = 0;
    double kaburiListZuStpU = 0;
    double kaburiListZuStpD = 0;
    double kaburiListZuStpLR = 0;
    double kaburiHoop = 0;

    // The bars in a column's build-out (fukasi), by its thickness (atu).
    double columnFukasiHokyoAtu1 = 0;
    double columnFukasiHokyoAtu2 = 0;
    std::int32_t columnFukasiHokyoKei1 = 0;
    double columnFukasiHokyoPitch1 = 0;
    std::int32_t columnFukasiHokyoKei2 = 0;
    double columnFukasiHokyoPitch2 = 0;
    std::int32_t columnFukasiHokyoKei3 = 0;
    double columnFukasiHokyoPitch3 = 0;
    std::int32_t columnFukasiHokyoTeiType = 0;
    double columnFukasiHokyoTeiD = 0;
    double columnFukasiHokyoTeiMM = 0;
    std::int32_t columnFukasiHoopKeiFlag = 0;
    std::int32_t columnFukasiHoopKei = 0;
    std::int32_t columnFukasiHoopPitchFlag = 0;
    double columnFukasiHoopPitch = 0;
    std::int32_t columnFukasiHoopTeiType = 0;
    double columnFukasiHoopTeiD = 0;
    double columnFukasiHoopTeiMM = 0;
    double columnFukasiHoopKaburi = 0;

    // The same for a girder's.
    double girderFukasiHokyoAtu1 = 0;
    double girderFukasiHokyoAtu2 = 0;
    std::int32_t girderFukasiHokyoKei1 = 0;
    double girderFukasiHokyoPitch1 = 0;
    std::int32_t girderFukasiHokyoKei2 = 0;
    double girderFukasiHokyoPitch2 = 0;
    std::int32_t girderFukasiHokyoKei3 = 0;
    double girderFukasiHokyoPitch3 = 0;
    std::int32_t girderFukasiHokyoTeiType = 0;
    double girderFukasiHokyoTeiD = 0;
    double girderFukasiHokyoTeiMM = 0;
    std::int32_t girderFukasiStpKeiFlag = 0;
    std::int32_t girderFukasiStpKei = 0;
    std::int32_t girderFukasiStpPitchFlag = 0;
    double girderFukasiStpPitch = 0;
    std::int32_t girderFukasiStpTeiType = 0;
    double girderFukasiStpTeiD = 0;
    double girderFukasiStpTeiMM = 0;
    double girderFukasiStpKaburi = 0;
    std::int32_t girderFukasiHaraKeiFlag = 0;
    std::int32_t girderFukasiHaraKei = 0;

    // Bar joints and bar ends.
    std::int32_t barJointKei1 = 0;
    std::int32_t barJointKei2 = 0;
    std::int32_t barJointRank = 0;
    std::int32_t gBtmAncTop = 0;
    std::int32_t gBtmAncBtm = 0;
    std::int32_t plateNutUse = 0;
};

extern BuildingStandards gBuildingStandards;

void ReadBuildingStandards(const Database& database);

} // namespace data
