#include "data/Database.h"

#include "platform/os/System.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <sqlite3.h>

using namespace toolkit;

namespace data {
namespace {

bool Contains(std::string_view declaredType, std::string_view word) {
    for (std::size_t at = 0; at + word.size() <= declaredType.size(); ++at) {
        if (sqlite3_strnicmp(declaredType.data() + at, word.data(), static_cast<int>(word.size())) == 0) {
            return true;
        }
    }
    return false;
}

/// SQLite's rule for the affinity of a column declared with that type: "INT" anywhere makes it an integer column, and
/// otherwise "CHAR", "CLOB" or "TEXT" a text column. The readers key on table columns, whose declared type is known.
bool HasTextAffinity(const char* declaredType) {
    const std::string_view type = declaredType != nullptr ? declaredType : "";
    return !Contains(type, "INT") && (Contains(type, "CHAR") || Contains(type, "CLOB") || Contains(type, "TEXT"));
}

} // namespace

Row::Row(sqlite3_stmt* statement) : statement_(statement), columnCount_(sqlite3_column_count(statement)) {}

void Row::Read(int first, std::initializer_list<Column> map) const {
    for (const Column& column : map) {
        column.read_(*this, first + column.index_, column.field_);
    }
}

std::int32_t Row::Integer(int column) const {
    // Saturated: the low bits of a huge number could pass for a valid index.
    return column < columnCount_ ? Truncate(static_cast<double>(sqlite3_column_int64(statement_, column))) : 0;
}

double Row::Real(int column) const {
    const double value = column < columnCount_ ? sqlite3_column_double(statement_, column) : 0;
    return std::isfinite(value) ? value : 0;
}

std::string Row::Text(int column) const {
    const unsigned char* text = column < columnCount_ ? sqlite3_column_text(statement_, column) : nullptr;
    return text != nullptr ? ConvertUtf8ToAnsi(reinterpret_cast<const char*>(text)) : std::string();
}

std::optional<std::int32_t> Row::Key(int column) const {
    // "column=n" gives n the column's affinity. A column of text affinity turns n into text, and holds nothing but
    // text; any other compares n, as a number, with the cells that are numbers, so that no text equals it.
    const bool isTextColumn = HasTextAffinity(sqlite3_column_decltype(statement_, column));
    const int type = sqlite3_column_type(statement_, column);
    if ((type == SQLITE_INTEGER || type == SQLITE_FLOAT) && !isTextColumn) {
        const double value = sqlite3_column_double(statement_, column);
        return Truncate(value) == value ? std::optional(Truncate(value)) : std::nullopt;
    }
    const std::string text = Text(column);
    const std::int32_t number = ParseInteger(text);
    return type == SQLITE_TEXT && isTextColumn && text == std::to_string(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> Row::FindColumn(const char* name) const {
    for (int column = 0; column < columnCount_; ++column) {
        if (sqlite3_stricmp(sqlite3_column_name(statement_, column), name) == 0) {
            return column;
        }
    }
    return std::nullopt;
}

int Row::ReadInto(int column, std::int32_t& field) const {
    field = Integer(column);
    return 1;
}

int Row::ReadInto(int column, double& field) const {
    field = Real(column);
    return 1;
}

int Row::ReadInto(int column, std::string& field) const {
    field = Text(column);
    return 1;
}

int Row::ReadInto(int column, Point2D& field) const {
    field = {Real(column), Real(column + 1)};
    return 2;
}

int Row::ReadInto(int column, Point3D& field) const {
    field = {Real(column), Real(column + 1), Real(column + 2)};
    return 3;
}

Database::Database(sqlite3* connection) : connection_(connection, sqlite3_close_v2) {}

std::optional<Database> Database::Open(const std::string& path) {
    // Refused, harmlessly, once the library is initialised; the flag below then spares this connection the locks.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    const std::u8string file = os::ToNativePath(path).u8string();
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(reinterpret_cast<const char*>(file.c_str()), &connection,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Database database(connection); // a failed attempt leaves a connection to close too
    return status == SQLITE_OK ? std::optional(std::move(database)) : std::nullopt;
}

bool Database::ForEachRow(std::string_view query, const std::function<void(const Row&)>& take,
                          std::initializer_list<std::string_view> texts) const {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(connection_.get(), ConvertAnsiToUtf8(query).c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (status == SQLITE_ERROR) {
        return false;
    }

    int parameter = 0;
    for (const std::string_view text : texts) {
        if (status == SQLITE_OK) {
            status = sqlite3_bind_text(prepared, ++parameter, ConvertAnsiToUtf8(text).c_str(), -1, SQLITE_TRANSIENT);
        }
    }
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            take(Row(prepared));
        }
    }
    if (status != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errstr(status));
    }
    return true;
}

} // namespace data
