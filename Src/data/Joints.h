// The bolted joints of steel members, which a section names in its `jointName`. Millimetres.
//
// In all of them `nameBolt` is the bolts' size, a "strength" a grade, `kubiL` a bolt's length under its head, and
// `clearance` the gap between the joined members.
#pragma once

#include <cstdint>
#include <string>

namespace data {

class Database;
class Materials;

struct SplicePlate {
    double thickness = 0;
    double width = 0;
    double length = 0;
};

struct FlangeSplice {
    std::int32_t isZigzag = 0; ///< the bolts are staggered
    std::int32_t nf = 0;       ///< counts of bolts
    std::int32_t mf = 0;
    double kubiL = 0;
    double g1 = 0; ///< gauges
    double g2 = 0;
    double pitch = 0;
    double e1 = 0; ///< edge distance
    SplicePlate outside;
    SplicePlate inside;
};

struct WebSplice {
    std::int32_t mw = 0; ///< counts of bolts
    std::int32_t nw = 0;
    double kubiL = 0;
    double pitchDepth = 0; ///< across the depth
    double pitch = 0;      ///< along the member
    double e1 = 0;         ///< edge distance
    SplicePlate plate;
};

struct GirderJointSectionRecord {
    std::string name;
    std::string nameBolt;
    std::string strengthBolt;
    std::string strengthPlate;
    double clearance = 0;
    FlangeSplice flange;
    WebSplice web;
    std::int32_t plateMaterialNo = 0;
    std::int32_t tailCode = 0; ///< nothing reads it yet
};

/// Of a column's steel in one direction.
struct ColumnSplice {
    FlangeSplice flange;
    WebSplice webLong;
    WebSplice webShort;
};

struct ColumnJointSectionRecord {
    std::string name;
    std::string type; ///< the pattern of the steel
    std::string nameBolt;
    std::string strengthBolt;
    std::string strengthPlate;
    double offsetHX = 0;
    double offsetHY = 0;
    double clearance = 0;
    ColumnSplice x;
    ColumnSplice y;
    std::int32_t plateMaterialNo = 0;
    std::int32_t tailCode = 0; ///< nothing reads it yet
};

/// A small beam's gusset plate.
struct BeamJointSectionRecord {
    std::string name;
    std::string connectionType; ///< "gap", "web", "splice" or empty
    std::string flangeType;     ///< where the flange is cut back: "none", "one_side", "both_sides" or empty
    std::string gussetStrengthPlate;
    double gussetThickness = 0;
    std::string nameBolt;
    std::string strengthBolt;
    std::int32_t m = 0; ///< bolts across the depth
    double pitchDepth = 0;
    std::int32_t n = 0; ///< bolts along the member
    double pitch = 0;
    double kubiL = 0;
    double clearance = 0;
    double flangeCut = 0;
    double e1 = 0; ///< edge distances
    double e2 = 0;
    double e3 = 0;
    double e4 = 0;
    double h1 = 0; ///< gaps
    double h2 = 0;
    double ey = 0; ///< the raised point, across and up
    double ez = 0;
    double r = 0; ///< of the inner corner
    std::string ribStrengthPlate;
    double ribThickness = 0;
    // The numbers behind the two types and the two plate grades.
    std::int32_t connectionCode = 0;
    std::int32_t flangeCode = 0;
    std::int32_t gussetMaterialNo = 0;
    std::int32_t ribMaterialNo = 0;
    std::int32_t tailCode = 0; ///< nothing reads it yet
};

extern GirderJointSectionRecord gCurrentGirderJointSection;
extern ColumnJointSectionRecord gCurrentColumnJointSection;
extern BeamJointSectionRecord gCurrentBeamJointSection;

// Each copies the first row with exactly that name into its buffer, or zeroes the buffer and gives false.
bool SelectGirderJointSection(const std::string& name);
bool SelectColumnJointSection(const std::string& name);
bool SelectBeamJointSection(const std::string& name);

void ReadColumnJointSections(const Database& database, const Materials& materials);
void ReadGirderJointSections(const Database& database, const Materials& materials);
void ReadBeamJointSections(const Database& database, const Materials& materials);

} // namespace data
