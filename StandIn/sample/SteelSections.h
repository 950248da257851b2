// The sections and joints of steel members. Millimetres. The cells in `more` go into the row last, for whatever has no
// field.
#pragma once

#include "sample/Sections.h"

#include <array>
#include <optional>

namespace sample {

/// The material numbers that `WriteSteelGrades` gives.
enum class SteelGrade { SS400 = 1, SN490B = 2, BCR295 = 3 };

void WriteSteelGrades(Model& model);

struct SteelPiece {
    std::string shape; ///< "H", "BH", "B", "P", "CT" and so on
    double h = 0;
    double b = 0;
    double tw = 0;
    double tf = 0;
    double r = 0;
    SteelGrade grade = SteelGrade::SS400;
};

/// The steel of a beam's end, where it differs from the centre's.
struct Haunch {
    SteelPiece piece;
    double length = 0;
};

struct SteelBeamSection {
    std::string kind = "GGG"; ///< GGG a girder, BBB a small beam; CGG and CBB cantilevers
    std::string name = "SG1";
    std::string type = "A"; ///< "A" one section throughout, "O" by outer and inner end, "D" and so on
    SteelPiece centre = {"H", 400, 200, 8, 13, 16};
    Haunch start;
    Haunch end;
    std::string joint;
    Cells more;

    bool IsGirder() const { return kind.back() == 'G'; }
};

struct ColumnSteel {
    std::string type = "B"; ///< "H", "B", "P", "T", "C", "L", "LX" or "LY"
    SteelPiece x = {"B", 400, 350, 16, 19, 40, SteelGrade::BCR295};
    SteelPiece y;
};

struct SteelColumnSection {
    std::string name = "SC1";
    bool isPost = false;
    ColumnSteel top;
    std::optional<ColumnSteel> base; ///< of a column in two parts
    bool filled = false;             ///< with concrete
    std::string joint;
    Cells more;
};

struct BraceSection {
    std::string name = "V1";
    std::string type = "H";
    std::array<double, 5> dimensions = {200, 150, 6, 9, 8};
    Cells more;
};

Stored<SteelBeamSection> WriteSteelBeamSection(Model& model, const SteelBeamSection& section);
Stored<SteelColumnSection> WriteSteelColumnSection(Model& model, const SteelColumnSection& section);
Stored<BraceSection> WriteBraceSection(Model& model, const BraceSection& section);

// A usual joint of each kind, with M20 bolts.
void WriteGirderJoint(Model& model, const std::string& name);
void WriteBeamJoint(Model& model, const std::string& name);
void WriteColumnJoint(Model& model, const std::string& name);

} // namespace sample
