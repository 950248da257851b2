// The user properties, IFC properties and classification of steel columns and posts. Lengths stay in millimetres.
#pragma once

#include "data/ColumnPlacements.h"
#include "data/Joints.h"
#include "platform/host/Guid.h"
#include "steel/profiles/Shapes.h"

namespace steel {

/// `joint` is null when the section names none.
void DescribeColumn(const host::API_Guid& element, const data::ColumnPlacementRecord& placement,
                    const data::ColumnSectionRecord& section, SteelShape shape,
                    const data::ColumnJointSectionRecord* joint);

/// For a post that is a host column; `DescribePost` follows.
void DescribePostSection(const host::API_Guid& element, const data::PostPlacementRecord& placement,
                         const data::ColumnSectionRecord& section, SteelShape shape);

void DescribePost(const host::API_Guid& element, const data::PostPlacementRecord& placement);

} // namespace steel
