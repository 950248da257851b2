// The module's contract with the host: the two exported functions, the four entry points and the menu handler.
#include "AddOnResources.h"
#include "diff/DifferentialImport.h"
#include "frame/context/Job.h"
#include "frame/context/Messages.h"
#include "frame/context/Progress.h"
#include "frame/context/Siblings.h"
#include "frame/context/Tally.h"
#include "frame/import/BulkImport.h"
#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"

#include <cstring>
#include <utility>

using namespace context;
using namespace host;
using namespace resources;

namespace {

/// The items of `kCommandMenu`.
enum class MenuItem : std::int32_t {
    // The numbers are the positions in the menu's string list after its two titles, and separators
    // count, which is why VersionInfo is 4. An item put in between shifts all that follow.
    BulkImport = 1,
    DifferentialImport = 2,
    Separator = 3,
    VersionInfo = 4,
    OperationGuide = 5,
};

/// Lives from the loading of the library to its unloading.
class LoadedModule {
public:
    // The members are initialised before this body runs, so the pointer leads to resources that
    // are already filled.
    LoadedModule() { gResourceModule = &resources_; }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() {
        gResourceModule = nullptr;
        // ReleaseAddOn clears the token, so one that is still set means that the library is
        // unloaded without having been released.
        if (gHostAddOnToken != nullptr) {
            HostDebugPrint(terminationNotice_);
            gHostAddOnToken = nullptr;
        }
    }

private:
    HostResourceModule resources_ = LoadAddOnResources();
    std::string terminationNotice_ = "Abnormal add-on termination (\"" + os::GetOwnModulePath() + "\")\n";
};

const LoadedModule gLoadedModule;

/// False when the menu has no such command.
bool RunMenuItem(MenuItem item) {
    switch (item) {
    case MenuItem::BulkImport:
        frame::RunBulkImport();
        ShowPostImportHint();
        return true;
    case MenuItem::DifferentialImport:
        diff::RunDifferentialImport();
        return true;
    case MenuItem::Separator:
        return true;
    case MenuItem::VersionInfo:
        ShowVersionInfo();
        return true;
    case MenuItem::OperationGuide:
        OpenOperationGuide();
        return true;
    }
    return false;
}

void RunMenuCommand(const HostMenuParameters& command) {
    ++toolkit::gCommandNumber;
    // The flag is global and would otherwise carry over from the command before.
    gNonRectangularWallSkipped = false;
    try {
        gTempFolder = os::GetTempFolder();
        // The item number has a meaning only within the command menu, so the menu is compared
        // first. The title menu shares this handler, and a command from it ends in the message.
        if (command.menu != kCommandMenu || !RunMenuItem(static_cast<MenuItem>(command.item))) {
            ShowMessage("不明なメニューが実行されました！");
        }
    } catch (const std::exception&) {
        // An exception can leave the import at any step with the dialog still open, so it is
        // closed before the message appears.
        CloseProgressDialog();
        ShowMessage(kInterrupted);
    }
}

HostStatus HandleMenuCommand(const HostMenuParameters& command) noexcept {
    // A message box or the message pump lets the host deliver another command in the middle of this one.
    static bool running = false;
    // A nested call finds the flag already set, does nothing and reports success; it leaves the
    // flag to the outer call.
    if (!std::exchange(running, true)) {
        try {
            RunMenuCommand(command);
        } catch (...) {
            // Not even the message could be shown. An exception must still not reach the host.
        }
        // Reached after a caught exception too; otherwise one failed command would block all later
        // ones.
        running = false;
    }
    return HostError::None;
}

std::int32_t DescribeAddOn(HostAddOnDescription& description) {
    // Here 0 means failure and 1 success, unlike the entry points that return a HostStatus.
    if (!gHostImportsPresent) {
        return 0;
    }
    const auto& strings = HostGetResourceModule().stringLists.at(kAddOnStrings);
    description = {GS::UniString(strings.at(0)), GS::UniString(strings.at(1))};
    return 1;
}

HostStatus RegisterAddOnMenus(void* /*unused*/) {
    if (!gHostImportsPresent) {
        return HostError::MissingImports;
    }
    HostRegisterMenu(kTitleMenu, kTitleMenuPrompts, /*flags=*/0);
    return HostRegisterMenu(kCommandMenu, kCommandMenuPrompts, /*flags=*/4);
}

HostStatus InstallAddOnHandlers(HostToken token) {
    if (!gHostImportsPresent) {
        return HostError::MissingImports;
    }
    // Kept until ReleaseAddOn; the destructor of LoadedModule reads it to tell how the module
    // ended.
    gHostAddOnToken = token;
    HostInstallMenuHandler(kTitleMenu, HandleMenuCommand);
    return HostInstallMenuHandler(kCommandMenu, HandleMenuCommand);
}

HostStatus ReleaseAddOn() {
    if (!gHostImportsPresent) {
        return HostError::MissingImports;
    }
    gHostAddOnToken = nullptr;
    return HostError::None;
}

} // namespace

extern "C" [[gnu::visibility("default")]] void GetExportedFuncAddrs(HostAddOnExports* exports) {
    // Any field that is not set below reaches the host as zero.
    std::memset(exports, 0, sizeof *exports);
    exports->interfaceVersion = 0x1A0001;
    exports->describe = DescribeAddOn;
    exports->registerMenus = RegisterAddOnMenus;
    exports->installHandlers = InstallAddOnHandlers;
    exports->release = ReleaseAddOn;
    exports->hostVersion = kHostVersion * 1000;
}

extern "C" [[gnu::visibility("default")]] HostStatus SetImportedFuncAddrs(const HostFunctionTable* table) {
    // The table is copied, so the host's own need not outlive the call. The flag follows the copy,
    // and until it is set the entry points above refuse to work.
    gHostFunctionTable = *table;
    gHostImportsPresent = true;
    return HostError::None;
}
