// What a Change record does, by the kind of its member.
#pragma once

#include "diff/update/PlacementFile.h"
#include "platform/host/Elements.h"

namespace diff {

/// Changes, deletes or builds the member's concrete element and its steel element; see ColumnOrBeam.cpp.
void ChangeColumnOrBeam(const PlacementFileRecord& record);

/// The first GUID is the foundation's, the others are its piles'.
void ChangeFoundationOrPile(const PlacementFileRecord& record);

// These two take only the lines of one structure, `Rc` or `Steel`.
void ChangeColumn(const PlacementFileRecord& record, PlacementStructureKind structure,
                  const host::HostElementRecord& element);
void ChangeBeam(const PlacementFileRecord& record, PlacementStructureKind structure,
                const host::HostElementRecord& element);

void ChangeBrace(const PlacementFileRecord& record, const host::HostElementRecord& element);
void ChangeWall(const PlacementFileRecord& record, const host::HostElementRecord& element);
void ChangeSlab(const PlacementFileRecord& record, const host::HostElementRecord& element);

} // namespace diff
