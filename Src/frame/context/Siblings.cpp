/*
 * Starts the programs installed beside the add-on and collects what they answer. A question goes
 * out as command-line parameters that include the path of an answer file; the program runs to its
 * end, and the file is then read, deleted and split into lines.
 */
#include "frame/context/Siblings.h"

#include "platform/host/Operations.h"
#include "platform/os/Files.h"
#include "toolkit/Text.h"

using namespace toolkit;

namespace context {
namespace {

std::string GetSiblingPath(std::string_view fileName) {
    return (os::GetProgramFolder() + "Add-Ons\\ZRKKALDUR1\\").append(fileName);
}

} // namespace

std::string FormatMainWindowRect() {
    const os::Rect rect = os::GetWindowBounds(host::HostGetMainWindow());
    // The last two numbers are sizes, not edges: left 100 and right 900 give a width of 800.
    return Format("%d %d %d %d", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void RunSiblingProgram(std::string_view fileName, const std::string& parameters) {
    // Only the program's path has its backslashes doubled; the parameters go out as the caller
    // wrote them.
    os::RunProgram(host::HostGetMainWindow(), DoubleBackslashes(GetSiblingPath(fileName)), parameters);
}

void RunConversionTool(const std::string& parameters) {
    RunSiblingProgram("KALDURtool.exe", parameters);
}

std::vector<std::string> AskConversionTool(const std::string& parameters, const std::string& answerFile) {
    // A file of an earlier run would pass for this run's answer: old settings could clear the model after Cancel.
    std::string answer;
    if (os::RemoveFile(answerFile)) {
        RunConversionTool(parameters);
        answer = os::ReadWholeFile(answerFile).value_or("");
        os::RemoveFile(answerFile);
    }
    const std::vector<std::string_view> lines = Split(answer, '\n');
    // The pieces are views into the local answer, so they are copied into strings before it is
    // destroyed.
    return {lines.begin(), lines.end()};
}

void ShowVersionInfo() {
    RunSiblingProgram("KALDURinfo.exe", "KALDUR1 " + FormatMainWindowRect());
}

void OpenOperationGuide() {
    os::OpenDocument(GetSiblingPath("操作ガイド.pdf"));
}

} // namespace context
