// Girders, small beams and braces: all are host beams.
#include "diff/update/Appliers.h"
#include "diff/update/SectionChange.h"
#include "toolkit/Numbers.h"

using namespace host;
using namespace toolkit;
using enum diff::ChangeCategory;

namespace diff {
namespace {

// Collects the record's lines in one ElementChange and writes them back together. A line must pass
// both `takes`, the caller's choice by structure or category, and the record's own Applies.
void ChangeHostBeam(const PlacementFileRecord& record, const HostElementRecord& element, SectionKind section,
                    const std::function<bool(const PlacementChange&)>& takes) {
    ChooseStory(record);
    ElementChange change(element, HostBeam{});
    // The table below points into this change's own copy of the beam, so SetField alters that copy
    // and the table must not outlive it.
    auto& beam = change.As<HostBeam>();
    // The slant angle comes in the host's unit.
    const FieldLine fields[] = {
        {Position, "begCX", HostField::BegC, &beam.begC.x, Metres<double>},
        {Position, "begCY", HostField::BegC, &beam.begC.y, Metres<double>},
        {Position, "endCX", HostField::EndC, &beam.endC.x, Metres<double>},
        {Position, "endCY", HostField::EndC, &beam.endC.y, Metres<double>},
        {Position, "isSlanted", HostField::IsSlanted, &beam.isSlanted},
        {Position, "slantAngle", HostField::SlantAngle, &beam.slantAngle},
        {Level, "floorInd", HostField::FloorInd, &change.FloorInd()},
        {Level, "level", HostField::Level, &beam.level, Metres<double>},
    };

    for (const PlacementChange& line : record.changes) {
        if (takes(line) && record.Applies(line)) {
            // A line is offered to each setter in turn, and SetField and SetElementId ignore what
            // they don't know. One line can thus set a field and an IFC property.
            change.SetField(line, fields);
            change.SetElementId(line);
            ChangeSection(change, line, record, section);
            if (IsOneOf(line.category, {SectionDimensions, Reinforcement, SteelGrade, Concrete, Cover, Joint})) {
                change.SetTypedIfcProperty(line);
            }
        }
    }
    change.WriteBack();
}

} // namespace

void ChangeBeam(const PlacementFileRecord& record, PlacementStructureKind structure, const HostElementRecord& element) {
    // Whatever is not Rc is handled as steel.
    const SectionKind section = structure == PlacementStructureKind::Rc ? SectionKind::RcBeam : SectionKind::SteelBeam;
    ChangeHostBeam(record, element, section,
                   [structure](const PlacementChange& line) { return line.structureKind == structure; });
}

// Braces are chosen by category, not by structure. As Concrete, Cover and Joint are turned away
// here, only dimensions, reinforcement and steel grade can reach a brace's IFC properties.
void ChangeBrace(const PlacementFileRecord& record, const HostElementRecord& element) {
    ChangeHostBeam(record, element, SectionKind::Brace, [](const PlacementChange& line) {
        return !IsOneOf(line.category, {Concrete, Cover, Joint});
    });
}

} // namespace diff
