// Imports of a structural database that has been damaged at random, in a way that each case's number repeats: cells
// replaced by what does not belong there, rows, columns and tables gone, the file cut short or with bytes flipped.
// Each must end, soon and in bounded memory, in a result or a message, pass nothing that is not finite to the host, and
// leave the file as it was.
#include "sample/Building.h"
#include "siblings/Choices.h"
#include "support/FaultRun.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace standin;
using namespace support;

namespace {

// Each part is a test of its own and takes a consecutive block of case numbers. In a short run
// part 2 takes 12 to 17; the 96 short cases are also the first 96 of the long run.
constexpr std::int64_t kParts = 16;
constexpr std::int64_t kLongRunCasesPerPart = 1250; // 20,000 in all
constexpr std::int64_t kShortRunCasesPerPart = 6;
constexpr std::chrono::seconds kAllowance{60}; // under the sanitizers, and with the siblings started four times
constexpr double kMemoryBoundMegabytes = 4000;

/// What can stand in a cell: SQL literals.
const std::vector<std::string> kStrangeValues = {
    "NULL",
    "0",
    "-1",
    "-2147483648",
    "2147483648", // beyond a 32-bit number
    "1e300",      // huge
    "-1e300",
    "1e-300",
    "9e999", // infinite
    "-9e999",
    "0.5",       // not a whole number
    "'text'",    // of the wrong type
    "x'00ff10'", // a blob
    "''",
    "printf('%.*c', 100000, 'x')", // very long
    "'é😀'",                        // no CP932 form
    "'ソ表\\'",                    // CP932 trail bytes that look like signs
};

// What the damage needs to know of a table to aim at it. It is read from the undamaged file, so it
// stays valid however badly a copy is broken.
struct TableShape {
    std::string name;
    std::vector<std::string> columns;
    std::int64_t rowCount = 0;
};

// Owns one SQLite handle and closes it on destruction. It cannot be copied, since two owners would
// close the same handle. Its scope matters here: the file's bytes are to be read only after the
// connection that changed them has gone.
class Connection {
public:
    explicit Connection(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &connection_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(connection_); }

    /// Damage that SQLite refuses, such as dropping a table's only column, leaves the file as it was.
    void Execute(const std::string& sql) { sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr); }

