#pragma once

#include "frame/project/MemberSteps.h"

namespace steel {

/// A host column with a custom profile; two of them when a box stands on a cross.
bool BuildSteelColumn(std::int32_t memberNumber, project::BuildPass pass);

} // namespace steel
