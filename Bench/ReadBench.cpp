// How the read of an unindexed database compares with merely visiting its every value, and how it grows with the
// building. It should take at most 3 times the bare pass, at most 2.3 times as long for twice the stories, and at most
// 4 times the file's size in memory.
#include "Measure.h"
#include "data/Database.h"
#include "data/Import.h"
#include "platform/os/System.h"
#include "sample/Building.h"
#include "sample/Schema.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kSpans = 8;
constexpr int kRuns = 5;

void VisitTable(sqlite3* connection, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, ("SELECT * FROM " + table).c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
    const int columnCount = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columnCount; ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                sqlite3_column_text(statement, column);
            } else {
                sqlite3_column_double(statement, column);
            }
        }
    }
    sqlite3_finalize(statement);
}

/// Without locks, like the reader.
void VisitEveryValue(const std::filesystem::path& file) {
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    for (const sample::TableSchema& table : sample::GetSchema()) {
        VisitTable(connection, table.name);
    }
    sqlite3_close(connection);
}

void ReadModel(const std::filesystem::path& file) {
    const auto database = data::Database::Open(os::FromNativePath(file));
    if (!database || data::ReadAllTables(*database)) {
        throw std::runtime_error("cannot read " + file.string());
    }
}

void Run(const std::filesystem::path& file) {
    std::puts("stories  file MB  bare s  read s  read/bare  growth  peak MB  peak/file");
    double previousSeconds = 0;
    for (const int stories : {10, 20, 40}) {
        bench::RunInChild([&] { sample::MakeSampleBuilding({kSpans, kSpans, stories}).SaveAs(file); });
        const double megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
        const bench::Cost bare = bench::MeasureBestOf(kRuns, [&] { VisitEveryValue(file); });
        const bench::Cost read = bench::MeasureBestOf(kRuns, [&] { ReadModel(file); });
        std::filesystem::remove(file);

        std::printf("%7d %8.1f %7.3f %7.3f %10.2f", stories, megabytes, bare.seconds, read.seconds,
                    read.seconds / bare.seconds);
        if (previousSeconds > 0) {
            std::printf(" %7.2f", read.seconds / previousSeconds);
        } else {
            std::printf(" %7s", "-");
        }
        std::printf(" %8.1f %10.2f\n", read.peakMegabytes, read.peakMegabytes / megabytes);
        previousSeconds = read.seconds;
    }
}

} // namespace

int main() {
    try {
        Run(std::filesystem::temp_directory_path() / ("bench-read-" + std::to_string(getpid()) + ".db"));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