    // Returns every row as text, with NULL as an empty string. A statement that does not compile
    // stays null, which yields no rows and may still be finalized.
    std::vector<std::vector<std::string>> Select(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char* text = sqlite3_column_text(statement, column);
                // SQLite owns the text and may reuse it at the next step, so it is copied into the
                // row at once.
                row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* connection_ = nullptr;
};

// The tables are sorted by name because the damage picks them by index: a stable order is part of
// what lets a case number repeat the same damage.
std::vector<TableShape> ReadShapes(const fs::path& file) {
    Connection connection(file);
    std::vector<TableShape> shapes;
    for (const auto& table : connection.Select("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        TableShape& shape = shapes.emplace_back(TableShape{.name = table[0]});
        for (const auto& column : connection.Select("PRAGMA table_info(\"" + shape.name + "\")")) {
            // Field 1 of a table_info row is the column's name; field 0 is its position.
            shape.columns.push_back(column[1]);
        }
        shape.rowCount = std::stoll(connection.Select("SELECT count(*) FROM \"" + shape.name + "\"")[0][0]);
    }
    return shapes;
}

// Count is not a kind of damage but the bound for the draw. The order matters too: a new or moved
// entry changes what an existing case number does.
enum class Damage { Cells, Rows, Column, Table, Cut, FlippedBytes, Count };

/// Damages the file as the generator says, and describes what it did.
std::string DamageFile(const fs::path& file, const std::vector<TableShape>& shapes, Random& random) {
    const auto damage = static_cast<Damage>(Draw(random, 0, static_cast<std::int64_t>(Damage::Count) - 1));
    // These two work on the raw bytes and return before a connection is opened, as the others go
    // through SQL and need a file that SQLite can still read.
    if (damage == Damage::Cut || damage == Damage::FlippedBytes) {
        std::string bytes = ReadFile(file);
        std::string description;
        if (damage == Damage::Cut) {
            // The length is at most one byte less than the file's, so something is lost each time,
            // and 0 leaves an empty file.
            const auto length = static_cast<std::size_t>(Draw(random, 0, static_cast<std::int64_t>(bytes.size()) - 1));
            bytes.resize(length);
            description = "cut to " + std::to_string(length) + " bytes";
        } else {
            description = "bytes flipped at";
            for (std::int64_t flip = Draw(random, 1, 8); flip > 0; --flip) {
                const auto at = static_cast<std::size_t>(Draw(random, 0, static_cast<std::int64_t>(bytes.size()) - 1));
                // The mask is never 0, so each flip changes its byte, though a second flip at the
                // same place can undo the first.
                bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(Draw(random, 1, 255)));
                description += " " + std::to_string(at);
            }
        }
        WriteFile(file, bytes);
        return description;
    }

    // Draws until a table with rows comes up, but accepts an empty one in about one of ten tries,
    // so that empty tables are damaged now and then as well. The loop relies on the sample having
    // at least one table.
    const auto pickTable = [&]() -> const TableShape& {
        for (;;) { // rather one that has rows
            const TableShape& shape = shapes[static_cast<std::size_t>(Draw(random, 0, std::ssize(shapes) - 1))];
            if (shape.rowCount > 0 || Draw(random, 0, 9) == 0) {
                return shape;
            }
        }
    };
    const auto pickColumn = [&](const TableShape& shape) {
        return shape.columns[static_cast<std::size_t>(Draw(random, 0, std::ssize(shape.columns) - 1))];
    };
    // Rows are addressed by rowid from 1 up to the row count. An empty table gives 1, which keeps
    // the draw's bounds in order; a rowid that does not exist makes the statement change nothing.
    const auto pickRow = [&](const TableShape& shape) {
        return std::to_string(Draw(random, 1, std::max<std::int64_t>(shape.rowCount, 1)));
    };

    Connection connection(file);
    std::string description;
    switch (damage) {
    case Damage::Cells:
        for (std::int64_t cell = Draw(random, 1, 3); cell > 0; --cell) {
            // Table, column, row and value are drawn in separate statements, which fixes the order
            // of the draws. Inside one expression the order could differ between compilers, and a
            // case number would no longer mean the same damage.
            const TableShape& shape = pickTable();
            const std::string column = pickColumn(shape);
            const std::string row = pickRow(shape);
            const std::string& value =
                kStrangeValues[static_cast<std::size_t>(Draw(random, 0, std::ssize(kStrangeValues) - 1))];
            // A whole column, at times, so that a value reaches every member that takes it.
            const std::string where = Draw(random, 0, 1) == 0 ? " WHERE rowid=" + row : "";
            const std::string sql = "UPDATE \"" + shape.name + "\" SET \"" + column + "\"=" + value + where;
            connection.Execute(sql);
            description += sql + "; ";
        }
        return description;
    case Damage::Rows: {
        const TableShape& shape = pickTable();
        // Either a single row goes or a regular share of them: a divisor of 3 deletes rowids 3, 6,
        // 9 and so on, which leaves gaps throughout the table.
        const std::string sql =
            Draw(random, 0, 1) == 0
                ? "DELETE FROM \"" + shape.name + "\" WHERE rowid=" + pickRow(shape)
                : "DELETE FROM \"" + shape.name + "\" WHERE rowid%" + std::to_string(Draw(random, 2, 5)) + "=0";
        connection.Execute(sql);
        return sql;
    }
    case Damage::Column: {
        const TableShape& shape = pickTable();
        const std::string sql = "ALTER TABLE \"" + shape.name + "\" DROP COLUMN \"" + pickColumn(shape) + "\"";
        connection.Execute(sql);
        return sql;
    }
    // Only Table arrives here, since Cut and FlippedBytes have already returned and Count is never
    // drawn.
    default: {
        const std::string sql = "DROP TABLE \"" + pickTable().name + "\"";
        connection.Execute(sql);
        return sql;
    }
    }
}

class DamagedDataTest : public testing::Test, public Workbench, public testing::WithParamInterface<std::int64_t> {
protected:
    // Saves the sample once per part under a name of its own and reads its shapes there. The
    // import is pointed at another file, which each case overwrites with a fresh copy before
    // damaging it, so damage never adds up from case to case.
    DamagedDataTest() {
        settings[Setting::Rebar] = 1;
        settings[Setting::Grids] = 1;
        sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2}).SaveAs(pristine_);
        shapes_ = ReadShapes(pristine_);
        WriteSettings();
        SetVariable(kJobVariable, PathToModuleText(dataFile));
    }

    const fs::path pristine_ = folder / "pristine.db";
    std::vector<TableShape> shapes_;
};

