// The connection to the structural database, and the one routine through which every table is read.
#pragma once

#include "data/Table.h"
#include "toolkit/Geometry.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

/// The file is damaged, so that no table of it can be trusted to be complete. Ends the read.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The current row of a query. Columns count from 0; one that is NULL or absent reads as zero or as the empty text.
class Row {
public:
    /// One line of a column map: a column and the field that takes it. A point, an array or a tuple takes as many
    /// columns, from that one on, as it has values.
    class Column {
    public:
        template <typename Field>
        Column(int index, Field& field)
            : index_(index), field_(&field),
              read_([](const Row& row, int from, void* to) { row.ReadInto(from, *static_cast<Field*>(to)); }) {}

    private:
        friend Row;
        int index_;
        void* field_;
        void (*read_)(const Row&, int, void*);
    };

    explicit Row(sqlite3_stmt* statement);

    void Read(std::initializer_list<Column> map) const { Read(0, map); }
    /// For a map that serves at several places: its numbers count from column `first`.
    void Read(int first, std::initializer_list<Column> map) const;

    std::int32_t Integer(int column) const;
    /// A value that is not finite reads as 0.
    double Real(int column) const;
    /// In CP932, whole, and not trimmed.
    std::string Text(int column) const;

    /// The number n for which "WHERE column=n" selects this row, if there is one, by SQLite's rules: in a column
    /// declared as text, the text that n prints as; in any other, a number equal to n, and never a text.
    std::optional<std::int32_t> Key(int column) const;

    /// The position of the column with that name, in any letter case.
    std::optional<int> FindColumn(const char* name) const;

private:
    // Each gives the number of columns that it took.
    int ReadInto(int column, std::int32_t& field) const;
    int ReadInto(int column, double& field) const;
    int ReadInto(int column, std::string& field) const;
    int ReadInto(int column, toolkit::Point2D& field) const;
    int ReadInto(int column, toolkit::Point3D& field) const;

    template <typename Value, std::size_t Count>
    int ReadInto(int column, std::array<Value, Count>& fields) const {
        int taken = 0;
        for (Value& field : fields) {
            taken += ReadInto(column + taken, field);
        }
        return taken;
    }

    template <typename... Values>
    int ReadInto(int column, std::tuple<Values...>& fields) const {
        int taken = 0;
        std::apply([&](Values&... field) { ((taken += ReadInto(column + taken, field)), ...); }, fields);
        return taken;
    }

    sqlite3_stmt* statement_;
    int columnCount_;
};

/// A read-only connection, closed by its destructor.
class Database {
public:
    /// One attempt to open the file.
    static std::optional<Database> Open(const std::string& path);

    /// Hands over the query's rows in the database's order. `texts` (CP932) are bound to its parameters.
    /// False when a table or column that it names is missing; throws `DatabaseError` when the file is damaged.
    bool ForEachRow(std::string_view query, const std::function<void(const Row&)>& take,
                    std::initializer_list<std::string_view> texts = {}) const;

private:
    explicit Database(sqlite3* connection);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// One record per row, each filled by `map(row, record)`. A missing table is empty.
template <typename Record, typename ColumnMap>
Table<Record> ReadTable(const Database& database, std::string_view query, const ColumnMap& map) {
    Table<Record> table;
    database.ForEachRow(query, [&](const Row& row) { map(row, table.Append()); });
    return table;
}

} // namespace data
