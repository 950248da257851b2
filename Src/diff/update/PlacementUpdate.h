#pragma once

#include <string>

namespace diff {

/// Carries out the folder's placement file as one undoable command: first every deletion, then every addition, then
/// every change. The structural data must have been read. Ends with a message to the user.
void RunPlacementUpdate(const std::string& folder);

} // namespace diff