TEST_P(DamagedDataTest, EndsSoonInAResultOrAMessageAndLeavesTheFileAlone) {
    const std::int64_t part = GetParam();
    const std::int64_t cases = IsLongFaultRun() ? kLongRunCasesPerPart : kShortRunCasesPerPart;
    Watchdog watchdog(kAllowance);
    for (std::int64_t number = part * cases; number < (part + 1) * cases; ++number) {
        // The case number is the only seed, so a failing case can be repeated from the number in
        // its message, whichever part ran it.
        Random random(static_cast<std::uint64_t>(number));
        fs::copy_file(pristine_, dataFile, fs::copy_options::overwrite_existing);
        const std::string damage = "case " + std::to_string(number) + ": " + DamageFile(dataFile, shapes_, random);
        // Read after the damage, so the later comparison shows what the import itself wrote and
        // not what the damage did.
        const std::string bytes = ReadFile(dataFile);

        // A new project for each case, so that what one import left behind cannot affect the next.
        host.project = MakeTemplateProject();
        watchdog.Begin(damage);
        // Only the import stands between Begin and End; the copying, the damage and the checks are
        // left out of the watch.
        const CommandReport report = addOn.Run(kBulkImport);
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << damage;
        EXPECT_THAT(report.refusals, testing::IsEmpty()) << damage;
        EXPECT_NE(ClosingMessage(report), "") << damage;
        // Compared inside EXPECT_TRUE so that a failure prints the damage and not two whole
        // databases.
        EXPECT_TRUE(ReadFile(dataFile) == bytes) << damage << ": the data file was changed";
        // Fatal, unlike the checks above: going over the memory bound ends this part, and its
        // remaining cases are not run.
        ASSERT_LT(PeakMegabytes(), kMemoryBoundMegabytes) << damage;
    }
    watchdog.Summarise();
}

INSTANTIATE_TEST_SUITE_P(, DamagedDataTest, testing::Range<std::int64_t>(0, kParts));

/// Numbers that a pitch, a length or a count should not have, each put in every row of a column in turn.
const std::vector<std::string> kSweptValues = {"NULL", "0", "-1", "1e-300", "2147483648", "1e300", "'text'"};
constexpr std::int64_t kShortRunSweep = 48;

using EveryColumnTest = DamagedDataTest;

TEST_P(EveryColumnTest, TakesEveryStrangeNumberInEveryRow) {
    std::vector<std::pair<std::string, std::string>> columns;
    for (const TableShape& shape : shapes_) {
        // Tables without rows are passed over, as an UPDATE would change nothing in them.
        for (const std::string& column : shape.rowCount > 0 ? shape.columns : std::vector<std::string>()) {
            columns.emplace_back(shape.name, column);
        }
    }
    const auto cases = static_cast<std::int64_t>(columns.size() * kSweptValues.size());
    const std::vector<std::int64_t> numbers = NumbersToTry(cases, kShortRunSweep);
    Watchdog watchdog(kAllowance);
    // Parts take turns through the list instead of taking blocks: part 3 takes entries 3, 19, 35
    // and so on. Each number is thus tried by exactly one part.
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < numbers.size(); i += kParts) {
        // The numbers count from 1. Number 17 becomes 16, and with seven values 16 / 7 picks
        // column 2 and 16 % 7 picks value 2, which is -1.
        const auto number = static_cast<std::size_t>(numbers[i] - 1);
        const auto& [table, column] = columns[number / kSweptValues.size()];
        const std::string sql =
            "UPDATE \"" + table + "\" SET \"" + column + "\"=" + kSweptValues[number % kSweptValues.size()];
        fs::copy_file(pristine_, dataFile, fs::copy_options::overwrite_existing);
        // The temporary connection closes at the end of this statement, before the bytes are read
        // for comparison. If SQLite refuses the update, the import simply runs on an unchanged
        // copy.
        Connection(dataFile).Execute(sql);
        const std::string bytes = ReadFile(dataFile);

        host.project = MakeTemplateProject();
        watchdog.Begin(sql);
        const CommandReport report = addOn.Run(kBulkImport);
        watchdog.End();

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << sql;
        EXPECT_THAT(report.refusals, testing::IsEmpty()) << sql;
        EXPECT_NE(ClosingMessage(report), "") << sql;
        EXPECT_TRUE(ReadFile(dataFile) == bytes) << sql << ": the data file was changed";
        ASSERT_LT(PeakMegabytes(), kMemoryBoundMegabytes) << sql;
    }
    watchdog.Summarise();
    // The total is that of the whole sweep, not of this part, to set beside the number of cases
    // tried.
    std::printf("of %lld in all\n", static_cast<long long>(cases));
}

INSTANTIATE_TEST_SUITE_P(, EveryColumnTest, testing::Range<std::int64_t>(0, kParts));

} // namespace
