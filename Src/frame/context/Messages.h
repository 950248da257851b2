// The module's message boxes, all owned by the host's main window.
#pragma once

#include <string>

namespace context {

constexpr int kHostVersion = 26;

extern const std::string kMenuTitle;

/// The menu title and the host's version.
extern const std::string gMessageCaption;

// How a command's closing message begins.
extern const std::string kCompleted;
extern const std::string kInterrupted;

/// A command's own message.
void ShowMessage(const std::string& text);

/// Says that the structural data could not be read.
void ShowWarning(const std::string& text);

/// Tells how to wake a host that ignores input after an import, unless the user has asked not to be told again.
void ShowPostImportHint();

} // namespace context
