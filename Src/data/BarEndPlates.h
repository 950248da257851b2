// The anchor plates in which a main bar may end in place of a hook. Millimetres.
#pragma once

#include "data/Table.h"

namespace data {

class Database;

/// The sizes are named after the parameters of the bars' library parts.
struct BarEndPlateRecord {
    double maxBarDiameter = 0;
    double plateR1 = 0;
    double plateBB = 0;
    double plateC = 0;
    double plateT = 0;
    double plateL = 0;
};

/// The rows of the plate tables in use, in the database's order; built-in rows when there are none.
extern Table<BarEndPlateRecord> gBarEndPlates;

void ReadBarEndPlates(const Database& database);

/// The first plate that takes a bar of this diameter; the largest built-in one when none does.
const BarEndPlateRecord& FindBarEndPlate(double barDiameter);

} // namespace data
