// What follows from a bar's designation and size. Millimetres.
#pragma once

#include <string>
#include <string_view>

namespace rebar {

enum class BendUse { Tie, Anchorage };

/// Of a designation such as "D13" or "RB10.7", in whole millimetres; 0 for one that is not in the catalogue.
double GetBarNominalDiameter(std::string_view designation);

/// Of the digits of a designation; 0 when the text holds no number.
double ParseBarSize(std::string_view digits);

/// Over the ribs. A size that is not a standard one is its own outer diameter.
double GetDeformedBarOuterDiameter(double diameter);

/// The inner diameter of a bend, in bar diameters.
double GetBendFactor(double diameter, BendUse use);

/// To the bar's centre line.
double GetBendRadius(double diameter, BendUse use);

/// A high-strength hoop or stirrup tells its material by its leading letters; empty for any other bar.
std::string_view GetShearBarMaterialKind(std::string_view designation);

/// Of a hoop or stirrup: the stated grade for an ordinary deformed bar, else the kind that the designation implies.
std::string ChooseTieMaterial(std::string_view designation, std::string_view statedGrade);

} // namespace rebar
