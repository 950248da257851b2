#pragma once

#include "frame/project/MemberSteps.h"

namespace steel {

/// A host beam with a custom profile when it has one section throughout, else a library-part object.
bool BuildSteelBeam(std::int32_t memberNumber, project::BuildPass pass);

} // namespace steel
