// The environment variables through which the siblings learn what a person would choose in their dialogs.
#pragma once

namespace standin {

/// The structural-data file, spelt as it is to reach the module. Without it the dialog counts as cancelled.
constexpr const char* kJobVariable = "STANDIN_JOB";

/// A settings file. Without it everything is built and nothing is deleted.
constexpr const char* kSettingsVariable = "STANDIN_SETTINGS";

/// The prepared placement file that the comparison program hands over, UTF-8. Without it there is nothing to change.
constexpr const char* kPlacementVariable = "STANDIN_PLACEMENT";

/// A file to which every sibling adds a line with its command line.
constexpr const char* kLogVariable = "STANDIN_LOG";

} // namespace standin
