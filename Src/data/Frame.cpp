/*
 * Turns the building's outline, span lengths and names from the database into numbered grid lines
 * and levels. The counts that `ReadBuildingOutline` stores decide how many rows the later reads
 * must find, and `BuildGridCoordinates` then sums the lengths into coordinates, so the four run in
 * the header's order. The results are kept in globals. The two reads that can fail store nothing
 * until their checks have passed, which leaves the earlier values in place after a failure.
 */
#include "data/Frame.h"

#include "data/Database.h"
#include "frame/context/Settings.h"
#include "toolkit/Text.h"

#include <algorithm>
#include <cmath>

namespace data {

std::string gBuildingName;
std::int32_t gSpanCountX = 0;
std::int32_t gSpanCountY = 0;
std::int32_t gStoryCount = 0;
Table<double> gStoryHeights;
Table<double> gGridX;
Table<double> gGridY;
Table<double> gStoryLevels;
double gLevelOffset = 0;
NameList gGridNamesX;
NameList gGridNamesY;
NameList gStoryNames;

namespace {

/// Of spans per direction, and of stories: the limit of the structural data's format.
constexpr std::int32_t kMaxCount = 97;

/// Of a span or a story: far beyond any building, and small enough for sums and squares to stay finite.
constexpr double kMaxLength = 1e100;

std::int32_t gBaseStoryIndex = 0;
double gBaseStoryDepth = 0; ///< of that story's floor below the project's zero
Table<double> gSpanLengthsX;
Table<double> gSpanLengthsY;

/// One value per row of KEI002 or DWTNAME, for the directions X, Y and Z.
template <typename Value>
using ByDirection = std::array<Table<Value>, 3>;

/// Nothing unless each direction has exactly one row for each number from 1 to its count.
template <typename Value>
std::optional<ByDirection<Value>> ReadByDirection(const Database& database, std::string_view query,
                                                  const std::array<std::int32_t, 3>& counts) {
    std::array<std::vector<std::pair<std::int32_t, Value>>, 3> rows;
    const bool present = database.ForEachRow(query, [&](const Row& row) {
        const std::string direction = row.Text(0);
        // Only the first character decides, and a row with another letter or an empty direction is
        // skipped rather than treated as an error.
        if (!direction.empty() && direction[0] >= 'X' && direction[0] <= 'Z') {
            auto& [number, value] = rows[direction[0] - 'X'].emplace_back();
            row.Read({{1, number}, {2, value}});
        }
    });
    if (!present) {
        return std::nullopt;
    }

    ByDirection<Value> values;
    for (std::size_t direction = 0; direction < rows.size(); ++direction) {
        // Rows may arrive in any order; sorting the pairs orders them by number and puts
        // duplicates side by side.
        std::ranges::sort(rows[direction]);
        for (auto& [number, value] : rows[direction]) {
            values[direction].Append(std::move(value));
            // The count after appending is the number that a list without gaps has here. Numbers
            // 1, 2, 2 fail at the third row (2 against 3), and 1, 3 at the second (3 against 2).
            if (number != values[direction].Count()) {
                return std::nullopt;
            }
        }
        // Catches rows missing at the end: 1, 2 passes the loop but not a count of 3.
        if (values[direction].Count() != counts[direction]) {
            return std::nullopt;
        }
    }
    return values;
}

NameList MakeDefaultNames(char direction, std::int32_t count) {
    Table<std::string> names;
    for (std::int32_t number = 1; number <= count; ++number) {
        names.Append(toolkit::Format("%c%d", direction, number));
    }
    return NameList(std::move(names));
}

// Turns n lengths into n + 2 rows: the origin, a running sum after each length, and a closing 0.
// Lengths 6000 and 7000 with origin 500 give 500, 6500, 13500 and 0.
Table<double> Accumulate(const Table<double>& lengths, double origin) {
    Table<double> coordinates;
    double sum = 0;
    coordinates.Append(origin);
    for (const double length : lengths) {
        sum += length;
        coordinates.Append(sum + origin);
    }
    coordinates.Append(0); // outside the frame
    return coordinates;
}

} // namespace

bool ReadBuildingOutline(const Database& database) {
    struct Outline {
        std::string name;
        std::int32_t spanCountX;
        std::int32_t spanCountY;
        std::array<std::int32_t, 3> storyCounts; ///< three groups of stories, which the module need not tell apart
        std::int32_t baseStoryIndex;
        double baseStoryDepth;
    };
    const auto rows = ReadTable<Outline>(database, "SELECT * FROM [KEI001]", [](const Row& row, Outline& outline) {
        row.Read({
            {0, outline.name},
            {2, outline.spanCountX},
            {3, outline.spanCountY},
            {4, outline.storyCounts},
            {7, outline.baseStoryIndex},
            {8, outline.baseStoryDepth},
        });
    });
    if (rows.Count() == 0) {
        return false;
    }

    const Outline& outline = rows[1];
    const auto isCount = [](std::int32_t value) { return value >= 0 && value <= kMaxCount; };
    if (!isCount(outline.spanCountX) || !isCount(outline.spanCountY) ||
        !std::ranges::all_of(outline.storyCounts, isCount)) {
        return false;
    }
    // The groups have passed the check one by one, so the sum is at most 3 * 97 = 291 and cannot
    // overflow.
    const std::int32_t storyCount = outline.storyCounts[0] + outline.storyCounts[1] + outline.storyCounts[2];
    // The highest level is `storyCount + 1`. An index below 1 passes, and `BuildGridCoordinates`
    // treats it as level 1.
    if (!isCount(storyCount) || outline.baseStoryIndex > storyCount + 1) {
        return false;
    }

    gBuildingName = outline.name;
    gSpanCountX = outline.spanCountX;
    gSpanCountY = outline.spanCountY;
    gStoryCount = storyCount;
    gBaseStoryIndex = outline.baseStoryIndex;
    gBaseStoryDepth = outline.baseStoryDepth;
    return true;
}

bool ReadSpanLengths(const Database& database) {
    auto lengths = ReadByDirection<double>(database, "SELECT * FROM [KEI002]", {gSpanCountX, gSpanCountY, gStoryCount});
    const auto areLengths = [](const Table<double>& values) {
        // A NaN fails here too, since comparing one gives false. Negative lengths pass.
        return std::ranges::all_of(values, [](double length) { return std::abs(length) <= kMaxLength; });
    };
    if (!lengths || !std::ranges::all_of(*lengths, areLengths)) {
        return false;
    }
    gSpanLengthsX = std::move((*lengths)[0]);
    gSpanLengthsY = std::move((*lengths)[1]);
    gStoryHeights = std::move((*lengths)[2]);
    return true;
}

void ReadGridNames(const Database& database) {
    const std::array counts = {gSpanCountX + 1, gSpanCountY + 1, gStoryCount + 1};
    auto names = ReadByDirection<std::string>(database, "SELECT * FROM [DWTNAME]", counts);
    // One inconsistent direction is enough to give all three their default names, such as X1, X2
    // and X3 for two spans.
    if (!names) {
        gGridNamesX = MakeDefaultNames('X', counts[0]);
        gGridNamesY = MakeDefaultNames('Y', counts[1]);
        gStoryNames = MakeDefaultNames('Z', counts[2]);
        return;
    }
    auto& [namesX, namesY, levelNames] = *names;
    for (std::int32_t level = 1; level <= levelNames.Count(); ++level) {
        // Only levels get a substitute for an empty name, "(Z3)" for level 3; an empty grid line
        // name stays empty.
        if (levelNames[level].empty()) {
            levelNames.Edit(level) = toolkit::Format("(Z%d)", level);
        }
    }
    gGridNamesX = NameList(std::move(namesX));
    gGridNamesY = NameList(std::move(namesY));
    gStoryNames = NameList(std::move(levelNames));
}

void BuildGridCoordinates() {
    gGridX = Accumulate(gSpanLengthsX, context::gConversionSettings.originOffsetX);
    gGridY = Accumulate(gSpanLengthsY, context::gConversionSettings.originOffsetY);
    gStoryLevels = Accumulate(gStoryHeights, 0);
    // Levels 0, 4000 and 7000 with base index 2 and depth 500 give 0 - 4000 - 500 = -4500, which
    // puts level 2 at -500, the given depth below zero.
    gLevelOffset = 0 - gStoryLevels[std::max(gBaseStoryIndex, 1)] - gBaseStoryDepth;
}

} // namespace data
