#pragma once

#include "frame/project/MemberSteps.h"

namespace steel {

/// A host column with a custom profile, or a library-part object when the section is of the L family.
bool BuildSteelPost(std::int32_t memberNumber, project::BuildPass pass);

} // namespace steel
