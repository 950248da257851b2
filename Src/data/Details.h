// The reinforcement of the concrete members: one detail per member. Millimetres and degrees, in the model's frame.
// Texts are as stored, not trimmed. An `id` only ties a record to its children in the database.
#pragma once

#include "data/Table.h"
#include "frame/context/Settings.h"
#include "toolkit/Geometry.h"

#include <array>
#include <string>

namespace data {

class Database;

using context::GridNode;
using toolkit::Point2D;
using toolkit::Point3D;
using toolkit::Segment3D;

// The inner diameter of an anchorage's bend is a factor times the bar's diameter. Each limit is the thickest bar that
// takes its factor.
inline constexpr double gAnchorBendLimitSmall = 16;
inline constexpr double gAnchorBendLimitMedium = 29;
inline constexpr double gAnchorBendFactorSmall = 3;
inline constexpr double gAnchorBendFactorMedium = 4;
inline constexpr double gAnchorBendFactorLarge = 5;

/// The class of a detail's member.
enum class BzType : std::int32_t { Column = 1, Girder = 2, Beam = 3, OtherColumn = 4, Foundation = 5, Pile = 6 };

/// One piece of an anchorage or of a hoop.
struct DetailSolidRecord {
    std::int32_t id = 0;
    std::int32_t kind = 0; ///< 2 straight, 3 a bend
    double angle = 0;      ///< of a bend; signed
    Table<Point3D> points;
    std::int32_t value7 = 0; ///< nothing reads it yet
};

/// A stretch of hoops, panel hoops or stirrups with one bar and one pitch.
struct DetailHoopStpRecord {
    /// The corners of the start face, then those opposite them in the end face. In a beam a face begins with its top
    /// edge. In a round column only the heights of the first and the third count: its bottom and its top.
    std::array<Point3D, 8> points;
    std::string barSeries; ///< the designation's letters, such as "D"
    std::string barSpec;   ///< its digits, such as "13"
    std::string barMaterial;
    std::int32_t endsOnly = 0; ///< not 0: only the first and the last position carry a stirrup
    std::int32_t legKind = 0;  ///< 1: a stirrup is measured along the face's second edge, not along its top
    std::int32_t pitch = 0;
    /// 0: not placed. In a beam the units digit is the zone (1 start, 2 centre, 3 end) and the tens digit a taper
    /// (1 on the start side, 2 on the end side).
    std::int32_t endCondition = 0;
    std::int32_t id = 0;
    Table<DetailSolidRecord> solids;
    struct {
        std::int32_t value2 = 0;
        std::int32_t value34 = 0;
    } stored; ///< nothing reads these yet
};

struct DetailMainBarRecord {
    std::int32_t id = 0;
    std::int32_t cornerCode = 0; ///< 300, 600, 900 or 1200: the bar sits in a bend of the hoop
    Point2D cornerDir;           ///< in which such a bar is shifted
    std::string barSize;         ///< the diameter, in digits
    std::string barMaterial;
    Table<Point3D> points;                     ///< 1 and 2 are the ends of the straight part
    Table<DetailSolidRecord> anchorageSolids1; ///< at a column's top, at a beam's start
    Table<DetailSolidRecord> anchorageSolids2; ///< at a column's bottom, at a beam's end
    std::int32_t bottomPlateFlag = 0;          ///< an end plate at a column's bottom, at a beam's start
    std::int32_t topPlateFlag = 0;             ///< an end plate at a column's top, at a beam's end
    struct {
        std::string barSeries; ///< the letters before `barSize`
        double value6 = 0;
        double value10 = 0;
        std::int32_t value11 = 0;
        double value12 = 0;
        std::array<std::int32_t, 2> ints13To14{};
        std::int32_t value19 = 0;
    } stored; ///< nothing reads these yet
};

/// Straight beam bars without anchorage. Point n of each list belongs to bar n.
struct DetailSubHoopStpRecord {
    std::int32_t id = 0;
    Table<Point3D> startPoints;
    Table<Point3D> endPoints;
    Table<Point3D> infoPoints;  ///< y is the bar's diameter
    std::int32_t setCount1 = 0; ///< the row's count, raised to the longest of the three lists
    struct {
        std::string text3;
        std::int32_t setCount2 = 0; ///< the same for a second set of lists
        Table<Point3D> startPoints2;
        Table<Point3D> endPoints2;
        Table<Point3D> infoPoints2;
        std::int32_t value5 = 0;
    } stored; ///< nothing reads these yet

    /// The bars that all three lists hold.
    std::int32_t BarCount() const;
};

/// One segment of a foundation or pile bar.
struct DetailKisoKuiBlockRecord {
    std::int32_t id = 0;
    std::int32_t pointCount = 0; ///< 3 for a bent segment
    Point3D start;
    Point3D end;
    Point3D third;     ///< of a bent segment
    double radius = 0; ///< of a bend, or of a pile's hoop
    double angle = 0;
    Table<Point3D> points;                  ///< `pointCount` of them
    std::array<std::int32_t, 3> ints3To5{}; ///< nothing reads these yet
};

/// One bar of a foundation (kiso) or a pile (kui).
struct DetailKisoKuiSubRecord {
    std::int32_t id = 0;
    std::string barSpec; ///< the whole designation, such as "D13"
    Table<DetailKisoKuiBlockRecord> blocks;
    std::array<std::int32_t, 2> ints2To3{}; ///< nothing reads these yet
};

struct DetailRecord {
    std::int32_t id = 0;
    BzType bzType{};
    GridNode node; ///< a beam's start node, a column's lower node
    std::int32_t endGridX = 0;
    std::int32_t endGridY = 0;
    Segment3D axis;
    std::int32_t sectionShape = 0;       ///< 0 rectangular, 1 round; other values occur
    std::array<double, 2> sectionDims{}; ///< the width, and the depth or diameter
    std::int16_t coverTop = 0;
    std::int16_t coverBottom = 0;
    std::int16_t coverLeft = 0;
    std::int16_t coverRight = 0;
    Table<DetailHoopStpRecord> hoopStps;      ///< a column's hoops, a beam's stirrups
    Table<DetailHoopStpRecord> panelHoopStps; ///< a column's hoops within the depth of its girders
    Table<DetailMainBarRecord> mainBars;
    Table<DetailSubHoopStpRecord> subHoopStps;
    Table<DetailKisoKuiSubRecord> kisoKuiSubs;
    struct {
        std::string text2;
        std::int32_t value6 = 0;
        std::int32_t value9 = 0;
        std::array<double, 6> values16To21{};
        std::array<std::string, 3> texts22To24{};
        std::int32_t value25 = 0;
        std::array<double, 4> moreSectionDims{}; ///< two further pairs like `sectionDims`
    } stored;                                    ///< nothing reads these yet
};

extern Table<DetailRecord> gColumnDetails; ///< of both column classes
extern Table<DetailRecord> gGirderDetails;
extern Table<DetailRecord> gBeamDetails;
extern Table<DetailRecord> gFoundationDetails;
extern Table<DetailRecord> gPileDetails;

/// Every list keeps the database's order; that of a missing table is empty.
void ReadDetails(const Database& database);

} // namespace data
