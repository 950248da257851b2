/*
 * Derives from a bar's designation or diameter what the placing needs: nominal and outer diameter,
 * bend radius and material. The sizes and letters come from fixed tables, and GetBendRadius joins
 * the bend factor with the outer diameter. Input that no table knows raises no error but gives 0,
 * the size itself or an empty text.
 */
#include "rebar/BarSizes.h"

#include "data/Details.h"
#include "toolkit/Text.h"

#include <algorithm>
#include <cmath>

using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

// clang-format off
constexpr std::string_view kDesignations[] = {
    "D9", "D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38", "D41", "D51",
    "H10", "H13", "H16",
    "HDD10", "HDD13", "HDD16",
    "K6", "K10", "K13", "K16",
    "RB6", "RB7", "RB9", "RB11", "RB13", "RB6.2", "RB7.1", "RB9.0", "RB10.7", "RB12.6",
    "S6", "S10", "S13", "S16",
    "U6", "U7", "U9", "U11", "U13", "U7.1", "U9.0", "U10.7", "U12.6",
    "UD10", "UD13", "UD16",
    "UH6", "UH10", "UH13", "UH16",
    "UHD6", "UHD10", "UHD13", "UHD16",
};
// clang-format on

struct DeformedBar {
    double nominal;
    double outer;
};

constexpr DeformedBar kDeformedBarOuterDiameters[] = {
    {10, 11}, {13, 14}, {16, 18}, {19, 21}, {22, 25}, {25, 28},
    {29, 33}, {32, 36}, {35, 40}, {38, 43}, {41, 46}, {51, 58},
};

// Matched as a prefix in table order, so "UH" must stand before "U": otherwise "UHD13" would give
// "SBPD" instead of "UHY".
struct ShearBarSeries {
    std::string_view letters;
    std::string_view material;
};

/// The first that fits holds.
constexpr ShearBarSeries kShearBarSeries[] = {
    {"H", "HIDEC"}, {"K", "SBPDN"}, {"R", "SBPDN"}, {"S", "KSS"}, {"UH", "UHY"}, {"U", "SBPD"},
};

} // namespace

double GetBarNominalDiameter(std::string_view designation) {
    // Only an exact entry passes. This also ensures that a digit is found below, without which
    // substr would throw.
    if (std::ranges::find(kDesignations, designation) == std::end(kDesignations)) {
        return 0;
    }
    // Starts at the first digit: "RB10.7" gives 10.7 and so 11, "RB6.2" gives 6.
    return std::round(ParseBarSize(designation.substr(designation.find_first_of("123456789"))));
}

double ParseBarSize(std::string_view digits) {
    return ParseNumber(digits).value_or(0);
}

double GetDeformedBarOuterDiameter(double diameter) {
    // Compares exactly, so 13 gives 14, while 9, which has no entry, stays 9.
    const auto* const found = std::ranges::find(kDeformedBarOuterDiameters, diameter, &DeformedBar::nominal);
    return found != std::end(kDeformedBarOuterDiameters) ? found->outer : diameter;
}

double GetBendFactor(double diameter, BendUse use) {
    if (use == BendUse::Tie) {
        return diameter <= 16 ? 3 : diameter <= 38 ? 4 : 5;
    }
    return diameter <= gAnchorBendLimitSmall    ? gAnchorBendFactorSmall
           : diameter <= gAnchorBendLimitMedium ? gAnchorBendFactorMedium
                                                : gAnchorBendFactorLarge;
}

double GetBendRadius(double diameter, BendUse use) {
    // Half the bend's inner diameter plus half the bar's outer one. A tie of 13 has factor 3: (3 *
    // 13 + 14) / 2 = 26.5.
    return (GetBendFactor(diameter, use) * diameter + GetDeformedBarOuterDiameter(diameter)) / 2;
}

std::string_view GetShearBarMaterialKind(std::string_view designation) {
    for (const ShearBarSeries& series : kShearBarSeries) {
        if (designation.starts_with(series.letters)) {
            return series.material;
        }
    }
    return {};
}

std::string ChooseTieMaterial(std::string_view designation, std::string_view statedGrade) {
    // "HDD13" begins with H, so it gives "HIDEC" whatever grade is stated.
    return designation.starts_with('D') ? TrimField(statedGrade) : std::string(GetShearBarMaterialKind(designation));
}

} // namespace rebar
