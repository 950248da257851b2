// The programs that are installed with the add-on. Their exit codes say nothing: they answer through files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace context {

/// Left, top, width and height of the host's main window, over which a sibling centres its dialog.
std::string FormatMainWindowRect();

/// Blocks until the program has ended.
void RunSiblingProgram(std::string_view fileName, const std::string& parameters);

void RunConversionTool(const std::string& parameters);

/// Runs the conversion tool and gives the lines of the file that it leaves at `answerFile`, which is then deleted.
/// Without an answer from this very run the result is one empty line.
std::vector<std::string> AskConversionTool(const std::string& parameters, const std::string& answerFile);

void ShowVersionInfo();
void OpenOperationGuide();

} // namespace context
