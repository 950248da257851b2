// A column or beam may be of concrete in one state of the structural data and of steel in the next. Its record has
// lines for either structure, and for each of the two:
//
//  - the project has an element and some line has a value: the element is changed;
//  - the project has an element and no line has a value: the element is deleted;
//  - the project has no element: the member is built, if the record names one of that structure.
//
// When one structure goes and the other comes, the old element stays until the new one exists.
#include "data/Members.h"
#include "diff/update/Appliers.h"
#include "diff/update/Targets.h"
#include "frame/context/Tally.h"
#include "platform/host/Operations.h"

#include <algorithm>

using namespace data;
using namespace host;

namespace diff {
namespace {

/// What the record and the project hold of one structure.
struct Structure {
    PlacementStructureKind kind;
    std::optional<HostElementRecord> element; ///< the first, should there be several
    bool hasValues = false;
    std::optional<std::int32_t> member;

    bool Goes() const { return element && !hasValues; }
    bool Comes() const { return !element && (hasValues || member); }
};

/// Nothing when the host does not tell. An element without the property is not of concrete.
std::optional<bool> IsOfConcrete(const API_Guid& element) {
    std::vector<API_IFCProperty> properties;
    if (Failed(HostGetIfcProperties(element, properties))) {
        return std::nullopt;
    }
    const auto found = std::ranges::find_if(properties, [](const API_IFCProperty& property) {
        return property.kind == IfcPropertyKind::SingleValue && property.name.Units() == u"構造種別";
    });
    return found != properties.end() && found->stringValue.Units() == u"RC";
}

std::optional<PlacementStructureKind> StructureOf(MemberKind kind) {
    switch (kind) {
    case MemberKind::FoundationColumn:
    case MemberKind::RcColumn:
    case MemberKind::RcGirder:
    case MemberKind::RcBeam:
    case MemberKind::RcPost:
        return PlacementStructureKind::Rc;
    case MemberKind::SteelColumn:
    case MemberKind::SteelGirder:
    case MemberKind::SteelBeam:
    case MemberKind::SteelPost:
        return PlacementStructureKind::Steel;
    default:
        return std::nullopt;
    }
}

Structure Describe(const PlacementFileRecord& record, PlacementStructureKind kind) {
    Structure structure{kind};
    structure.hasValues = std::ranges::any_of(
        record.changes, [kind](const PlacementChange& line) { return line.structureKind == kind && !line.IsNull(); });

    // The concrete member is named first and the steel member second; a single number serves for either.
    const std::vector<std::int32_t>& members = record.memberIndices;
    if (!members.empty()) {
        const std::int32_t member = members[kind == PlacementStructureKind::Steel && members.size() >= 2 ? 1 : 0];
        // A number outside the list is kept where a member is expected, so that its loss is counted.
        if (gMembers.Contains(member) ? StructureOf(gMembers[member].kind) == kind : structure.hasValues) {
            structure.member = member;
        }
    }
    return structure;
}

void Update(const PlacementFileRecord& record, const Structure& structure) {
    if (!structure.element) {
        if (structure.member) {
            AddMember(*structure.member);
        }
    } else if (!structure.hasValues) {
        DeleteElements({&structure.element->guid, 1});
    } else if (record.memberKind == PlacementMemberKind::Column) {
        ChangeColumn(record, structure.kind, *structure.element);
    } else {
        ChangeBeam(record, structure.kind, *structure.element);
    }
}

void Replace(const Structure& old, const Structure& replacement) {
    if (!old.element || !replacement.member) {
        context::CountFailure();
    } else {
        ReplaceElements({&old.element->guid, 1}, {&*replacement.member, 1});
    }
}

} // namespace

void ChangeColumnOrBeam(const PlacementFileRecord& record) {
    const FoundElements found = FindElements(record.elementGuids);
    if (!found.complete) {
        return; // the member might be built a second time
    }
    Structure concrete = Describe(record, PlacementStructureKind::Rc);
    Structure steel = Describe(record, PlacementStructureKind::Steel);
    for (const HostElementRecord& element : found.elements) {
        const auto isOfConcrete = IsOfConcrete(element.guid);
        if (!isOfConcrete) {
            context::CountFailure(); // taken for the wrong structure, it would be deleted
            return;
        }
        auto& first = (*isOfConcrete ? concrete : steel).element;
        first = first.value_or(element);
    }

    if (concrete.Goes() && steel.Comes()) {
        Replace(concrete, steel);
    } else if (steel.Goes() && concrete.Comes()) {
        Replace(steel, concrete);
    } else {
        Update(record, concrete);
        Update(record, steel);
    }
}

} // namespace diff
