// The catalogues of rolled channels and angles: the data's active one or, when that is empty, a built-in one.
#pragma once

#include "data/IndexedTable.h"

#include <array>
#include <optional>
#include <string>

namespace data {

class Database;

/// Millimetres.
struct ProfileRadii {
    double r1 = 0; ///< at the root
    double r2 = 0; ///< at the toe
};

template <std::size_t DimensionCount>
struct RolledProfileRecord {
    using Size = std::array<double, DimensionCount>;

    Size size{}; ///< the two outer dimensions, then the thicknesses
    ProfileRadii radii;
    // Nothing reads these two yet.
    std::string kei; ///< the shape's letter
    std::int32_t mm = 0;
};

using ChannelProfileRecord = RolledProfileRecord<4>;
using AngleProfileRecord = RolledProfileRecord<3>;

template <typename Record>
using ProfileCatalogue = IndexedTable<Record, typename Record::Size>;

extern ProfileCatalogue<ChannelProfileRecord> gChannelProfiles;
extern ProfileCatalogue<AngleProfileRecord> gAngleProfiles;

void ReadChannelProfiles(const Database& database);
void ReadAngleProfiles(const Database& database);

// Of the first profile with exactly these two outer dimensions and thicknesses.
std::optional<ProfileRadii> FindChannelProfileRadii(double aa, double bb, double t1, double t2);
std::optional<ProfileRadii> FindAngleProfileRadii(double aa, double bb, double tt);

} // namespace data
