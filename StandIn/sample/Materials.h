// What holds for the whole building. Millimetres.
#pragma once

#include "sample/Model.h"

namespace sample {

/// The concrete over the outermost bars (kaburi): in the ground, and above it.
constexpr int kGroundCover = 70;
constexpr int kCover = 40;

/// "D25" for 25.
std::string Designation(int barSize);

/// SD295 up to D16, SD345 up to D25, SD390 beyond.
std::string GradeOf(int barSize);

/// The active tables of concrete and bar grades: Fc27 for foundations and foundation girders, Fc24 for all else, and
/// `GradeOf` for every standard bar.
void WriteMaterials(Model& model);

/// The building standards: the covers of small beams, and the panel hoops of a section that names none.
void WriteStandards(Model& model);

} // namespace sample
