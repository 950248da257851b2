/*
 * Loads the catalogues of rolled channels and angles and answers which radii belong to a profile
 * of given dimensions. Both shapes go through ReadCatalogue, which takes the active rows of the
 * database or falls back on a built-in list, then indexes the result by size. The Find functions
 * search whatever the last read left in the global catalogues, so before the first read they give
 * nothing.
 */
#include "data/RolledProfiles.h"

#include "data/Database.h"

#include <span>

namespace data {

ProfileCatalogue<ChannelProfileRecord> gChannelProfiles;
ProfileCatalogue<AngleProfileRecord> gAngleProfiles;

namespace {

// Holds only what the radius lookup needs. The letter is added when the list is copied into a
// catalogue, and mm stays 0 there.
template <typename Record>
struct BuiltIn {
    typename Record::Size size;
    ProfileRadii radii;
};

// Each entry is the size in the order aa, bb, t1, t2, followed by r1 and r2. The outer dimensions
// alone do not identify a profile: 150 by 75 has radii 10 and 5 with thicknesses 6.5 and 10, but
// 15 and 7.5 with 9 and 12.5.
constexpr BuiltIn<ChannelProfileRecord> kBuiltInChannels[] = {
    {{75, 40, 5, 7}, {8, 4}},         {{100, 50, 5, 7.5}, {8, 4}},     {{125, 65, 6, 8}, {8, 4}},
    {{150, 75, 6.5, 10}, {10, 5}},    {{150, 75, 9, 12.5}, {15, 7.5}}, {{180, 75, 7, 10.5}, {11, 5.5}},
    {{200, 80, 7.5, 11}, {12, 6}},    {{200, 90, 8, 13.5}, {14, 7}},   {{250, 90, 9, 13}, {14, 7}},
    {{250, 90, 11, 14.5}, {17, 8.5}}, {{300, 90, 9, 13}, {14, 7}},     {{300, 90, 10, 15.5}, {19, 9.5}},
    {{300, 90, 12, 16}, {19, 9.5}},   {{380, 100, 10.5, 16}, {18, 9}}, {{380, 100, 13, 16.5}, {18, 9}},
    {{380, 100, 13, 20}, {24, 12}},
};

// Each entry is aa, bb, tt, then the two radii. Unequal angles have the longer leg first, so with
// this list a search for 90, 75, 9 succeeds and one for 75, 90, 9 does not.
constexpr BuiltIn<AngleProfileRecord> kBuiltInAngles[] = {
    {{25, 25, 3}, {4, 2}},       {{30, 30, 3}, {4, 2}},       {{40, 40, 3}, {4.5, 2}},    {{40, 40, 5}, {4.5, 3}},
    {{45, 45, 4}, {6.5, 3}},     {{45, 45, 5}, {6.5, 3}},     {{50, 50, 4}, {6.5, 3}},    {{50, 50, 5}, {6.5, 3}},
    {{50, 50, 6}, {6.5, 4.5}},   {{60, 60, 4}, {6.5, 3}},     {{60, 60, 5}, {6.5, 3}},    {{65, 65, 5}, {8.5, 3}},
    {{65, 65, 6}, {8.5, 4}},     {{65, 65, 8}, {8.5, 6}},     {{70, 70, 6}, {8.5, 4}},    {{75, 75, 6}, {8.5, 4}},
    {{75, 75, 9}, {8.5, 6}},     {{75, 75, 12}, {8.5, 6}},    {{80, 80, 6}, {8.5, 4}},    {{90, 90, 6}, {10, 5}},
    {{90, 90, 7}, {10, 5}},      {{90, 90, 10}, {10, 7}},     {{90, 90, 13}, {10, 7}},    {{100, 100, 7}, {10, 5}},
    {{100, 100, 10}, {10, 7}},   {{100, 100, 13}, {10, 7}},   {{120, 120, 8}, {12, 5}},   {{130, 130, 9}, {12, 6}},
    {{130, 130, 12}, {12, 8.5}}, {{130, 130, 15}, {12, 8.5}}, {{150, 150, 12}, {14, 7}},  {{150, 150, 15}, {14, 10}},
    {{150, 150, 19}, {14, 10}},  {{175, 175, 12}, {15, 11}},  {{175, 175, 15}, {15, 11}}, {{200, 200, 15}, {17, 12}},
    {{200, 200, 20}, {17, 12}},  {{200, 200, 25}, {17, 12}},  {{250, 250, 25}, {24, 12}}, {{250, 250, 35}, {24, 18}},
    {{90, 75, 9}, {8.5, 6}},     {{100, 75, 7}, {10, 5}},     {{100, 75, 10}, {10, 7}},   {{125, 75, 7}, {10, 5}},
    {{125, 75, 10}, {10, 7}},    {{125, 75, 13}, {10, 7}},    {{125, 90, 10}, {10, 7}},   {{125, 90, 13}, {10, 7}},
    {{150, 90, 9}, {12, 6}},     {{150, 90, 12}, {12, 8.5}},  {{150, 100, 9}, {12, 6}},   {{150, 100, 12}, {12, 8.5}},
    {{150, 100, 15}, {12, 8.5}}, {{200, 90, 9}, {14, 7}},     {{250, 90, 10}, {17, 8.5}}, {{250, 90, 12}, {17, 8.5}},
    {{300, 90, 11}, {19, 9.5}},  {{300, 90, 13}, {19, 9.5}},  {{350, 100, 12}, {22, 11}}, {{400, 100, 13}, {24, 12}},
};

/// The query gives the shape's letter, the dimensions, the two radii and MM, in this order.
template <typename Record>
ProfileCatalogue<Record> ReadCatalogue(const Database& database, std::string_view query, const char* letter,
                                       std::span<const BuiltIn<Record>> builtIn) {
    Table<Record> profiles = ReadTable<Record>(database, query, [](const Row& row, Record& profile) {
        // The radii follow the letter and the dimensions, so their column depends on the shape: 1
        // + 4 = 5 for channels and 1 + 3 = 4 for angles. The column numbers in the second Read
        // count from there.
        const int radii = 1 + static_cast<int>(profile.size.size());
        row.Read({{0, profile.kei}, {1, profile.size}});
        row.Read(radii, {{0, profile.radii.r1}, {1, profile.radii.r2}, {2, profile.mm}});
    });
    // The built-in list replaces an empty result and is never merged: a single active row in the
    // data is enough to keep all of it out.
    if (profiles.Count() == 0) {
        for (const auto& [size, radii] : builtIn) {
            profiles.Append({size, radii, letter});
        }
    }
    // Indexing comes last, so that the built-in rows are covered as well.
    return {std::move(profiles), &Record::size};
}

// Hands out a copy, so the caller holds no pointer into a catalogue that a later read replaces.
template <typename Record>
std::optional<ProfileRadii> GetRadii(const Record* profile) {
    return profile != nullptr ? std::optional(profile->radii) : std::nullopt;
}

} // namespace

void ReadChannelProfiles(const Database& database) {
    // The number of dimension columns must equal the length of the record's Size, four here;
    // otherwise ReadCatalogue would take the radii from the wrong columns.
    constexpr std::string_view kQuery = "SELECT TB2.KEI, TB2.AA, TB2.BB, TB2.T1, TB2.T2, TB2.R1, TB2.R2, TB2.MM "
                                        "FROM RolCCtrl TB1, RolC TB2 WHERE TB1.UseFlag='1' and TB1.TblID=TB2.TblID";
    gChannelProfiles = ReadCatalogue<ChannelProfileRecord>(database, kQuery, "M", kBuiltInChannels);
}

void ReadAngleProfiles(const Database& database) {
    constexpr std::string_view kQuery = "SELECT TB2.KEI, TB2.AA, TB2.BB, TB2.TT, TB2.R1, TB2.R2, TB2.MM "
                                        "FROM RolLCtrl TB1, RolL TB2 WHERE TB1.UseFlag='1' and TB1.TblID=TB2.TblID";
    gAngleProfiles = ReadCatalogue<AngleProfileRecord>(database, kQuery, "L", kBuiltInAngles);
}

std::optional<ProfileRadii> FindChannelProfileRadii(double aa, double bb, double t1, double t2) {
    return GetRadii(gChannelProfiles.Find({aa, bb, t1, t2}));
}

// The values form the key in this order and must match exactly, without a tolerance. An angle of
// 90, 90, 7 in the built-in list gives 10 and 5, while a thickness of 7.1 gives no radii.
std::optional<ProfileRadii> FindAngleProfileRadii(double aa, double bb, double tt) {
    return GetRadii(gAngleProfiles.Find({aa, bb, tt}));
}

} // namespace data
