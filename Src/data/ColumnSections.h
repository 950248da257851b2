// The sections of columns, foundation columns, posts and column-base wraps. Millimetres.
#pragma once

#include "data/FieldGroups.h"
#include "data/IndexedTable.h"

#include <array>
#include <tuple>

namespace data {

class Database;

/// A column's head and foot.
enum class ColumnEnd { Top, Base };

inline constexpr std::array kColumnEnds = {ColumnEnd::Top, ColumnEnd::Base};

template <typename Value>
struct PerColumnEnd {
    Value top{};
    Value base{};

    const Value& operator[](ColumnEnd end) const { return end == ColumnEnd::Top ? top : base; }
    Value& operator[](ColumnEnd end) { return end == ColumnEnd::Top ? top : base; }
};

struct Hoops {
    std::string diameter;
    std::int32_t countX = 0; ///< of legs
    std::int32_t countY = 0;
    std::string type; ///< the form
    double pitch = 0;
};

/// The hoops where the girders meet the column. What is empty or 0 is to be taken from the ordinary hoops (diameter,
/// counts) or from the building standards (pitch, grade).
struct JointHoops {
    std::string diameter;
    std::int32_t countX = 0;
    std::int32_t countY = 0;
    double pitch = 0;
    std::string grade;
};

/// The bars in the column's core.
struct AxialBars {
    std::string thickDiameter;
    std::string thinDiameter;
    std::array<std::int32_t, 4> counts{}; ///< X thick, thin; Y thick, thin
    double centerX = 0;                   ///< their position
    double centerY = 0;
};

struct ColumnBars {
    std::string thickBarDiameter;
    std::string thinBarDiameter;
    /// Main bars: X layer 1 thick, thin; X layer 2 thick, thin; then Y likewise.
    std::array<std::int32_t, 8> barCounts{};
    Hoops hoops;
    AxialBars axial;
    SpacedBars spacers;    ///< the bars that keep the width
    JointHoops jointHoops; ///< columns only
};

/// Where the X and the Y piece lie in the column: W across a piece's web, F along it.
struct SteelOffsets {
    double wx = 0;
    double fx = 0;
    double wy = 0;
    double fy = 0;
};

struct ColumnSteel {
    std::string type; ///< the pattern that the two pieces form: "H", "B", "P", "T", "C", "L", "LX" or "LY"
    SteelPiece x;
    SteelPiece y;
    SteelOffsets offsets;
};

/// A foundation column has only its name, `typeCode`, the sizes, `rcKind`, the bars and the tail code.
struct ColumnSectionRecord {
    StoryRange stories;
    std::string sectionName;
    std::int32_t kindCode = 0; ///< 3: the steel's W offsets count from the concrete's faces
    std::string typeCode;      ///< the concrete's shape; "0" is round
    double sizeX = 0;          ///< width B
    double sizeY = 0;          ///< depth or diameter D
    std::string rcKind;        ///< "1" or "A": one section over the whole height; otherwise top and base differ
    PerColumnEnd<ColumnBars> bars;
    PerColumnEnd<ColumnSteel> steel;
    std::string fillCode;  ///< "1": the tube is filled with concrete; the top's value, which holds for both ends
    std::string jointName; ///< of a column joint; columns only
    struct {
        std::string steelType;
        std::string baseFillCode; ///< the base's own `fillCode`
        std::string steelCode92;
        std::int32_t tailCode = 0;
    } stored; ///< nothing reads these yet
};

/// The concrete cast about the foot of a column.
struct ColumnBaseSectionRecord {
    std::int32_t story = 0;
    std::string sectionName;
    double sizeX = 0; ///< 0 when it is round
    double sizeY = 0;
    std::string mainBarDiameter;
    std::int32_t mainBarCountX = 0;
    std::int32_t mainBarCountY = 0;
    SpacedBars bands; ///< its hoops
    struct {
        std::string code3;
        double value6 = 0;
        std::tuple<std::int32_t, double, std::int32_t, double, std::int32_t, double, double> values12To18;
        std::tuple<std::int32_t, double, std::int32_t, double, std::int32_t, double, double> values19To25;
        std::int32_t value26 = 0;
    } stored; ///< nothing reads these yet
};

// Numbered as `MemberRecord::sectionIndex`, and indexed by name.
using ColumnSectionTable = IndexedTable<ColumnSectionRecord, std::string>;
extern ColumnSectionTable gColumnSections;
extern ColumnSectionTable gFoundationColumnSections;
extern ColumnSectionTable gPostSections;
extern IndexedTable<ColumnBaseSectionRecord, std::string> gColumnBaseSections;

extern ColumnSectionRecord gCurrentColumnSection;
extern ColumnBaseSectionRecord gCurrentColumnBaseSection;

void ReadColumnBaseSections(const Database& database);
void ReadFoundationColumnSections(const Database& database);
void ReadColumnSections(const Database& database, const Materials& materials);
void ReadPostSections(const Database& database, const Materials& materials);

} // namespace data
