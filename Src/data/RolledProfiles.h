// The catalogues of rolled channels and angles: the data's active one or, when that is empty, a built-in one.
#pragma once

#include <optional>

namespace data {

class Database;

/// Millimetres.
struct ProfileRadii {
    double r1 = 0; ///< at the root
    double r2 = 0; ///< at the toe
};

void ReadChannelProfiles(const Database& database);
void ReadAngleProfiles(const Database& database);

// Of the first profile with exactly these two outer dimensions and thicknesses.
std::optional<ProfileRadii> FindChannelProfileRadii(double aa, double bb, double t1, double t2);
std::optional<ProfileRadii> FindAngleProfileRadii(double aa, double bb, double tt);

} // namespace data
