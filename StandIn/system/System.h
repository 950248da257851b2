// What the stand-ins need of the operating system beyond the module's own layer. Texts are UTF-8.
#pragma once

#include "platform/os/System.h"

#include <functional>
#include <memory>
#include <vector>

namespace standin {

/// The program's arguments, without its own name.
std::vector<std::string> GetArguments(int argc, char** argv);

/// The one text that the module handed to a sibling program.
std::string GetParameterText(int argc, char** argv);

/// Empty when the variable is not set.
std::string GetVariable(const std::string& name);

/// Programs started afterwards inherit it. An empty value removes it.
void SetVariable(const std::string& name, const std::string& value);

/// Chooses what `os::GetTempFolder` gives, here and in programs started afterwards.
void SetTempFolder(const std::filesystem::path& folder);

bool IsErrorStreamATerminal();

class SharedLibrary {
public:
    /// Throws when the file cannot be loaded.
    explicit SharedLibrary(const std::filesystem::path& file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    /// Null when the library exports no such function.
    void* Find(const char* function) const;

private:
    void* handle_;
};

struct Message {
    std::string text;
    std::string caption;
    os::MessageStyle style = os::MessageStyle::Information;
};

/// The host's main window. It answers the message boxes that it owns in place of a person.
class MainWindow {
public:
    MainWindow(const os::Rect& bounds, std::function<os::Answer(const Message&)> answer);
    ~MainWindow();

    os::Window Handle() const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace standin
