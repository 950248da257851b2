#include "system/System.h"

#include "platform/os/Unicode.h"
#include "system/Files.h"

#include <bit>
#include <system_error>

#include <windows.h>

#include <shellapi.h>

namespace standin {
namespace {

std::wstring ToWide(std::string_view text) {
    const std::u16string units = os::Utf8ToUtf16(text);
    return {units.begin(), units.end()};
}

std::string FromWide(std::wstring_view text) {
    return os::Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

[[noreturn]] void ThrowLastError(const std::string& what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Reading a message box

using Answerer = std::function<os::Answer(const Message&)>;

/// The property of a main window that points at its `Answerer`.
constexpr const wchar_t* kAnswerer = L"StandIn.Answerer";
/// The property of a message box that has been answered. A window can be activated more than once.
constexpr const wchar_t* kAnswered = L"StandIn.Answered";

std::string ReadText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return FromWide(text);
}

Message ReadMessageBox(HWND box) {
    constexpr int kTextItem = 0xFFFF;
    const HWND iconItem = FindWindowExW(box, nullptr, L"Static", nullptr); // it comes before the text
    const bool warns =
        std::bit_cast<HICON>(SendMessageW(iconItem, STM_GETICON, 0, 0)) == LoadIconW(nullptr, IDI_WARNING);
    const bool asks = GetDlgItem(box, IDYES) != nullptr;
    using enum os::MessageStyle;
    return {ReadText(GetDlgItem(box, kTextItem)), ReadText(box), asks ? Question : warns ? Warning : Information};
}

/// Answers a message box of a main window at the moment when it comes up.
LRESULT CALLBACK WatchWindows(int event, WPARAM subject, LPARAM details) noexcept {
    if (event == HCBT_ACTIVATE) {
        const auto box = std::bit_cast<HWND>(subject);
        auto* answerer = static_cast<Answerer*>(GetPropW(GetWindow(box, GW_OWNER), kAnswerer));
        if (answerer != nullptr && GetPropW(box, kAnswered) == nullptr) {
            SetPropW(box, kAnswered, answerer);
            const os::Answer answer = (*answerer)(ReadMessageBox(box));
            EndDialog(box, answer == os::Answer::Yes ? IDYES : answer == os::Answer::No ? IDNO : IDOK);
        }
    }
    return CallNextHookEx(nullptr, event, subject, details);
}

} // namespace

// `argv` is in the system's code page and split by the C runtime's rules, so the command line itself is read.

std::vector<std::string> GetArguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    const std::unique_ptr<wchar_t*[], decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count),
                                                                 LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(FromWide(wide[i]));
    }
    return arguments;
}

std::string GetParameterText(int /*argc*/, char** /*argv*/) {
    const std::string line = FromWide(GetCommandLineW());
    const std::size_t blank = line.find(' ', line.starts_with('"') ? line.find('"', 1) : 0);
    return blank != std::string::npos ? line.substr(blank + 1) : "";
}

std::string GetVariable(const std::string& name) {
    const std::wstring wideName = ToWide(name);
    std::wstring value(GetEnvironmentVariableW(wideName.c_str(), nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size())));
    return FromWide(value);
}

void SetVariable(const std::string& name, const std::string& value) {
    SetEnvironmentVariableW(ToWide(name).c_str(), value.empty() ? nullptr : ToWide(value).c_str());
}

void SetTempFolder(const std::filesystem::path& folder) {
    SetVariable("TMP", PathToText(folder));
}

bool IsErrorStreamATerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
}

SharedLibrary::SharedLibrary(const std::filesystem::path& file) : handle_(LoadLibraryW(file.c_str())) {
    if (handle_ == nullptr) {
        ThrowLastError("cannot load " + PathToText(file));
    }
}

SharedLibrary::~SharedLibrary() {
    FreeLibrary(static_cast<HMODULE>(handle_));
}

void* SharedLibrary::Find(const char* function) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), function));
}

struct MainWindow::Native {
    Answerer answerer;
    std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> window{nullptr, DestroyWindow};
    std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)> hook{nullptr, UnhookWindowsHookEx};
};

MainWindow::MainWindow(const os::Rect& bounds, std::function<os::Answer(const Message&)> answer)
    : native_(std::make_unique<Native>()) {
    native_->answerer = std::move(answer);
    native_->window.reset(CreateWindowExW(0, L"Static", L"standin-host", WS_POPUP, bounds.left, bounds.top,
                                          bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                          nullptr, nullptr));
    if (!native_->window || !SetPropW(native_->window.get(), kAnswerer, &native_->answerer)) {
        ThrowLastError("cannot open the main window");
    }
    native_->hook.reset(SetWindowsHookExW(WH_CBT, WatchWindows, nullptr, GetCurrentThreadId()));
    if (!native_->hook) {
        ThrowLastError("cannot watch for message boxes");
    }
}

MainWindow::~MainWindow() = default;

os::Window MainWindow::Handle() const {
    return native_->window.get();
}

} // namespace standin
