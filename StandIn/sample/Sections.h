// The sections of concrete members. Millimetres. The cells in `more` go into the row last, for whatever has no field.
#pragma once

#include "sample/Model.h"

namespace sample {

/// A section that is in the model, and the index by which members name it.
template <typename Section>
struct Stored : Section {
    int index = 0;
};

/// Deformed bars side by side; the size is the nominal diameter.
struct Bars {
    int count = 0;
    int size = 0;
};

/// Hoops or stirrups.
struct Ties {
    int size = 0;
    int pitch = 0;
};

/// Rectangular, and the same from foot to head.
struct ColumnSection {
    std::string name = "C1";
    int storyFrom = 1;
    int storyTo = 99;
    double sizeX = 700;
    double sizeY = 600;
    Bars barsPerFace = {3, 25};
    Ties hoops = {13, 100};
    Ties panelHoops = {13, 150};
    Cells more;
};

/// Of a girder or a small beam: one rectangle, with other stirrups in the end zones than in the centre.
struct BeamSection {
    /// GGG a girder, BBB a small beam; CGG and CBB cantilevers; FGG, FBB and CFG, CFB the same in the foundation.
    std::string kind = "GGG";
    std::string name = "G1";
    int storyFrom = 1; ///< of girders only
    int storyTo = 99;
    double width = 400;
    double depth = 700;
    Bars topBars = {3, 22};
    Bars bottomBars = {3, 22};
    Bars webBarsPerSide = {1, 10};
    Ties endStirrups = {13, 150};
    Ties centreStirrups = {13, 200};
    Cells more;

    bool IsGirder() const { return kind.back() == 'G'; }
    bool IsInGround() const { return kind.find('F') != std::string::npos; }
};

/// A box footing and the size of its piles.
struct FoundationSection {
    std::string name = "F1";
    double sizeX = 2200;
    double sizeY = 1400;
    double thickness = 1500;
    Bars bottomBars = {6, 19}; ///< in each direction
    Bars topBars = {4, 16};
    double pileDiameter = 500;
    double pileLength = 6000;
    double pileEmbedment = 100; ///< of a pile's head in the footing
    Cells more;
};

/// The bars of the piles under the foundation of the same name.
struct PileSection {
    std::string name = "F1";
    std::string symbol = "P1";
    Bars bars = {6, 19};
    Ties hoops = {10, 300};
    Cells more;
};

Stored<ColumnSection> WriteColumnSection(Model& model, const ColumnSection& section);
Stored<BeamSection> WriteBeamSection(Model& model, const BeamSection& section);
Stored<FoundationSection> WriteFoundationSection(Model& model, const FoundationSection& section);
void WritePileSection(Model& model, const PileSection& section);

} // namespace sample
