/*
 * Shows the add-on's message boxes and remembers whether the user still wants the hint that
 * follows an import. That choice is kept as a user value, which is read before the question and
 * written only after a No.
 */
#include "frame/context/Messages.h"

#include "platform/host/Operations.h"

using host::HostGetMainWindow;

namespace context {

const std::string kMenuTitle = "KALDUR 連携 for Archicad";
// Must stay below kMenuTitle: globals of one source file are initialised from top to bottom.
const std::string gMessageCaption = kMenuTitle + " " + std::to_string(kHostVersion);
const std::string kCompleted = "変換が完了しました。";
const std::string kInterrupted = "変換を中断しました！！";

void ShowMessage(const std::string& text) {
    os::ShowMessageBox(HostGetMainWindow(), text, gMessageCaption, os::MessageStyle::Information);
}

void ShowWarning(const std::string& text) {
    os::ShowMessageBox(HostGetMainWindow(), text, kMenuTitle, os::MessageStyle::Warning);
}

void ShowPostImportHint() {
    // The caption contains the host version, so the choice is remembered separately for each
    // version.
    const std::string key = "SOFTWARE\\VB and VBA Program Settings\\" + gMessageCaption;
    const std::string switchedOff = "ShowMessage_3D";
    if (os::ReadUserValue(key, switchedOff) != 0) {
        return;
    }
    const std::string hint = "Archicadが操作を受け付けなくなった場合は、"
                             "このダイアログを閉じた後に一度デスクトップをクリックしてから"
                             "Archicadを操作してください。\n\n次回もこのダイアログを表示しますか？";
    if (os::ShowMessageBox(HostGetMainWindow(), hint, kMenuTitle, os::MessageStyle::Question) == os::Answer::No) {
        os::WriteUserValue(key, switchedOff, 1);
    }
}

} // namespace context
