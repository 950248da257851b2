// The reinforcement of a column or post.
#pragma once

#include "concrete/ValueTable.h"
#include "data/ColumnPlacements.h"

namespace concrete {

/// As a host column carries it.
ValueTable DescribeColumnBars(const data::ColumnSectionRecord& section, const data::ColumnMaterials& materials);

/// The same without the hoops of the joint zone, which a post does not have.
ValueTable DescribePostBars(const data::ColumnSectionRecord& section, const data::ColumnMaterials& materials);

/// As the library part takes it.
toolkit::NamedValues ListColumnBarParameters(const data::ColumnSectionRecord& section,
                                             const data::ColumnMaterials& materials);

} // namespace concrete
