// Writes the open project as nine CSV files, for the comparison program to hold against the structural data.
#pragma once

#include "platform/host/Status.h"

#include <string>

namespace diff {

struct ExportResult {
    host::HostStatus status = host::HostError::None;
    bool messageShown = false; ///< the user has been told of the failure
};

/// `folder` exists, and its path ends with a backslash. A file that cannot be opened or written shows a message and
/// gives `HostError::OperationFailed`; a list that the host does not give, or any read of an element that it lists
/// and then refuses, ends the export without a message. After a failure the folder must not be compared: what is
/// missing from it would pass for members that the project lacks.
[[nodiscard]] ExportResult ExportModelCsv(const std::string& folder);

} // namespace diff
