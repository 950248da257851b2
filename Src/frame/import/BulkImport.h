#pragma once

namespace frame {

/// The menu command: asks for a job and for the settings, builds the whole structural model in the open project and
/// tells the user how it went. Cancelling either dialog ends it without a message.
void RunBulkImport();

} // namespace frame
