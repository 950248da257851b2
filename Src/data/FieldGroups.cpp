/*
 * Turns runs of adjacent columns, beginning wherever the caller's table has them, into small
 * structs, so that each run's layout is written down once.
 */
#include "data/FieldGroups.h"

#include "data/Materials.h"
#include "toolkit/Numbers.h"

using toolkit::Truncate;

namespace data {

toolkit::FaceThicknesses Faces::Truncated() const {
    return {.all = Truncate(all),
            .up = Truncate(up),
            .down = Truncate(down),
            .left = Truncate(left),
            .right = Truncate(right)};
}

// `all` stays 0 here; only ReadFiveFaces fills it.
Faces ReadFourFaces(const Row& row, int first) {
    Faces faces;
    row.Read(first, {{0, faces.left}, {1, faces.down}, {2, faces.right}, {3, faces.up}});
    return faces;
}

// The common thickness follows the four faces: for a group at column 10 it is column 14.
Faces ReadFiveFaces(const Row& row, int first) {
    Faces faces = ReadFourFaces(row, first);
    faces.all = row.Real(first + 4);
    return faces;
}

CountedBars ReadCountedBars(const Row& row, int first) {
    return {.count = row.Integer(first), .diameter = row.Text(first + 1)};
}

// The diameter comes first here, but second in a counted group.
SpacedBars ReadSpacedBars(const Row& row, int first) {
    return {.diameter = row.Text(first), .pitch = row.Real(first + 1)};
}

BarGroup ReadBarGroup(const Row& row, int first) {
    return {.diameter1 = row.Text(first), .diameter2 = row.Text(first + 1), .pitch = row.Real(first + 2)};
}

// The span's length sets how many groups are read. Three groups from column 5 begin at 5, 8 and
// 11.
void ReadBarGroups(const Row& row, int first, std::span<BarGroup> groups) {
    constexpr int kColumnsPerGroup = 3;
    for (BarGroup& group : groups) {
        group = ReadBarGroup(row, first);
        first += kColumnsPerGroup;
    }
}

SteelPiece ReadSteelPiece(const Row& row, int first, const Materials& materials) {
    SteelPiece piece;
    row.Read(first, {
                        {0, piece.shape},
                        {1, piece.h},
                        {2, piece.b},
                        {3, piece.tw},
                        {4, piece.tf},
                        {5, piece.r},
                        {6, piece.materialNo},
                    });
    // Must follow the Read, which supplies the number.
    piece.grade = materials.LookUpSteelGrade(piece.materialNo);
    return piece;
}

} // namespace data
