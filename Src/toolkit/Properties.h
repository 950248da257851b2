// User properties. They are the project's own: a value is written only where the project has a definition named "ZRK_"
// plus the property's name. The setters collect a list, which `WriteProperties` then writes.
#pragma once

#include "platform/host/ElementData.h"
#include "toolkit/MemberValues.h"
#include "toolkit/NamedValue.h"

namespace toolkit {

using PropertyList = std::vector<host::API_Property>;

// Both use the definition passed, or else the one of the name, and give its identifier: null when there is none.
host::API_Guid SetElementNumberProperty(PropertyList& list, std::string_view name, double value,
                                        const host::API_Guid& definition = {});
host::API_Guid SetElementTextProperty(PropertyList& list, std::string_view name, std::string_view value,
                                      const host::API_Guid& definition = {});

/// Adds the rows in their order, each with the setter of its value's type.
void SetProperties(PropertyList& list, const NamedValues& rows);

/// Gives the element the list. The element is noted as incomplete when a value was left out of it because the project's
/// definitions could not be looked up; a list that the host refuses is not, as a sound project may refuse it.
void WriteProperties(const host::API_Guid& element, const PropertyList& list);

/// Gives the element one list of the rows.
void WriteProperties(const host::API_Guid& element, const NamedValues& rows);

void SetFukashiProperties(PropertyList& list, const FaceThicknesses& fukashi);
void SetGridLineProperties(PropertyList& list, const GridLineNames& grid);
void SetJointDistanceProperties(PropertyList& list, double start, double end);
void SetRebarCoverProperties(PropertyList& list, const FaceThicknesses& cover);
void SetStructureKindProperties(PropertyList& list, const StructureKind& kind);
void SetWallSlitProperties(PropertyList& list, const WallSlits& slits);

} // namespace toolkit
