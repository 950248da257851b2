#include "diff/DifferentialImport.h"

#include "data/Import.h"
#include "diff/export/ModelExport.h"
#include "diff/update/PlacementFile.h"
#include "diff/update/PlacementUpdate.h"
#include "frame/context/Job.h"
#include "frame/context/Messages.h"
#include "frame/context/Progress.h"
#include "frame/context/Siblings.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"

using namespace context;

namespace diff {
namespace {

/// False unless the folder is there and empty: a placement file left in it would be carried out a second time.
bool MakeEmptyFolder(const std::string& folder) {
    if (!os::ToNativePath(folder).is_absolute()) {
        return false;
    }
    os::DeleteFolderTree(folder, /*keepFolder=*/false);
    return os::MakeFolder(folder);
}

/// False after a message to the user.
bool ExportProject(const std::string& workFolder) {
    const ExportResult result =
        MakeEmptyFolder(workFolder) ? ExportModelCsv(workFolder) : ExportResult{host::HostError::OperationFailed};
    if (Failed(result.status) && !result.messageShown) {
        ShowMessage(kInterrupted);
    }
    return !Failed(result.status);
}

void RunComparison(const std::string& workFolder) {
    RunSiblingProgram("KALDURdiff.exe", "S1/" + std::to_string(kHostVersion) + "/" + workFolder);
    os::RemoveFile(gTempFolder + "Conf.dat"); // the program's own; of no use here
}

} // namespace

void RunDifferentialImport() {
    const std::string workFolder = gTempFolder + "Archi連携\\";
    if (!ExportProject(workFolder)) {
        return;
    }
    RunComparison(workFolder);

    const auto conversionFileName = ReadSettingsFile(workFolder);
    if (!conversionFileName) {
        return;
    }
    gJobName = *conversionFileName;
    if (data::ImportStructuralDatabase(/*keepTemp=*/true)) {
        SwitchHostWindow();
        RunPlacementUpdate(workFolder);
    }
}

} // namespace diff
