#pragma once

#include "data/Database.h"

#include <algorithm>
#include <span>

namespace data {

/// A key column by its name, and how its cells become numbers. A row whose cell gives none belongs to no parent.
struct KeyColumn {
    using Reader = std::optional<std::int32_t> (*)(const Row&, int column);

    constexpr KeyColumn(const char* columnName, Reader reader = ReadNumber) : name(columnName), read(reader) {}

    static std::optional<std::int32_t> ReadNumber(const Row& row, int column) { return row.Key(column); }

    const char* name;
    Reader read;
};

/// The rows of a table that belong to the rows of another, read in one pass and grouped by their key columns. The
/// database promises no index, so a query per parent would cost a scan per parent.
template <typename Record, std::size_t KeyCount>
class ChildRows {
public:
    using Key = std::array<std::int32_t, KeyCount>;

    struct Entry {
        Key key;
        Record record;
    };

    /// A table that is missing, or lacks a key column, has no rows.
    template <typename ColumnMap>
    ChildRows(const Database& database, std::string_view query, const std::array<KeyColumn, KeyCount>& keys,
              const ColumnMap& map) {
        std::vector<std::optional<int>> keyColumns;
        database.ForEachRow(query, [&](const Row& row) {
            for (std::size_t i = keyColumns.size(); i < KeyCount; ++i) {
                keyColumns.push_back(row.FindColumn(keys[i].name));
            }
            if (const auto key = ReadKey(row, keys, keyColumns)) {
                map(row, entries_.emplace_back(Entry{*key}).record);
            }
        });
        if (!std::ranges::is_sorted(entries_, {}, &Entry::key)) {
            std::ranges::stable_sort(entries_, {}, &Entry::key);
        }
    }

    /// The rows whose key begins with these numbers, ordered by key; rows of one key keep the database's order.
    template <typename... Numbers>
    std::span<const Entry> Find(Numbers... numbers) const {
        using Prefix = std::array<std::int32_t, sizeof...(numbers)>;
        const auto prefixOf = [](const Entry& entry) {
            Prefix prefix{};
            std::copy_n(entry.key.begin(), prefix.size(), prefix.begin());
            return prefix;
        };
        const Prefix wanted = {numbers...};
        const auto first = std::ranges::lower_bound(entries_, wanted, {}, prefixOf);
        return {first,
                std::find_if(first, entries_.end(), [&](const Entry& entry) { return prefixOf(entry) != wanted; })};
    }

    /// The records of the rows with that key, in the database's order.
    template <typename... Numbers>
    Table<Record> All(Numbers... key) const {
        static_assert(sizeof...(key) == KeyCount);
        const std::span<const Entry> rows = Find(key...);
        Table<Record> list;
        list.Resize(static_cast<std::int32_t>(rows.size()));
        for (std::int32_t number = 1; number <= list.Count(); ++number) {
            list.Edit(number) = rows[number - 1].record;
        }
        return list;
    }

    /// The list of the parent with that key, in which the last key column is the position from 1 to `count`. The last
    /// row for a position wins, and a position without a row stays zero.
    template <typename... Numbers>
    Table<Record> List(std::int32_t count, Numbers... parentKey) const {
        static_assert(sizeof...(parentKey) == KeyCount - 1);
        const std::span<const Entry> rows = Find(parentKey...);
        Table<Record> list;
        list.Resize(std::clamp(count, 0, static_cast<std::int32_t>(rows.size()) + kMaxMissingRows));
        for (const Entry& row : rows) {
            if (list.Contains(row.key.back())) {
                list.Edit(row.key.back()) = row.record;
            }
        }
        return list;
    }

private:
    /// Keeps a wild count in the data from sizing an allocation.
    static constexpr std::int32_t kMaxMissingRows = 64;

    static std::optional<Key> ReadKey(const Row& row, const std::array<KeyColumn, KeyCount>& keys,
                                      const std::vector<std::optional<int>>& columns) {
        Key key{};
        for (std::size_t i = 0; i < KeyCount; ++i) {
            const auto number = columns[i] ? keys[i].read(row, *columns[i]) : std::nullopt;
            if (!number) {
                return std::nullopt;
            }
            key[i] = *number;
        }
        return key;
    }

    std::vector<Entry> entries_;
};

} // namespace data
