/*
 * Applies the lines of a placement record to one wall or slab. Each function gathers its edits in
 * an ElementChange, skips lines that the record does not apply, and calls WriteBack once after the
 * loop. The field tables point into the element held by that change, so the change must outlive
 * them.
 */
#include "diff/update/Appliers.h"
#include "diff/update/SlabContour.h"
#include "toolkit/Numbers.h"

using namespace host;
using namespace toolkit;
using enum diff::ChangeCategory;

namespace diff {
namespace {

/// Both take the lines of every structure, and choose no story.
void ApplyLine(ElementChange& change, const PlacementChange& line, std::span<const FieldLine> fields) {
    change.SetField(line, fields);
    change.SetElementId(line);
    if (IsOneOf(line.category, {SectionDimensions, Reinforcement, SteelGrade, Concrete})) {
        change.SetTypedIfcProperty(line);
    }
}

} // namespace

void ChangeWall(const PlacementFileRecord& record, const HostElementRecord& element) {
    ElementChange change(element, HostWall{});
    auto& wall = change.As<HostWall>();
    // The x and y of an end arrive as separate lines but share one HostField, since each row names
    // the host field that its number belongs to.
    const FieldLine fields[] = {
        {Position, "begCX", HostField::BegC, &wall.begC.x, Metres<double>},
        {Position, "begCY", HostField::BegC, &wall.begC.y, Metres<double>},
        {Position, "endCX", HostField::EndC, &wall.endC.x, Metres<double>},
        {Position, "endCY", HostField::EndC, &wall.endC.y, Metres<double>},
        {Position, "bottomOffset", HostField::BottomOffset, &wall.bottomOffset, Metres<double>},
        {Position, "height", HostField::Height, &wall.height, Metres<double>},
    };
    for (const PlacementChange& line : record.changes) {
        if (record.Applies(line)) {
            ApplyLine(change, line, fields);
        }
    }
    change.WriteBack();
}

void ChangeSlab(const PlacementFileRecord& record, const HostElementRecord& element) {
    ElementChange change(element, HostSlab{});
    const FieldLine fields[] = {
        {Level, "level", HostField::Level, &change.As<HostSlab>().level, Metres<double>},
    };
    for (const PlacementChange& line : record.changes) {
        if (record.Applies(line)) {
            ApplyLine(change, line, fields);
            // The contour has no row in the table because its line carries a list of points, not
            // one number.
            ChangeContour(change, line);
        }
    }
    change.WriteBack();
}

} // namespace diff
