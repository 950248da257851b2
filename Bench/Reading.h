// The two ways of reading a structural database that the benchmarks hold against each other.
#pragma once

#include <filesystem>

namespace bench {

/// Visits every value of every table once and keeps nothing, without locks, like the reader.
void VisitEveryValue(const std::filesystem::path& file);

/// The module's read of every table. Throws when it fails.
void ReadModel(const std::filesystem::path& file);

} // namespace bench
