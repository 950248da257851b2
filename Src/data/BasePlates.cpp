/*
 * Copies the two base plate tables into global tables, one record for each row.
 */
#include "data/BasePlates.h"

#include "data/Database.h"

namespace data {

Table<BasePlateSectionRecord> gBasePlateSections;
Table<ColumnBasePlateSectionRecord> gColumnBasePlateSections;

namespace {

void MapBasePlate(const Row& row, BasePlateSectionRecord& plate) {
    // The query selects every column, so these numbers depend on the column order of the table. An
    // array takes consecutive columns from its number on: texts2To4 fills from 2, 3 and 4, and the
    // next entry starts at 5.
    row.Read({
        {1, plate.value1},
        {2, plate.texts2To4},
        {5, plate.value5},
        {6, plate.value6},
        {7, plate.value7},
        {8, plate.ints8To10},
        {11, plate.values11To12},
        {13, plate.ints13To14},
        {15, plate.values15To17},
        {18, plate.value18},
    });
}

void MapColumnBasePlate(const Row& row, ColumnBasePlateSectionRecord& plate) {
    row.Read({{1, plate.value1}, {2, plate.texts2To4}, {5, plate.value5}, {6, plate.text6}});
}

} // namespace

void ReadColumnBasePlateSections(const Database& database) {
    gColumnBasePlateSections =
        ReadTable<ColumnBasePlateSectionRecord>(database, "SELECT * FROM [CBPSTA]", MapColumnBasePlate);
}

void ReadBasePlateSections(const Database& database) {
    gBasePlateSections = ReadTable<BasePlateSectionRecord>(database, "SELECT * FROM [BPLSTA]", MapBasePlate);
}

} // namespace data
