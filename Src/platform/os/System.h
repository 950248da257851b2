// What the module asks of the operating system. posix/ and win32/ each implement this header.
//
// Texts are in the ANSI code page (CP932). A path is a Windows path with backslashes on either system, and the path of
// a folder that this layer hands out ends with one.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// Code pages

std::u16string AnsiToUtf16(std::string_view text);

/// A character without an ANSI form becomes "?".
std::string Utf16ToAnsi(std::u16string_view text);

/// vsprintf with "." as the decimal point, whatever locale the host has chosen.
std::string FormatInvariant(const char* format, std::va_list arguments);

// Windows and messages

using Window = void*;

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class MessageStyle {
    Information, ///< information icon, OK
    Warning,     ///< exclamation icon, OK
    Question,    ///< information icon, Yes and No
};

enum class Answer { Ok, Yes, No };

/// The window's place on the screen; all zero when there is no such window.
Rect GetWindowBounds(Window window);

Answer ShowMessageBox(Window owner, const std::string& text, const std::string& caption, MessageStyle style);

/// Dispatches the thread's pending window messages.
void PumpMessages();

// Per-user values

/// 0 when the value is absent or cannot be read.
std::uint32_t ReadUserValue(const std::string& key, const std::string& name);

/// A value that cannot be written is simply not remembered.
void WriteUserValue(const std::string& key, const std::string& name, std::uint32_t value);

// Paths

/// The user's temporary folder, as an absolute path.
std::string GetTempFolder();

/// The folder of the running program's executable.
std::string GetProgramFolder();

/// The file from which this code was loaded.
std::string GetOwnModulePath();

std::filesystem::path ToNativePath(std::string_view path);
std::string FromNativePath(const std::filesystem::path& path);

/// Whether both paths exist and lead to one file.
bool IsSameFile(const std::string& first, const std::string& second);

/// Gives the file the name `to`, in place of a file that has it. False when the file keeps its old name. Waits up to a
/// second for a program that holds the file open, as a virus scanner may, to let go of it.
bool RenameFile(const std::string& from, const std::string& to);

/// Deletes everything in the folder, and the folder itself unless `keepFolder`. A link is removed, never followed.
/// False when there is no such folder or something is left.
bool DeleteFolderTree(const std::string& folder, bool keepFolder);

// Programs

/// Starts the program, hands it `parameters` as one text that no shell interprets, and waits until it has ended.
/// False when it could not be started.
bool RunProgram(Window owner, const std::string& path, const std::string& parameters);

/// Opens the document in the user's viewer and returns at once.
void OpenDocument(const std::string& path);

} // namespace os
