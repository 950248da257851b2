#pragma once

#include <string>

namespace diff {

/// Carries out the folder's placement file as one undoable command: first every deletion, then every addition, then
/// every change. The structural data must have been read. Ends with a message to the user. A file that cannot be read,
/// or that ends inside a record, changes nothing; a record damaged in place is left out, and counted.
void RunPlacementUpdate(const std::string& folder);

} // namespace diff
