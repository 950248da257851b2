#pragma once

#include "platform/host/ElementData.h"

#include <optional>
#include <string_view>

namespace toolkit {

/// The first item with that ID: the systems in the host's order, and in a system a parent before its children.
std::optional<host::API_ClassificationItem> FindClassificationItemById(std::string_view id);

/// Where the project has no item with that ID, the element simply stays unclassified. The element is noted as
/// incomplete when the host failed to classify it, or when the command's look-up of the items lacks that ID and one of
/// its host calls failed.
void AddClassificationToElement(const host::API_Guid& element, std::string_view id);

} // namespace toolkit
