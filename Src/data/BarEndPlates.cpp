/*
 * Loads the plate sizes and picks one by bar diameter. ReadBarEndPlates fills the shared table,
 * and FindBarEndPlate takes the first row that is large enough, so the order of the rows decides
 * the result.
 */
#include "data/BarEndPlates.h"

#include "data/Database.h"

#include <algorithm>

namespace data {

Table<BarEndPlateRecord> gBarEndPlates;

namespace {

constexpr std::array<BarEndPlateRecord, 9> kBuiltInPlates = {{
    {17.5, 43, 26, 30, 7, 47},
    {20.5, 50, 32, 36, 7, 47},
    {23.5, 55, 35, 39, 8, 53},
    {27, 65, 41, 46, 9, 59},
    {30.5, 75, 46, 51, 10, 70},
    {33.5, 80, 50, 54, 11, 76},
    {36.5, 90, 54, 59, 13, 83},
    {39.5, 95, 58, 63, 15, 90},
    {46, 100, 63, 69, 16, 96},
}};

void MapPlate(const Row& row, BarEndPlateRecord& plate) {
    // The numbers count through the columns of both joined tables, so a column added to either may
    // shift them.
    row.Read({
        {5, plate.maxBarDiameter},
        {6, plate.plateR1},
        {7, plate.plateBB},
        {8, plate.plateC},
        {9, plate.plateT},
        {10, plate.plateL},
    });
}

} // namespace

void ReadBarEndPlates(const Database& database) {
    gBarEndPlates = ReadTable<BarEndPlateRecord>(
        database, "SELECT * from TkPlateCtrl a, TkPlate b on a.TblID=b.TblID where a.Useflag='1'", MapPlate);
    if (gBarEndPlates.Count() == 0) {
        for (const BarEndPlateRecord& plate : kBuiltInPlates) {
            gBarEndPlates.Append(plate);
        }
    }
}

const BarEndPlateRecord& FindBarEndPlate(double barDiameter) {
    // Nothing is sorted here. Among the built-in rows a bar of 25 passes over 23.5 and gets the
    // row for 27.
    const auto found = std::ranges::find_if(
        gBarEndPlates, [&](const BarEndPlateRecord& plate) { return plate.maxBarDiameter >= barDiameter; });
    return found != gBarEndPlates.end() ? *found : kBuiltInPlates.back();
}

} // namespace data
