#pragma once

#include "frame/project/MemberSteps.h"

namespace steel {

/// A host beam with a brace profile. A section of an unknown type gives false, in both passes.
bool BuildBrace(std::int32_t memberNumber, project::BuildPass pass);

} // namespace steel
