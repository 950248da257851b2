/*
 * Lists the tables that the `Model` constructor creates, with the number of columns in each and
 * the definitions of those that have a name. Rows are inserted by position, so the indexes here
 * must agree with the column numbers in the writers' cells. A new name for a column leaves the
 * writers as they are, but moving a column means changing them too. The spelling of a table's name
 * must match what is passed to `Insert`, which looks it up by exact text.
 */
#include "sample/Schema.h"

namespace sample {

// Columns count from 0, so the 23 of Polygon3DArray are RecID and c1 to c22. A count must leave
// room for the last cell, and a point needs three: in Polygon3DPoint it fills 3 to 5 of 6 columns.
// With "UseFlag TEXT" SQLite turns a number stored there into text, while a column without a type
// keeps a value as it was bound.
const std::vector<TableSchema>& GetSchema() {
    static const std::vector<TableSchema> schema = {
        {"KEI001", 13},
        {"KEI002", 3},
        {"DWTNAME", 3},
        {"VerticalPlane", 2, {{0, "VID"}, {1, "Tno"}}},
        {"HorizontalPlane", 2, {{0, "HID"}, {1, "Zno"}}},
        {"KEINODE", 7, {{0, "ID"}, {1, "VID1"}, {2, "VID2"}, {3, "HID"}, {4, "X"}, {5, "Y"}, {6, "Z"}}},

        {"Polygon3DArray", 23, {{0, "RecID"}}},
        {"Polygon3DSolid", 5, {{0, "RecID"}, {1, "SolID"}}},
        {"Polygon3DPoint", 6, {{0, "RecID"}, {1, "SolID"}, {2, "PointID"}}},
        {"Polygon3DConnect", 4, {{0, "RecID"}, {1, "No"}}},

        {"BLDSTD", 2},
        {"MateFcCtrl", 2, {{0, "TblID"}, {1, "UseFlag TEXT"}}},
        {"MateFc", 4, {{0, "TblID"}, {1, "Buzai"}, {2, "FcShu"}, {3, "Fc"}}},
        {"MATESTD", 3, {{0, "Buzai"}, {1, "FcShu"}, {2, "Fc"}}},
        {"MATEZS", 4, {{0, "Sou"}, {1, "Buzai"}, {2, "FcShu"}, {3, "Fc"}}},
        {"MateTkCtrl", 2, {{0, "TblID"}, {1, "UseFlag TEXT"}}},
        {"MateTk", 6, {{0, "TblID"}, {1, "Buzai"}, {2, "BarIti"}, {3, "BarDirc"}, {4, "BarKei"}, {5, "BarMate"}}},
        {"MATETKSTD", 5, {{0, "Buzai"}, {1, "BarIti"}, {2, "BarDirc"}, {3, "BarKei"}, {4, "BarMate"}}},
        {"MATETKZS", 6, {{0, "Sou"}, {1, "Buzai"}, {2, "BarIti"}, {3, "BarDirc"}, {4, "BarKei"}, {5, "BarMate"}}},
        {"HIGHBAR", 3, {{0, "KeiM"}, {1, "KeiS TEXT"}, {2, "Mate"}}},
        {"KOZAI", 3, {{0, "MM"}}},
        {"RolCCtrl", 2, {{0, "TblID"}, {1, "UseFlag TEXT"}}},
        {"RolC",
         9,
         {{0, "TblID"}, {1, "KEI"}, {2, "AA"}, {3, "BB"}, {4, "T1"}, {5, "T2"}, {6, "R1"}, {7, "R2"}, {8, "MM"}}},
        {"RolLCtrl", 2, {{0, "TblID"}, {1, "UseFlag TEXT"}}},
        {"RolL", 8, {{0, "TblID"}, {1, "KEI"}, {2, "AA"}, {3, "BB"}, {4, "TT"}, {5, "R1"}, {6, "R2"}, {7, "MM"}}},
        {"EstZumenCtrl", 2, {{0, "TblID"}, {1, "UseFlag TEXT"}}},
        {"EstZumenListFFF", 3, {{0, "TblID"}, {1, "TunagiKEI"}, {2, "TunagiPitch"}}},

        {"FFFSTA", 41},
        {"KUISTA", 24},
        {"NNNSTA", 27},
        {"FCCSTA", 57},
        {"CCCSTA", 113},
        {"PPPSTA", 113},
        {"GGGSTA", 106, {{0, "KIND"}}},
        {"BBBSTA", 105, {{0, "KIND"}}},
        {"WWWSTA", 63, {{2, "KIND"}}},
        {"BRACSTA", 10},
        {"SSSSTA", 48},
        {"CJTSTA", 74},
        {"GJTSTA", 30},
        {"BSIGsta", 27},
        {"CBPSTA", 7},
        {"BPLSTA", 19},

        {"FFFHAI", 27},
        {"NNNHAI", 26},
        {"FCCHAI", 68},
        {"CCCHAI", 77},
        {"PPTHAI", 30},
        {"GGGHAI", 87},
        {"KOBTHAI", 27},
        {"WWWHAI", 32},
        {"WWWPOINT", 7, {{0, "GID"}, {1, "Sno"}}},
        {"WWKHAI", 21, {{1, "WallID"}}},
        {"XWWHAI", 23},
        {"XWWPOINT", 7, {{0, "GID"}, {1, "Sno"}}},
        {"XWKHAI", 21, {{1, "WallID"}}},
        {"BRATHAI", 35},
        {"SLBTHAI", 18},
        {"SLBTPOINT", 7, {{0, "GID"}, {1, "Sno"}}},
    };
    // Built on the first call and shared by later ones, so references into it stay valid while the
    // program runs.
    return schema;
}

} // namespace sample
