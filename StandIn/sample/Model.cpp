/*
 * Builds a database in memory and copies it to a file on request. The constructor creates the
 * tables of the schema and keeps a prepared INSERT for each, which `Insert` binds and runs again
 * for every row. Rows gather in an open transaction, which `SaveAs` commits before the copy and
 * opens anew after it. Row numbers come from counters kept beside the statements, so rows that
 * `Execute` adds or deletes do not change them.
 */
#include "sample/Model.h"

#include "sample/Schema.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sample {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection Open(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(reinterpret_cast<const char*>(file.u8string().c_str()), &opened);
    // SQLite can hand out a handle even when opening fails, so it gets its owner before the status
    // is looked at.
    Connection connection(opened, sqlite3_close_v2);
    if (status != SQLITE_OK) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return connection;
}

// SQLite counts parameters from 1. A point takes three in a row, so its column needs two more
// after it.
int Bind(sqlite3_stmt* statement, int parameter, const Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, parameter, *integer);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, since the statement keeps its bindings
        // after the cells are gone.
        return sqlite3_bind_text(statement, parameter, text->c_str(), -1, SQLITE_TRANSIENT);
    }
    if (const auto* point = std::get_if<Point3>(&value)) {
        sqlite3_bind_double(statement, parameter, point->x);
        sqlite3_bind_double(statement, parameter + 1, point->y);
        return sqlite3_bind_double(statement, parameter + 2, point->z);
    }
    return sqlite3_bind_double(statement, parameter, std::get<double>(value));
}

} // namespace

Model::Model() : connection_(Open(":memory:")) {
    Execute("BEGIN");
    for (const TableSchema& table : GetSchema()) {
        std::string columns;
        std::string parameters;
        for (int column = 0; column < table.columnCount; ++column) {
            // The definition goes in as it stands, type included; a column 3 without one becomes
            // "c3".
            const auto named = table.namedColumns.find(column);
            columns += column > 0 ? ", " : "";
            columns += named != table.namedColumns.end() ? named->second : "c" + std::to_string(column);
            parameters += column > 0 ? ", ?" : "?";
        }
        Execute("CREATE TABLE " + table.name + " (" + columns + ")");
        sqlite3_stmt* insert = nullptr;
        const std::string sql = "INSERT INTO " + table.name + " VALUES (" + parameters + ")";
        Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &insert, nullptr));
        tables_.emplace(table.name, TableWriter{{insert, sqlite3_finalize}});
    }
}

int Model::Insert(const std::string& table, const Cells& cells) {
    TableWriter& writer = tables_.at(table);
    sqlite3_stmt* insert = writer.insert.get();
    // A reset keeps the old bindings. Without this, a column that the new row leaves out would
    // repeat the value of the row before.
    sqlite3_clear_bindings(insert);
    for (const Cell& cell : cells) {
        Check(Bind(insert, cell.column + 1, cell.value));
    }
    sqlite3_step(insert);
    // The reset reports the error of a failed step and readies the statement for the next row. A
    // failed row throws here and is not counted.
    Check(sqlite3_reset(insert));
    return ++writer.rowCount;
}

int Model::NextNumber(const std::string& table) const {
    return tables_.at(table).rowCount + 1;
}

void Model::Execute(const std::string& sql) {
    Check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Model::SaveAs(const std::filesystem::path& file) {
    // The backup cannot run while its source has a write transaction open.
    Execute("COMMIT");
    std::filesystem::remove(file);
    const Connection target = Open(file);
    sqlite3_exec(target.get(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", connection_.get(), "main");
    const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    // Comes before the throw, so that a failed copy leaves the model ready for more rows.
    Execute("BEGIN");
    if (!copied) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The message is that of the connection's latest failure, so check a status before making another
// call.
void Model::Check(int status) const {
    if (status != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }
}

} // namespace sample
