#include "system/System.h"

#include "platform/os/posix/PosixWindow.h"

#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace standin {

std::vector<std::string> GetArguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

std::string GetParameterText(int argc, char** argv) {
    return argc == 2 ? argv[1] : "";
}

std::string GetVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

void SetVariable(const std::string& name, const std::string& value) {
    if (value.empty()) {
        unsetenv(name.c_str());
    } else {
        setenv(name.c_str(), value.c_str(), /*replace=*/1);
    }
}

void SetTempFolder(const std::filesystem::path& folder) {
    SetVariable("TMPDIR", folder);
}

bool IsErrorStreamATerminal() {
    return isatty(STDERR_FILENO) != 0;
}

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        throw std::runtime_error(dlerror());
    }
}

SharedLibrary::~SharedLibrary() {
    dlclose(handle_);
}

void* SharedLibrary::Find(const char* function) const {
    return dlsym(handle_, function);
}

struct MainWindow::Native {
    os::PosixWindow window;
};

MainWindow::MainWindow(const os::Rect& bounds, std::function<os::Answer(const Message&)> answer)
    : native_(std::make_unique<Native>()) {
    native_->window.bounds = bounds;
    native_->window.showMessage = [answer = std::move(answer)](const std::string& text, const std::string& caption,
                                                               os::MessageStyle style) {
        return answer({text, caption, style});
    };
}

MainWindow::~MainWindow() = default;

os::Window MainWindow::Handle() const {
    return &native_->window;
}

} // namespace standin
