// The job: the structural-data file that a command works on.
#pragma once

#include <string>

namespace context {

/// The path of the structural-data file; keeps its value until the next command sets it.
extern std::string gJobName;

/// The user's temporary folder, with its closing backslash; set at the start of every command.
extern std::string gTempFolder;

/// Lets the user choose a job in the conversion tool and stores it in `gJobName`. False when none was chosen.
bool ChooseJob();

/// `gJobName` as it goes into a sibling program's command line, whose arguments are parted by "/".
std::string GetJobArgument();

} // namespace context
