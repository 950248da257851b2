// The entry of the reader: from a job to the tables of this folder, which stay as read until the next import.
#pragma once

#include <optional>
#include <string>

namespace data {

class Database;

/// Has the conversion tool turn `gJobName` into a database and reads that. False after a message to the user.
///
/// With `keepTemp` the job's own file is converted and nothing is cleaned up. Without it, the copy of that file in the
/// temporary folder is converted, and removed afterwards together with the tool's work files.
bool ImportStructuralDatabase(bool keepTemp);

/// Replaces every table. When the read fails, the result is the message for the user.
std::optional<std::string> ReadAllTables(const Database& database);

} // namespace data
