#pragma once

#include "platform/host/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sample {

using Geometry::Point2;
using Geometry::Point3;

/// A point fills three columns, from its own on. Texts are UTF-8.
using Value = std::variant<int, double, std::string, Point3>;

/// A value and the column, counted from 0, that it goes into.
struct Cell {
    int column = 0;
    Value value;
};

using Cells = std::vector<Cell>;

/// The cells of both lists; in a row, those of the second hold.
inline Cells operator+(Cells cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

/// A structural database in the making. It starts with every table of the schema, empty and without any index.
class Model {
public:
    Model();

    /// Adds a row whose other columns are NULL; of two cells for one column the later holds. Gives the row's number in
    /// its table, from 1.
    int Insert(const std::string& table, const Cells& cells);

    /// The number that the table's next row will get, which serves as its id.
    int NextNumber(const std::string& table) const;

    /// Counts from 1 under this name, for rows that are numbered within a part of their table.
    int Count(const std::string& series) { return ++series_[series]; }

    /// For damage that a test wants to do.
    void Execute(const std::string& sql);

    void SaveAs(const std::filesystem::path& file);

private:
    struct TableWriter {
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> insert;
        int rowCount = 0;
    };

    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<std::string, TableWriter> tables_;
    std::map<std::string, int> series_;
};

} // namespace sample
