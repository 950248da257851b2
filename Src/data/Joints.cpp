/*
 * Reads three kinds of bolted joints into tables indexed by name and copies a chosen one into a
 * buffer for its users. Each read passes a query and a row converter to `ReadJoints`. The
 * converters go by column position and share the `Map` functions for groups of columns that recur,
 * each given the group's first column. Material numbers become grade names during the read, so
 * `Materials` is not needed when a joint is selected.
 */
#include "data/Joints.h"

#include "data/IndexedTable.h"
#include "data/Materials.h"

namespace data {

// There is one buffer per kind, and each select overwrites it, even when it finds nothing. Copy
// what has to outlast the next select.
GirderJointSectionRecord gCurrentGirderJointSection;
ColumnJointSectionRecord gCurrentColumnJointSection;
BeamJointSectionRecord gCurrentBeamJointSection;

namespace {

IndexedTable<GirderJointSectionRecord, std::string> gGirderJointSections;
IndexedTable<ColumnJointSectionRecord, std::string> gColumnJointSections;
IndexedTable<BeamJointSectionRecord, std::string> gBeamJointSections;

void MapPlate(const Row& row, int first, SplicePlate& plate) {
    row.Read(first, {{0, plate.thickness}, {1, plate.width}, {2, plate.length}});
}

// Takes 14 columns from `first`: 8 of its own and 3 for each plate. A group that starts at 6
// therefore ends at 19.
void MapFlange(const Row& row, int first, FlangeSplice& flange) {
    row.Read(first, {
                        {0, flange.isZigzag},
                        {1, flange.nf},
                        {2, flange.mf},
                        {3, flange.kubiL},
                        {4, flange.g1},
                        {5, flange.g2},
                        {6, flange.pitch},
                        {7, flange.e1},
                    });
    MapPlate(row, first + 8, flange.outside);
    MapPlate(row, first + 11, flange.inside);
}

// Takes 9 columns from `first`: 6 of its own and 3 for the plate.
void MapWeb(const Row& row, int first, WebSplice& web) {
    row.Read(first, {{0, web.mw}, {1, web.nw}, {2, web.kubiL}, {3, web.pitchDepth}, {4, web.pitch}, {5, web.e1}});
    MapPlate(row, first + 6, web.plate);
}

// The numbers are positions in the result of `SELECT *`, so they hold only for the table's present
// column order. The flange covers 6 to 19 and the web 20 to 28, which leaves 29 for `tailCode`.
void ConvertGirderJointSectionRow(const Row& row, const Materials& materials, GirderJointSectionRecord& joint) {
    row.Read({
        {1, joint.name},
        {2, joint.nameBolt},
        {3, joint.strengthBolt},
        {4, joint.plateMaterialNo},
        {5, joint.clearance},
        {29, joint.tailCode},
    });
    // Has to follow the read that sets `plateMaterialNo`; before it the number is still 0 and the
    // grade would be empty.
    joint.strengthPlate = materials.LookUpSteelGrade(joint.plateMaterialNo);
    MapFlange(row, 6, joint.flange);
    MapWeb(row, 20, joint.web);
}

void ConvertColumnJointSectionRow(const Row& row, const Materials& materials, ColumnJointSectionRecord& joint) {
    row.Read({
        {1, joint.name},
        {2, joint.type},
        {3, joint.nameBolt},
        {4, joint.strengthBolt},
        {5, joint.plateMaterialNo},
        {6, joint.offsetHX},
        {7, joint.offsetHY},
        {8, joint.clearance},
        {73, joint.tailCode},
    });
    joint.strengthPlate = materials.LookUpSteelGrade(joint.plateMaterialNo);
    // Each direction takes 14 + 9 + 9 = 32 columns, so x covers 9 to 40 and y starts at 9 + 32 =
    // 41 and ends at 72, just before `tailCode`.
    MapFlange(row, 9, joint.x.flange);
    MapWeb(row, 23, joint.x.webLong);
    MapWeb(row, 32, joint.x.webShort);
    MapFlange(row, 41, joint.y.flange);
    MapWeb(row, 55, joint.y.webLong);
    MapWeb(row, 64, joint.y.webShort);
}

/// The codes count from 1.
const char* NameCode(std::int32_t code, const std::array<const char*, 3>& names) {
    // Code 2 gives the second name; 0, 4 or a negative code gives an empty text. The result points
    // to a string literal and so outlives the array passed in.
    return code >= 1 && code <= std::ssize(names) ? names[code - 1] : "";
}

void ConvertBeamJointSectionRow(const Row& row, const Materials& materials, BeamJointSectionRecord& joint) {
    row.Read({
        {1, joint.name},
        {2, joint.connectionCode},
        {3, joint.flangeCode},
        {4, joint.gussetMaterialNo},
        {5, joint.gussetThickness},
        {6, joint.nameBolt},
        {7, joint.strengthBolt},
        {8, joint.m},
        {9, joint.pitchDepth},
        {10, joint.n},
        {11, joint.pitch},
        {12, joint.kubiL},
        {13, joint.clearance},
        {14, joint.flangeCut},
        {15, joint.e1},
        {16, joint.e2},
        {17, joint.e3},
        {18, joint.e4},
        {19, joint.h1},
        {20, joint.h2},
        {21, joint.ey},
        {22, joint.ez},
        {23, joint.r},
        {24, joint.ribMaterialNo},
        {25, joint.ribThickness},
        {26, joint.tailCode},
    });
    // The lists must stay in the order of the codes. The numbers remain in the record beside the
    // texts, so an unknown code can still be seen there.
    joint.connectionType = NameCode(joint.connectionCode, {"gap", "web", "splice"});
    joint.flangeType = NameCode(joint.flangeCode, {"none", "one_side", "both_sides"});
    joint.gussetStrengthPlate = materials.LookUpSteelGrade(joint.gussetMaterialNo);
    joint.ribStrengthPlate = materials.LookUpSteelGrade(joint.ribMaterialNo);
}

// `Joint` is deduced from the converter, which callers therefore pass without naming the type. The
// query and the converter belong together, as the column positions fit only that table. The key is
// taken from `name` after the rows are converted.
template <typename Joint>
IndexedTable<Joint, std::string> ReadJoints(const Database& database, std::string_view query,
                                            const Materials& materials,
                                            void (*map)(const Row&, const Materials&, Joint&)) {
    return {ReadTable<Joint>(database, query, [&](const Row& row, Joint& joint) { map(row, materials, joint); }),
            &Joint::name};
}

} // namespace

bool SelectGirderJointSection(const std::string& name) {
    return gGirderJointSections.Select(name, gCurrentGirderJointSection);
}

bool SelectColumnJointSection(const std::string& name) {
    return gColumnJointSections.Select(name, gCurrentColumnJointSection);
}

bool SelectBeamJointSection(const std::string& name) {
    return gBeamJointSections.Select(name, gCurrentBeamJointSection);
}

void ReadColumnJointSections(const Database& database, const Materials& materials) {
    // Replaces the whole table but not `gCurrentColumnJointSection`, which keeps its old copy
    // until the next select. The other two reads work the same way.
    gColumnJointSections = ReadJoints(database, "SELECT * FROM [CJTSTA]", materials, ConvertColumnJointSectionRow);
}

void ReadGirderJointSections(const Database& database, const Materials& materials) {
    gGirderJointSections = ReadJoints(database, "SELECT * FROM [GJTSTA]", materials, ConvertGirderJointSectionRow);
}

void ReadBeamJointSections(const Database& database, const Materials& materials) {
    gBeamJointSections = ReadJoints(database, "SELECT * FROM [BSIGsta]", materials, ConvertBeamJointSectionRow);
}

} // namespace data
