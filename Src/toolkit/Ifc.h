// IFC properties, all in the set "ZRKPropertySet". No writer converts units, and a later write of a name replaces the
// earlier. A property that the host rejects stops nothing: the writers of several properties go on with the next, and
// the element is noted as incomplete.
#pragma once

#include "platform/host/Guid.h"
#include "platform/host/Status.h"
#include "toolkit/MemberValues.h"
#include "toolkit/NamedValue.h"

namespace toolkit {

host::HostStatus WriteIfcBool(const host::API_Guid& element, std::string_view name, bool value);
host::HostStatus WriteIfcInteger(const host::API_Guid& element, std::string_view name, std::int64_t value);
host::HostStatus WriteIfcReal(const host::API_Guid& element, std::string_view name, double value);
host::HostStatus WriteIfcText(const host::API_Guid& element, std::string_view name, std::string_view value);

/// Writes the rows in their order, each with the writer of its value's type. False when one was rejected.
bool WriteIfc(const host::API_Guid& element, const NamedValues& rows);

void WriteFukashiIfcProperties(const host::API_Guid& element, const FaceThicknesses& fukashi);
void WriteGridIfcProperties(const host::API_Guid& element, const GridLineNames& grid);
void WriteJointLengthIfcProperties(const host::API_Guid& element, double start, double end);
void WriteJointLength2IfcProperties(const host::API_Guid& element, double start, double end);
void WriteStructureKindIfcProperties(const host::API_Guid& element, const StructureKind& kind);
void WriteWallKindIfcProperties(const host::API_Guid& element, const StructureKind& kind, std::int32_t wallKind);
void WriteWallSlitIfcProperties(const host::API_Guid& element, const WallSlits& slits);

} // namespace toolkit
