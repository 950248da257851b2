#include "platform/os/System.h"
#include "platform/os/Unicode.h"

#include <array>
#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace os {
namespace {

/// The new process, or 0.
pid_t Start(std::string program, std::string argument) {
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    return posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 ? process : 0;
}

void WaitFor(pid_t process) {
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool RunProgram(Window /*owner*/, const std::string& path, const std::string& parameters) {
    const pid_t process = Start(ToNativePath(path), Utf16ToUtf8(AnsiToUtf16(parameters)));
    if (process == 0) {
        return false;
    }
    WaitFor(process);
    return true;
}

void OpenDocument(const std::string& path) {
    // The viewer is started by a go-between that ends at once, so the host is left with no child to reap.
    const std::string document = ToNativePath(path);
    const pid_t goBetween = fork();
    if (goBetween == 0) {
        Start("xdg-open", document);
        _exit(0);
    }
    if (goBetween > 0) {
        WaitFor(goBetween);
    }
}

} // namespace os
