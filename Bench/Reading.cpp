/*
 * Reads a structural database in two ways for timing: a bare SQLite pass over the tables of the
 * sample schema, and the module's own reader. Neither hands anything back, so a caller learns only
 * the cost, or a failure by exception.
 */
#include "Reading.h"

#include "data/Database.h"
#include "data/Import.h"
#include "platform/os/System.h"
#include "sample/Schema.h"

#include <sqlite3.h>

#include <stdexcept>

namespace bench {
namespace {

void VisitTable(sqlite3* connection, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    // The table's name is joined into the text because SQL takes no bound parameter in its place.
    if (sqlite3_prepare_v2(connection, ("SELECT * FROM " + table).c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
    const int columnCount = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columnCount; ++column) {
            // Asking for the type alone would not fetch the value; text is fetched as text and the
            // rest as a number, null giving 0.
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                sqlite3_column_text(statement, column);
            } else {
                sqlite3_column_double(statement, column);
            }
        }
    }
    sqlite3_finalize(statement);
}

} // namespace

void VisitEveryValue(const std::filesystem::path& file) {
    // SQLite accepts this setting only before its initialisation, so it must precede the opening.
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
    // A result of ReadAllTables that tests true means failure.
    if (!database || data::ReadAllTables(*database)) {
        throw std::runtime_error("cannot read " + file.string());
    }
}

} // namespace bench
