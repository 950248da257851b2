/*
 * Applies the lines of one structure in a change record to a host column. The story is chosen
 * first, then the matching lines gather in an ElementChange, and a single write at the end passes
 * them to the host. Lines of the other structure are skipped, so a record that covers a concrete
 * and a steel column needs one call for each.
 */
#include "diff/update/Appliers.h"
#include "diff/update/SectionChange.h"
#include "toolkit/Numbers.h"

using namespace host;
using namespace toolkit;
using enum diff::ChangeCategory;

namespace diff {
namespace {

// In Position and Other only the listed names count: Grid_Start_X becomes an IFC property, while
// origoPosX is only a field. None of these four names is in the field table below, so SetField
// ignores them.
bool IsIfcLine(const PlacementChange& line) {
    return IsOneOf(line.category, {SectionDimensions, Reinforcement, SteelGrade, Concrete, Cover, Joint}) ||
           (line.category == Position && IsOneOf(line.name, {"Grid_Start_X", "Grid_Start_Y"})) ||
           (line.category == Other && IsOneOf(line.name, {"Part", "Kind"}));
}

} // namespace

void ChangeColumn(const PlacementFileRecord& record, PlacementStructureKind structure,
                  const HostElementRecord& element) {
    ChooseStory(record);
    ElementChange change(element, HostColumn{});
    // The table's pointers lead into the copy held by `change`, which therefore has to live as
    // long as the table is used.
    auto& column = change.As<HostColumn>();
    // The two slant angles come in the host's unit.
    const FieldLine fields[] = {
        {Position, "origoPosX", HostField::OrigoPos, &column.origoPos.x, Metres<double>},
        {Position, "origoPosY", HostField::OrigoPos, &column.origoPos.y, Metres<double>},
        {Position, "isSlanted", HostField::IsSlanted, &column.isSlanted},
        {Position, "slantAngle", HostField::SlantAngle, &column.slantAngle},
        {Position, "slantDirectionAngle", HostField::SlantDirectionAngle, &column.slantDirectionAngle},
        {Position, "coreAnchor", HostField::CoreAnchor, &column.coreAnchor},
        {Level, "bottomOffset", HostField::BottomOffset, &column.bottomOffset, Metres<double>},
        {Level, "height", HostField::Height, &column.height, Metres<double>},
        {Level, "floorInd", HostField::FloorInd, &change.FloorInd()},
        {Level, "topOffset", HostField::TopOffset, &column.topOffset, Metres<double>},
        {Level, "relativeTopStory", HostField::RelativeTopStory, &column.relativeTopStory},
        {Rotation, "axisRotationAngle", HostField::AxisRotationAngle, &column.axisRotationAngle, Radians},
    };
    const SectionKind section =
        structure == PlacementStructureKind::Rc ? SectionKind::RcColumn : SectionKind::SteelColumn;

    for (const PlacementChange& line : record.changes) {
        if (line.structureKind == structure && record.Applies(line)) {
            change.SetField(line, fields);
            change.SetElementId(line);
            ChangeSection(change, line, record, section);
            if (IsIfcLine(line)) {
                change.SetTypedIfcProperty(line);
            }
        }
    }
    // Stands after the loop so that all accepted lines share one write.
    change.WriteBack();
}

} // namespace diff
