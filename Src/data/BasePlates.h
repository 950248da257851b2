// The two tables of column base plates. The meaning of their columns is unknown, and nothing reads them yet.
#pragma once

#include "data/Table.h"

#include <array>
#include <string>

namespace data {

class Database;

struct BasePlateSectionRecord {
    std::int32_t value1 = 0;
    std::array<std::string, 3> texts2To4{};
    double value5 = 0;
    std::int32_t value6 = 0;
    double value7 = 0;
    std::array<std::int32_t, 3> ints8To10{};
    std::array<double, 2> values11To12{};
    std::array<std::int32_t, 2> ints13To14{};
    std::array<double, 3> values15To17{};
    std::int32_t value18 = 0;
};

struct ColumnBasePlateSectionRecord {
    std::int32_t value1 = 0;
    std::array<std::string, 3> texts2To4{};
    double value5 = 0;
    std::string text6;
};

extern Table<BasePlateSectionRecord> gBasePlateSections;
extern Table<ColumnBasePlateSectionRecord> gColumnBasePlateSections;

void ReadColumnBasePlateSections(const Database& database);
void ReadBasePlateSections(const Database& database);

} // namespace data
