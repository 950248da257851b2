// The count of elements that the running command should have created, changed or deleted and could not, or that stand
// without all that they should have, through a host error or through data that is out of range or too short. What a
// filter passes over on purpose is no failure.
#pragma once

#include <string>

namespace context {

void CountFailure(int elements = 1);

/// With the elements that stand incomplete (`toolkit::NoteIncomplete`).
int GetFailureCount();

/// Set by the wall builder when it passes over a wall that does not have four corners. Every command starts with false.
extern bool gNonRectangularWallSkipped;

/// What goes at the end of a command's closing message: a note on such walls, and one on the failures, where there were
/// any.
std::string FormatClosingNotes();

} // namespace context
