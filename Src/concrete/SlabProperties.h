#pragma once

#include "data/Slabs.h"
#include "platform/host/Guid.h"

namespace concrete {

/// The user properties and the IFC data of a slab or roof. Those of the section only for the section table "SSSSTA".
void WriteSlabValues(const host::API_Guid& element, std::string_view sectionTable,
                     const data::SlabSectionRecord& section, const data::SlabPlacementRecord& placement);

} // namespace concrete
