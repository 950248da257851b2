/*
 * Checks how integer keys are read from SQLite columns that hold other kinds of values. The first
 * test writes the same cells into columns of eight declared types, saves the model to a file, and
 * compares the rows whose Key equals a number with the rows SQLite itself selects for that number.
 * The second goes through the whole reader and shows what such a key does to the link between a
 * parent and its children.
 */
#include "data/Database.h"
#include "data/Members.h"
#include "data/ReaderTest.h"
#include "sample/Member.h"

#include <set>

namespace data {
namespace {

using Rows = std::set<std::int32_t>;

TEST(DatabaseTest, AKeyIsTheNumberForWhichSQLiteWouldSelectTheRow) {
    // Each cell goes into a column of every type, where SQLite stores it by the column's affinity.
    const std::string types[] = {"INTEGER", "NUMERIC", "REAL", "FLOATING POINT", "TEXT", "VARCHAR(8)", "", "BLOB"};
    const std::string cells[] = {"5",     "'5'",  "'05'",  "' 5'",  "'5 '", "'5.0'",       "5.0",  "5.5",
                                 "-5",    "'-5'", "'+5'",  "'5x'",  "0",    "'0'",         "'-0'", "'0x5'",
                                 "x'35'", "NULL", "'1e0'", "'5e0'", "1e10", "'2147483653'"};
    // FLOATING POINT gets integer affinity in SQLite, because the declared type contains INT.
    std::string columns;
    for (std::size_t column = 0; column < std::size(types); ++column) {
        columns += (column > 0 ? ", c" : "c") + std::to_string(column) + " " + types[column];
    }
    sample::Model model;
    model.Execute("CREATE TABLE keys (" + columns + ")");
    for (const std::string& cell : cells) {
        std::string values;
        for (std::size_t column = 0; column < std::size(types); ++column) {
            values += (column > 0 ? ", " : "") + cell;
        }
        model.Execute("INSERT INTO keys VALUES (" + values + ")");
    }
    const support::ScratchFolder folder;
    model.SaveAs(folder / "keys.db");
    const Database database = Database::Open(os::FromNativePath(folder / "keys.db")).value();

    for (std::size_t column = 0; column < std::size(types); ++column) {
        const std::string name = "c" + std::to_string(column);
        for (const std::int32_t n : {5, -5, 0, 1}) {
            Rows selected;
            // A failed query would leave this set empty, which could then match an empty set of
            // keyed rows. Example: '05' becomes 5 in the INTEGER column and is selected for 5, but
            // stays '05' in the TEXT column and is not.
            ASSERT_TRUE(database.ForEachRow("SELECT rowid FROM keys WHERE " + name + "=" + std::to_string(n),
                                            [&](const Row& row) { selected.insert(row.Integer(0)); }));
            Rows keyed;
            database.ForEachRow("SELECT rowid, " + name + " FROM keys", [&](const Row& row) {
                if (row.Key(1) == n) {
                    keyed.insert(row.Integer(0));
                }
            });
            EXPECT_EQ(keyed, selected) << "'" << types[column] << "' column, key " << n;
        }
    }
}

class KeyedRowsTest : public ReaderTest {};

TEST_F(KeyedRowsTest, AChildWhoseKeyIsTextInAColumnWithoutATypeBelongsToNoParent) {
    sample::WriteMember(
        model, {.kind = 2402, .solids = {{.points = {{1, 0, 0}}, .code = 11.5}, {.points = {{2, 0, 0}}, .code = 7}}});
    // In a column without a type SQLite keeps the text as it is, and the text '1' and the number 1
    // are different keys.
    model.Execute("UPDATE Polygon3DSolid SET RecID = CAST(RecID AS TEXT) WHERE SolID = 1");
    ASSERT_EQ(Read(), std::nullopt);

    ASSERT_EQ(gMembers.Count(), 1);
    // The unmatched solid keeps its place in the list with a zero code, and its neighbour is not
    // affected.
    EXPECT_EQ(gMembers[1].solids[1].solidCode, 0);
    EXPECT_EQ(gMembers[1].solids[2].solidCode, 7);
}

} // namespace
} // namespace data
