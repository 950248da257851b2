// The building's frame: its grid lines and stories. Millimetres.
//
// Grid lines and levels are numbered from 1; n spans have n + 1 lines, and n stories n + 1 levels, story k standing on
// level k. Numbers 0 and n + 2 stand for "outside the frame" and lie at 0; story n + 2 is the one below the base.
#pragma once

#include "data/Table.h"

#include <string>

namespace data {

class Database;

extern std::string gBuildingName;
extern std::int32_t gSpanCountX;
extern std::int32_t gSpanCountY;
extern std::int32_t gStoryCount;

extern Table<double> gStoryHeights;
/// With the origin offsets of the conversion settings.
extern Table<double> gGridX;
extern Table<double> gGridY;
/// Above level 1. The members' z coordinates count from there too.
extern Table<double> gStoryLevels;
/// The elevation of level 1 in the project.
extern double gLevelOffset;

/// The names of the grid lines of one direction, or of the levels.
class NameList {
public:
    NameList() = default;
    explicit NameList(Table<std::string> names) : names_(std::move(names)) {}

    /// Empty for a number outside the frame, such as the -1 and -2 of a node off the grid.
    const std::string& operator[](std::int32_t number) const { return names_[names_.Contains(number) ? number : 0]; }

private:
    Table<std::string> names_;
};

extern NameList gGridNamesX;
extern NameList gGridNamesY;
extern NameList gStoryNames;

// In the order in which they depend on each other.
bool ReadBuildingOutline(const Database& database);
bool ReadSpanLengths(const Database& database);
void ReadGridNames(const Database& database);
void BuildGridCoordinates();

} // namespace data
