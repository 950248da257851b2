// The placements of girders and small beams. Millimetres and degrees.
#pragma once

#include "data/BeamSections.h"
#include "data/Placement.h"

namespace data {

/// The grades of the bars of one `ConcreteZone`, with which they change places.
struct BeamBarGrades {
    std::string thick;
    std::string thin;
    std::string stirrup;
};

/// The materials are empty when no section has the placement's name.
struct HorizontalPlacement : TwoNodePlacement {
    Faces fukashi;
    std::string concreteName;
    PerBeamZone<BeamBarGrades> rebarGrades;
    std::string webBarGrade;
};

struct BeamPlacementRecord : HorizontalPlacement {
    double axisRotation = 0;     ///< 90 lays the steel on its side
    std::int32_t yDirection = 0; ///< 1 when it runs more along Y than along X, else 0
    struct {
        std::array<double, 6> values4To9{};
        std::string text17;
        std::array<std::int32_t, 2> ints25To26{};
    } stored; ///< nothing reads these yet
};

/// The splice near one end of a steel girder.
struct GirderJoint {
    std::int32_t flag = 0; ///< 1 when there is one
    double distance = 0;
};

struct GirderPlacementRecord : HorizontalPlacement {
    std::int32_t channelFlag = 0; ///< 1 when it runs along Y, which reverses `channelSide`
    // "O" for an outer end and "I" for an inner one; any other text leaves it open.
    std::string startCode;
    std::string endCode;

    // Of a concrete girder.
    double eccentricityLeft = 0;
    double eccentricityRight = 0;
    double cantilever = 0; ///< 0 when supported; above 0 it projects from its start, below 0 from its end
    Faces kaburi;

    // Of a steel girder.
    std::string channelSide; ///< "R" or another text: the side to which a channel opens
    double steelEccentricityLeft = 0;
    double steelEccentricityRight = 0;
    double deLength = 0; ///< as `cantilever`
    GirderJoint startJoint;
    GirderJoint endJoint;

    struct {
        std::array<double, 8> values10To17{};
        std::array<StoredGroup, 6> groups24To41{};
        std::array<std::int32_t, 16> ints46To61{}; ///< in the order 46, 48 to 54, 47, 55 to 61
        std::array<std::int32_t, 2> ints85To86{};
    } stored; ///< nothing reads these yet
};

extern PlacementTable<GirderPlacementRecord> gGirderPlacements;
extern PlacementTable<BeamPlacementRecord> gBeamPlacements;

extern GirderPlacementRecord gCurrentGirderPlacement;
extern BeamPlacementRecord gCurrentBeamPlacement;

bool SelectGirderPlacement(std::int32_t id);
bool SelectBeamPlacement(std::int32_t id);

// These need the nodes and the sections.
void ReadGirderPlacements(const Database& database, Materials& materials);
void ReadBeamPlacements(const Database& database, Materials& materials);

} // namespace data
