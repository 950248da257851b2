/*
 * Asks the conversion tool for a job through a temporary answer file; a cancelled choice leaves
 * the previous path in place.
 */
#include "frame/context/Job.h"

#include "frame/context/Siblings.h"
#include "toolkit/Text.h"

using namespace toolkit;

namespace context {

std::string gJobName;
std::string gTempFolder;

bool ChooseJob() {
    const std::string jobFile = gTempFolder + "JobName.tmp";
    // Index 0 always exists, because an absent answer still yields one empty line.
    const std::string name = TrimField(AskConversionTool("S1/" + jobFile + "/" + FormatMainWindowRect(), jobFile)[0]);
    if (name.empty()) {
        return false;
    }
    gJobName = name;
    return true;
}

std::string GetJobArgument() {
    return Replace(gJobName, '/', "\\");
}

} // namespace context
