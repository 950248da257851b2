// The data of a bolted joint as properties of its member. Lengths stay in millimetres.
#pragma once

#include "data/Joints.h"
#include "platform/host/Guid.h"
#include "toolkit/NamedValue.h"

namespace steel {

// The rows of the user properties.
toolkit::NamedValues ListJointProperties(const data::GirderJointSectionRecord& joint);
toolkit::NamedValues ListJointProperties(const data::BeamJointSectionRecord& joint);
toolkit::NamedValues ListJointProperties(const data::ColumnJointSectionRecord& joint);

void WriteGirderJointIfcProperties(const host::API_Guid& element, const data::GirderJointSectionRecord& joint);
void WriteBeamJointIfcProperties(const host::API_Guid& element, const data::BeamJointSectionRecord& joint);
void WriteColumnJointIfcProperties(const host::API_Guid& element, const data::ColumnJointSectionRecord& joint);

} // namespace steel
