// Groups of fields that several records share, each with the map of its run of columns. Millimetres.
//
// A bar's "diameter" is its designation, such as "D13". Unless a field says otherwise, the texts of all sections and
// placements are as stored, not trimmed.
//
// A record's `stored` holds columns that nothing reads; those of unknown meaning are named after their numbers.
#pragma once

#include "toolkit/MemberValues.h"

#include <span>

namespace data {

class Materials;
class Row;

/// A thickness per face: of the build-out (fukashi) or of the bars' cover (kaburi).
struct Faces {
    double left = 0;
    double down = 0;
    double right = 0;
    double up = 0;
    double all = 0; ///< what a round section goes by; 0 in beams and foundations

    /// Cut to whole millimetres, as properties carry them.
    toolkit::FaceThicknesses Truncated() const;
};

struct CountedBars {
    std::int32_t count = 0;
    std::string diameter;
};

struct SpacedBars {
    std::string diameter;
    double pitch = 0;
};

/// Bars of a wall or slab, in which two diameters may alternate.
struct BarGroup {
    std::string diameter1;
    std::string diameter2;
    double pitch = 0;
};

struct SteelPiece {
    std::string shape; ///< "H", "BH", "B", "P", "C" and so on
    double h = 0;      ///< depth
    double b = 0;      ///< width
    double tw = 0;     ///< thickness of the web
    double tf = 0;     ///< thickness of the flanges
    double r = 0;      ///< corner radius
    std::string grade; ///< of the material number; empty when that is unknown
    std::int32_t materialNo = 0;
};

/// The rows of a girder or column section hold for a range of stories.
struct StoryRange {
    std::int32_t from = 0;
    std::int32_t to = 0;

    bool Contains(std::int32_t story) const { return from <= story && story <= to; }
};

// For the readers: the group whose columns begin at `first`.
Faces ReadFourFaces(const Row& row, int first);
Faces ReadFiveFaces(const Row& row, int first);
CountedBars ReadCountedBars(const Row& row, int first);
SpacedBars ReadSpacedBars(const Row& row, int first);
BarGroup ReadBarGroup(const Row& row, int first);
void ReadBarGroups(const Row& row, int first, std::span<BarGroup> groups);
SteelPiece ReadSteelPiece(const Row& row, int first, const Materials& materials);

} // namespace data
