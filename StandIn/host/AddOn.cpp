/*
 * Loads the built module and plays the host to it. The constructor finds the two exported
 * functions, fetches the module's own functions and starts it; `Run` then passes a command to the
 * handler that the host holds for its menu.
 */
#include "host/AddOn.h"

using namespace host;

namespace standin {

std::filesystem::path GetAddOnFile() {
    return os::ToNativePath(os::GetProgramFolder()) / "Add-Ons" / "ZRKKALDUR1" / ADD_ON_FILE;
}

AddOn::AddOn(Host& host) : host_(host), library_(GetAddOnFile()) {
    const auto getExports = reinterpret_cast<void (*)(HostAddOnExports*)>(library_.Find("GetExportedFuncAddrs"));
    const auto setImports =
        reinterpret_cast<HostStatus (*)(const HostFunctionTable*)>(library_.Find("SetImportedFuncAddrs"));
    if (getExports == nullptr || setImports == nullptr) {
        throw std::runtime_error("the module is no add-on");
    }
    getExports(&exports_);
    HostAddOnDescription description;
    if (Failed(setImports(&GetFunctionTable())) || exports_.describe(description) == 0 ||
        Failed(exports_.registerMenus(nullptr)) || Failed(exports_.installHandlers(&host))) {
        throw std::runtime_error("the add-on did not start");
    }
}

AddOn::~AddOn() {
    // The module is still loaded here, as `library_` is destroyed only after this body has run.
    exports_.release();
    host_.menus.clear();
    host_.menuHandlers.clear();
}

CommandReport AddOn::Run(const HostMenuParameters& command) {
    // `at` throws when the menu has no handler.
    return host_.RunCommand([&] { host_.menuHandlers.at(command.menu)(command); });
}

} // namespace standin
