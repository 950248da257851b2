/*
 * Turns the reinforcement of a concrete beam section into named values. Small describers each give
 * the rows of one group for one zone, and the zone's prefixes are added as the rows are appended.
 * Both public functions use the same describers, but one builds a full table zone by zone, while
 * the other lists parameters group by group.
 */
#include "concrete/BeamBars.h"

#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace data;
using namespace toolkit;

namespace concrete {
namespace {

// Each zone has one prefix for each kind of name, in the order in which the tables below give the
// names: 始端_, START_ and L all belong to the start.
const PerBeamZone<ValueNames> kZonePrefixes = {
    .start = {"始端_", "START_", "L"},
    .center = {"中央_", "CENTER_", "C"},
    .end = {"終端_", "END_", "R"},
};

// Diameters come from the section but grades from the placement, so beams that share a section can
// differ in grade.
ValueTable DescribeMainBars(const ConcreteZone& zone, const BeamBarGrades& grades) {
    return {
        {{"主筋太径", "D_reinforcement_main", "Futo"}, TrimField(zone.thickBarDiameter)},
        {{"主筋細径", "D_reinforcement_2nd_main", "Hoso"}, TrimField(zone.thinBarDiameter)},
        {{"主筋太径種別", "strength_reinforcement_main", "FutoKind"}, TrimField(grades.thick)},
        {{"主筋細径種別", "strength_reinforcement_2nd_main", "HosoKind"}, TrimField(grades.thin)},
    };
}

/// The thick bars of the third layers have no user property.
ValueTable DescribeBarCounts(const ConcreteZone& zone, const BeamBarGrades& /*grades*/) {
    // Thick and thin alternate, layer by layer, the top before the bottom. The index is 6 for the
    // bottom, plus 2 for each layer after the first, plus 1 for thin: thin bars of the bottom's
    // second layer are 6 + 2 + 1 = 9. The grades are taken only to share the signature that
    // kGroups needs.
    const auto& counts = zone.barCounts;
    return {
        {{"上端主筋1段筋太径本数", "count_main_top_1st", "FU1"}, counts[0]},
        {{"上端主筋1段筋細径本数", "count_2nd_main_top_1st", "HU1"}, counts[1]},
        {{"上端主筋2段筋太径本数", "count_main_top_2nd", "FU2"}, counts[2]},
        {{"上端主筋2段筋細径本数", "count_2nd_main_top_2nd", "HU2"}, counts[3]},
        {{"", "count_main_top_3rd", "FU3"}, counts[4]},
        {{"上端主筋3段筋細径本数", "count_2nd_main_top_3rd", "HU3"}, counts[5]},
        {{"下端主筋1段筋太径本数", "count_main_bottom_1st", "FD1"}, counts[6]},
        {{"下端主筋1段筋細径本数", "count_2nd_main_bottom_1st", "HD1"}, counts[7]},
        {{"下端主筋2段筋太径本数", "count_main_bottom_2nd", "FD2"}, counts[8]},
        {{"下端主筋2段筋細径本数", "count_2nd_main_bottom_2nd", "HD2"}, counts[9]},
        {{"", "count_main_bottom_3rd", "FD3"}, counts[10]},
        {{"下端主筋3段筋細径本数", "count_2nd_main_bottom_3rd", "HD3"}, counts[11]},
    };
}

ValueTable DescribeStirrups(const ConcreteZone& zone, const BeamBarGrades& grades) {
    const Stirrups& stirrups = zone.stirrups;
    // The pitch appears twice: the parameter gets it through Metres, the other names get it as the
    // record holds it. STPType joins count and suffix into one text.
    return {
        {{"肋筋径", "D_stirrup", "STPkei"}, TrimField(stirrups.diameter)},
        {{.parameter = "STPType"}, std::to_string(stirrups.count) + stirrups.suffix},
        {{.parameter = "STPPit"}, Metres(stirrups.pitch)},
        {{"肋筋強度", "strength_stirrup", "SObiAbaraKind"}, TrimField(grades.stirrup)},
        {{"肋筋ピッチ", "pitch_stirrup"}, stirrups.pitch},
        {{"肋筋本数", "count_stirrup"}, stirrups.count},
    };
}

/// Properties go zone by zone, parameters group by group.
constexpr std::array kGroups = {DescribeMainBars, DescribeBarCounts, DescribeStirrups};

// The record counts one side and the value covers both, so 2 gives 4. The count is widened before
// doubling, which keeps the product from overflowing 32 bits.
ValueTable DescribeWebBars(const CountedBars& perSide) {
    return {
        {{"腹筋径", "D_reinforcement_web", "HaraKei"}, TrimField(perSide.diameter)},
        {{"腹筋本数", "count_web", "HaraNum"}, std::int64_t{perSide.count} * 2},
    };
}

/// How many different sections the beam has along its length.
std::int32_t CountSections(std::string_view rcType) {
    // Several codes stand for the same count. The comparison is exact, and an empty or unlisted
    // code gives 0.
    constexpr std::pair<std::string_view, std::int32_t> kCounts[] = {
        {"1", 1}, {"A", 1}, {"2", 2}, {"E", 2}, {"3", 3}, {"O", 3}, {"4", 3}, {"L", 3}, {"5", 3}, {"D", 3},
    };
    for (const auto& [type, count] : kCounts) {
        if (type == rcType) {
            return count;
        }
    }
    return 0;
}

} // namespace

// The concrete's rows and the section count come first, then 4 + 12 + 6 = 22 rows for each zone,
// and last the web bars, which belong to no zone and get no prefix.
ValueTable DescribeBeamBars(const BeamSectionRecord& section, const HorizontalPlacement& placement) {
    ValueTable table = DescribeConcrete(placement.concreteName);
    table.push_back({{"梁断面数", "StbSectionNum_Beam"}, CountSections(section.rcType)});
    for (const BeamZone zone : kBeamZones) {
        for (const auto describe : kGroups) {
            Append(table, kZonePrefixes[zone], describe(section.concrete[zone], placement.rebarGrades[zone]));
        }
    }
    Append(table, DescribeWebBars(section.webBars));
    return table;
}

NamedValues ListBeamBarParameters(const BeamSectionRecord& section, const HorizontalPlacement& placement) {
    ValueTable table;
    // The loops are nested the other way round from DescribeBeamBars; swapping them would change
    // the order of the list.
    for (const auto describe : kGroups) {
        for (const BeamZone zone : kBeamZones) {
            Append(table, kZonePrefixes[zone], describe(section.concrete[zone], placement.rebarGrades[zone]));
        }
    }
    Append(table, DescribeWebBars(section.webBars));
    return ListValues(table, &ValueNames::parameter);
}

} // namespace concrete
