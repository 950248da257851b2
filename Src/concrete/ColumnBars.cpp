/*
 * Lists the reinforcement of a column as named values, for host elements and for the library part.
 * Five functions of one signature each describe a group of bars at one column end, and kGroups
 * lets both outputs run through the same set. The host tables go through all groups for one end
 * before the next, then add the joint hoops if wanted; the parameter list takes each group for
 * both ends in turn. kEndPrefixes keeps the equal names of the two ends apart.
 */
#include "concrete/ColumnBars.h"

#include "data/Standards.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace data;
using namespace toolkit;

namespace concrete {
namespace {

// The three strings stand in the same order as the three names of a table row, so at the base
// D_reinforcement_main goes with BASE_ and Futo with B.
const PerColumnEnd<ValueNames> kEndPrefixes = {
    .top = {"柱頭_", "TOP_", "T"},
    .base = {"柱脚_", "BASE_", "B"},
};

ValueTable DescribeMainBars(const ColumnBars& bars, const ColumnBarGrades& grades) {
    return {
        {{"主筋太径", "D_reinforcement_main", "Futo"}, TrimField(bars.thickBarDiameter)},
        {{"主筋細径", "D_reinforcement_2nd_main", "Hoso"}, TrimField(bars.thinBarDiameter)},
        {{"主筋太径強度", "strength_reinforcement_main", "FutoKind"}, TrimField(grades.thick)},
        {{"主筋細径強度", "strength_reinforcement_2nd_main", "HosoKind"}, TrimField(grades.thin)},
    };
}

// The index is built from direction, layer and thickness: X starts at 0 and Y at 4, the second
// layer adds 2, and a thin bar adds 1. So counts[6] is Y, second layer, thick. The grades go
// unused, but the parameter must stay because kGroups needs one function type.
ValueTable DescribeBarCounts(const ColumnBars& bars, const ColumnBarGrades& /*grades*/) {
    const auto& counts = bars.barCounts;
    return {
        {{"主筋X方向1段筋太径本数", "count_main_X_1st", "FutoX1"}, counts[0]},
        {{"主筋X方向1段筋細径本数", "count_2nd_main_X_1st", "HosoX1"}, counts[1]},
        {{"主筋X方向2段筋太径本数", "count_main_X_2nd", "FutoX2"}, counts[2]},
        {{"主筋X方向2段筋細径本数", "count_2nd_main_X_2nd", "HosoX2"}, counts[3]},
        {{"主筋Y方向1段筋太径本数", "count_main_Y_1st", "FutoY1"}, counts[4]},
        {{"主筋Y方向1段筋細径本数", "count_2nd_main_Y_1st", "HosoY1"}, counts[5]},
        {{"主筋Y方向2段筋太径本数", "count_main_Y_2nd", "FutoY2"}, counts[6]},
        {{"主筋Y方向2段筋細径本数", "count_2nd_main_Y_2nd", "HosoY2"}, counts[7]},
    };
}

// The pitch is given twice: as stored under the first two names, and through Metres under
// HoopPich. The grade likewise has a row of its own for the library part, HoopObiAbaraKind.
ValueTable DescribeHoops(const ColumnBars& bars, const ColumnBarGrades& grades) {
    const Hoops& hoops = bars.hoops;
    return {
        {{"帯筋径", "D_reinforcement_band", "Hoop"}, TrimField(hoops.diameter)},
        {{"帯筋強度", "strength_reinforcement_band"}, TrimField(grades.hoop)},
        {{"帯筋ピッチ", "pitch_band"}, hoops.pitch},
        {{"帯筋X方向本数", "count_band_dir_X", "HoopNumX"}, hoops.countX},
        {{"帯筋Y方向本数", "count_band_dir_Y", "HoopNumY"}, hoops.countY},
        {{.parameter = "HoopPich"}, Metres(hoops.pitch)},
        {{.parameter = "HoopType"}, TrimField(hoops.type)},
        {{.parameter = "HoopObiAbaraKind"}, TrimField(grades.hoop)},
    };
}

// The four counts run X thick, X thin, Y thick, Y thin. As with the hoop pitch, the two centre
// distances appear once as stored and once in metres for the library part.
ValueTable DescribeAxialBars(const ColumnBars& bars, const ColumnBarGrades& /*grades*/) {
    const AxialBars& axial = bars.axial;
    return {
        {{"芯鉄筋太径", "D_reinforcement_axial", "ShinFuto"}, TrimField(axial.thickDiameter)},
        {{"芯鉄筋細径", "D_reinforcement_2nd_axial", "ShinHoso"}, TrimField(axial.thinDiameter)},
        {{"芯鉄筋X方向太径本数", "count_axial_X", "ShinFutoX"}, axial.counts[0]},
        {{"芯鉄筋X方向細径本数", "count_2nd_axial_X", "ShinHosoX"}, axial.counts[1]},
        {{"芯鉄筋Y方向太径本数", "count_axial_Y", "ShinFutoY"}, axial.counts[2]},
        {{"芯鉄筋Y方向細径本数", "count_2nd_axial_Y", "ShinHosoY"}, axial.counts[3]},
        {{"芯鉄筋X方向かぶり", "center_axial_X"}, axial.centerX},
        {{"芯鉄筋Y方向かぶり", "center_axial_Y"}, axial.centerY},
        {{.parameter = "ShinXKaburi"}, Metres(axial.centerX)},
        {{.parameter = "ShinYKaburi"}, Metres(axial.centerY)},
    };
}

// The pitch again has two rows, because the library part takes it in metres.
ValueTable DescribeSpacers(const ColumnBars& bars, const ColumnBarGrades& grades) {
    return {
        {{"幅止筋径", "D_bar_spacing", "Haba"}, TrimField(bars.spacers.diameter)},
        {{"幅止筋強度", "strength_bar_spacing", "HabaKind"}, TrimField(grades.spacer)},
        {{"幅止筋ピッチ", "pitch_bar_spacing"}, bars.spacers.pitch},
        {{.parameter = "HabaPich"}, Metres(bars.spacers.pitch)},
    };
}

/// Properties go end by end, parameters group by group.
constexpr std::array kGroups = {DescribeMainBars, DescribeBarCounts, DescribeHoops, DescribeAxialBars, DescribeSpacers};

// A default value, such as 0 or an empty string, counts as not stated, so a real zero cannot be
// expressed. Value is deduced from both arguments, which must therefore have exactly the same
// type.
template <typename Value>
Value StatedOr(const Value& stated, const Value& otherwise) {
    return stated != Value{} ? stated : otherwise;
}

// Diameter and counts fall back on the column's own hoops, grade and pitch on the building
// standards. With 2 hoop legs in X, a joint count of 0 gives 2 and a joint count of 3 stays 3.
// Text is trimmed before the test, so that the comparison is made on the bare value.
ValueTable DescribeJointHoops(const ColumnBars& bars) {
    const JointHoops& joint = bars.jointHoops;
    const std::string diameter = StatedOr(TrimField(joint.diameter), TrimField(bars.hoops.diameter));
    const std::string grade = StatedOr(TrimField(joint.grade), TrimField(gBuildingStandards.rebarSiguHoopMate));
    return {
        {{"仕口部帯筋径", "D_reinforcement_siguband"}, diameter},
        {{"仕口部帯筋強度", "strength_reinforcement_siguband"}, grade},
        {{"仕口部帯筋ピッチ", "pitch_siguband"}, StatedOr(joint.pitch, gBuildingStandards.rebarSiguHoopPitch)},
        {{"仕口部帯筋X方向本数", "count_siguband_dir_X"}, StatedOr(joint.countX, bars.hoops.countX)},
        {{"仕口部帯筋Y方向本数", "count_siguband_dir_Y"}, StatedOr(joint.countY, bars.hoops.countY)},
    };
}

// Both ends are listed in full even when the section count is 1, which is the case for rcKind 1
// and A. The concrete and that count belong to the whole column and carry no end prefix.
ValueTable DescribeBars(const ColumnSectionRecord& section, const ColumnMaterials& materials, bool hasJointZone) {
    ValueTable table = DescribeConcrete(materials.concreteName);
    table.push_back({{"断面数", "StbSectionNum_Column"}, section.rcKind == "1" || section.rcKind == "A" ? 1 : 2});
    for (const ColumnEnd end : kColumnEnds) {
        for (const auto describe : kGroups) {
            Append(table, kEndPrefixes[end], describe(section.bars[end], materials.rebarGrades[end]));
        }
        // The joint hoops are outside kGroups, so they reach host columns but not the library
        // part's parameters.
        if (hasJointZone) {
            Append(table, kEndPrefixes[end], DescribeJointHoops(section.bars[end]));
        }
    }
    return table;
}

} // namespace

ValueTable DescribeColumnBars(const ColumnSectionRecord& section, const ColumnMaterials& materials) {
    return DescribeBars(section, materials, true);
}

ValueTable DescribePostBars(const ColumnSectionRecord& section, const ColumnMaterials& materials) {
    return DescribeBars(section, materials, false);
}

// The group loop is the outer one here: main bars of both ends, then the counts of both ends, and
// so on. Swapping the loops would change the order of the parameters. The concrete and the section
// count are not included.
NamedValues ListColumnBarParameters(const ColumnSectionRecord& section, const ColumnMaterials& materials) {
    ValueTable table;
    for (const auto describe : kGroups) {
        for (const ColumnEnd end : kColumnEnds) {
            Append(table, kEndPrefixes[end], describe(section.bars[end], materials.rebarGrades[end]));
        }
    }
    return ListValues(table, &ValueNames::parameter);
}

} // namespace concrete
