#pragma once

namespace project {

/// Deletes the model's elements in one undoable command, then every story but those of index 0 and 1. An element that
/// stays is counted as failed; only a story that stays makes the result false.
bool ClearModelForImport();

} // namespace project
