// Foundations and piles, which are library-part objects.
#include "data/Members.h"
#include "diff/update/Appliers.h"
#include "diff/update/ElementChange.h"
#include "diff/update/Targets.h"
#include "frame/context/Tally.h"
#include "toolkit/Numbers.h"

#include <algorithm>

using namespace data;
using namespace host;
using namespace toolkit;
using enum diff::ChangeCategory;

namespace diff {
namespace {

using Lines = std::span<const PlacementChange>;

// Handed to `SetTypedGdlParameter` as the divisor, so that a length of 1500 in the file goes in as
// 1.5.
constexpr double kMillimetresPerMetre = 1000;

/// What a foundation and a pile have in common. `lengths` are the dimensions that come in millimetres.
void ApplyObjectLine(ElementChange& change, const PlacementChange& line,
                     std::initializer_list<std::string_view> lengths) {
    auto& object = change.As<HostObject>();
    // The table is built anew for each line because it holds pointers into this very change's
    // object and record.
    const FieldLine fields[] = {
        {Position, "posX", HostField::Pos, &object.pos.x, Metres<double>},
        {Position, "posY", HostField::Pos, &object.pos.y, Metres<double>},
        {Level, "floorInd", HostField::FloorInd, &change.FloorInd()},
    };
    // A line that is not in the table passes through without effect, so the tests below can follow
    // unconditionally. "LV" is of the same category as "floorInd", but is a parameter of the
    // library part and no field.
    change.SetField(line, fields);
    if (line.category == Level && line.name == "LV") {
        change.SetTypedGdlParameter(line, kMillimetresPerMetre);
    } else if (line.category == SectionDimensions) {
        // A dimension that the caller does not list goes in undivided. A new one in millimetres
        // must therefore be added to the caller's list, or it comes out a thousand times too
        // large.
        change.SetTypedGdlParameter(line, IsOneOf(line.name, lengths) ? kMillimetresPerMetre : 1);
    }
}

// The lines of a foundation and of its piles stand in one list, and this tells the foundation's
// own. Whether the category was ticked is not asked here but by `Applies`.
bool IsFoundationLine(const PlacementChange& line) {
    return line.structureKind == PlacementStructureKind::Foundation && !line.ignored;
}

void ChangeFoundationObject(const PlacementFileRecord& record) {
    const auto element = FindElement(record, 0);
    if (!element) {
        return;
    }
    if (SaysRemoved(record.changes)) {
        DeleteElements({&element->guid, 1});
        return;
    }
    // Without a line of its own the foundation is neither loaded for a change nor written back. A
    // line whose flag is off still passes this gate, and is dropped in the loop.
    if (std::ranges::none_of(record.changes, IsFoundationLine)) {
        return;
    }

    ChooseStory(record);
    ElementChange change(*element, HostObject{});
    for (const PlacementChange& line : record.changes) {
        if (!IsFoundationLine(line) || !record.Applies(line)) {
            continue;
        }
        // This acts on positions, levels and section dimensions only. The categories tested below
        // are others, so no line is carried out twice.
        ApplyObjectLine(change, line, {"B1", "B2", "D1", "D", "OFFSETA", "OFFSETB", "OFFSETC", "D2", "BB", "DD"});
        if (IsOneOf(line.category, {Reinforcement, SteelGrade})) {
            change.SetTypedGdlParameter(line, 1);
        } else if (IsOneOf(line.category, {Concrete, Cover})) {
            change.SetTypedIfcProperty(line);
        }
    }
    change.WriteBack();
}

void ChangePile(const PlacementFileRecord& record, Lines block, const HostElementRecord& element) {
    if (SaysRemoved(block)) {
        DeleteElements({&element.guid, 1});
        return;
    }
    ElementChange change(element, HostObject{});
    for (const PlacementChange& line : block) {
        if (record.Applies(line)) {
            ApplyObjectLine(change, line, {"r", "L", "kt"});
        }
    }
    change.WriteBack();
}

/// Each pile has a block of lines, which begins with the symbol of its foundation.
void ChangePiles(const PlacementFileRecord& record) {
    const auto beginsBlock = [](const PlacementChange& line) {
        return line.structureKind == PlacementStructureKind::Pile && line.name == "基礎符号";
    };
    const auto end = record.changes.end();
    auto block = std::ranges::find_if(record.changes, beginsBlock);
    // The count of blocks is also the place of the pile's element in the record: 0 is the
    // foundation, the first block goes with 1, the second with 2. It moves on even when a pile is
    // not found, so that the piles after it keep their own lines.
    for (std::size_t position = 1; block != end; ++position) {
        // The search starts one line further on, or it would find the same block again. For the
        // last block it gives the end, and the block takes all lines that remain.
        const auto next = std::find_if(block + 1, end, beginsBlock);
        if (const auto pile = FindElement(record, position)) {
            ChangePile(record, Lines(block, next), *pile);
        }
        block = next;
    }
}

/// Another symbol may mean another shape and so another library part, which no change of parameters can give.
void Rebuild(const PlacementFileRecord& record, GuidSpan old) {
    std::vector<std::int32_t> members = record.memberIndices;
    // `Contains` must come before the lookup. A number that `gMembers` does not have is kept and
    // handed on; only members known to be of another kind are dropped.
    std::erase_if(members, [](std::int32_t member) {
        return gMembers.Contains(member) && gMembers[member].kind != MemberKind::Foundation &&
               gMembers[member].kind != MemberKind::Pile;
    });
    if (members.empty() && SaysRemoved(record.changes)) {
        DeleteElements(old);
    } else {
        ReplaceElements(old, members);
    }
}

} // namespace

void ChangeFoundationOrPile(const PlacementFileRecord& record) {
    const FoundElements found = FindElements(record.elementGuids);
    if (!found.complete) {
        return;
    }
    const std::vector<API_Guid> guids = found.Guids();
    HostGroupingCall(guids, HostSelector::UGRP); // piles may be grouped, and are changed one by one
    // A ticked symbol replaces the elements as a whole, so the single lines are not applied
    // besides.
    if (record.applySymbol) {
        Rebuild(record, guids);
    } else {
        ChangeFoundationObject(record);
        ChangePiles(record);
    }
}

} // namespace diff
