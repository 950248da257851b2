#pragma once

namespace diff {

/// The menu command: exports the project, lets the comparison program hold it against newer structural data, and makes
/// the changes that the user chose there. Cancelling the comparison ends it without a message.
void RunDifferentialImport();

} // namespace diff
