/*
 * Fills the tables of concrete strengths and bar grades, and the standard settings for hoops and
 * cover. It also holds the two conversions from a bar size to its designation and its grade, which
 * other writers use too, so their rows agree with these tables.
 */
#include "sample/Materials.h"

namespace sample {
namespace {

// Shared by the two control rows and all the material rows, which belong together through it.
constexpr int kTableId = 1;

/// Member codes that the material tables treat alike.
struct MemberCodes {
    std::vector<int> codes;
    double strength = 0;
    std::vector<std::string> barPositions;
    std::vector<std::string> barDirections;
};

// Adds twelve rows, one for each size. A bar of a size that is not listed here has no grade in the
// table.
void WriteBarGrades(Model& model, int code, const std::string& position, const std::string& direction) {
    for (const int size : {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51}) {
        model.Insert(
            "MateTk",
            {{0, kTableId}, {1, code}, {2, position}, {3, direction}, {4, Designation(size)}, {5, GradeOf(size)}});
    }
}

} // namespace

std::string Designation(int barSize) {
    return 'D' + std::to_string(barSize);
}

// The limits are inclusive: 16 still gives SD295, 19 and 25 give SD345, and 29 gives SD390.
std::string GradeOf(int barSize) {
    return barSize <= 16 ? "SD295" : barSize <= 25 ? "SD345" : "SD390";
}

void WriteMaterials(Model& model) {
    const std::vector<MemberCodes> groups = {
        {{1, 2}, 27, {"M", "O"}, {"A"}},                     // footings, piles
        {{3, 4, 5, 6, 7}, 24, {"M", "S", "O"}, {"A"}},       // columns, posts
        {{8, 9, 12, 13}, 27, {"M", "S", "O"}, {"X", "Y"}},   // foundation girders and beams
        {{10, 11, 14, 15}, 24, {"M", "S", "O"}, {"X", "Y"}}, // girders, beams
        {{16, 17}, 24, {"M", "S", "O"}, {"A"}},
        {{18, 19, 20}, 24, {"A"}, {"A"}},
    };
    model.Insert("MateFcCtrl", {{0, kTableId}, {1, "1"}});
    model.Insert("MateTkCtrl", {{0, kTableId}, {1, "1"}});
    // Each code gets one strength row, and twelve grade rows for every pairing of position and
    // direction. Code 8, with three positions and two directions, gets 72.
    for (const MemberCodes& group : groups) {
        for (const int code : group.codes) {
            model.Insert("MateFc", {{0, kTableId}, {1, code}, {2, ""}, {3, group.strength}});
            for (const std::string& position : group.barPositions) {
                for (const std::string& direction : group.barDirections) {
                    WriteBarGrades(model, code, position, direction);
                }
            }
        }
    }
}

void WriteStandards(Model& model) {
    model.Insert("BLDSTD", {{0, "Rebar.SiguHoop.Pitch"}, {1, "150"}});
    model.Insert("BLDSTD", {{0, "Rebar.SiguHoop.Mate"}, {1, "SD295"}});
    // The side is joined on without a separator, as in "Kaburi.GStpX.U". Values in this table are
    // text, so the covers are converted.
    for (const std::string side : {"X.U", "X.D", "X.L", "X.R", "Y.U", "Y.D", "Y.L", "Y.R"}) {
        model.Insert("BLDSTD", {{0, "Kaburi.GStp" + side}, {1, std::to_string(kCover)}});
        model.Insert("BLDSTD", {{0, "Kaburi.FGStp" + side}, {1, std::to_string(kGroundCover)}});
    }
}

} // namespace sample
