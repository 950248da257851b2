#pragma once

#include "data/Table.h"

#include <algorithm>
#include <functional>

namespace data {

/// A table whose rows can also be found by a key. Of several rows with one key, the first wins.
template <typename Row, typename Key>
class IndexedTable : public Table<Row> {
public:
    IndexedTable() = default;

    /// `keyOf` is a function of a row, or a pointer to one of its fields.
    template <typename KeyOf>
    IndexedTable(Table<Row> rows, const KeyOf& keyOf) : Table<Row>(std::move(rows)) {
        index_.reserve(this->Count());
        for (std::int32_t number = 1; number <= this->Count(); ++number) {
            index_.emplace_back(std::invoke(keyOf, (*this)[number]), number);
        }
        std::sort(index_.begin(), index_.end());
    }

    /// The number of the first row with that key that `accepts` agrees to; 0 when there is none.
    template <typename Test>
    std::int32_t FindNumber(const Key& key, const Test& accepts) const {
        auto entry = std::ranges::lower_bound(index_, key, {}, &Entry::first);
        for (; entry != index_.end() && entry->first == key; ++entry) {
            if (accepts((*this)[entry->second])) {
                return entry->second;
            }
        }
        return 0;
    }

    std::int32_t FindNumber(const Key& key) const {
        return FindNumber(key, [](const Row&) { return true; });
    }

    /// Null when no row has the key.
    const Row* Find(const Key& key) const {
        const std::int32_t number = FindNumber(key);
        return number != 0 ? &(*this)[number] : nullptr;
    }

    /// Copies the row into the buffer. When no row has the key, zeroes the buffer and gives false.
    bool Select(const Key& key, Row& buffer) const {
        const std::int32_t number = FindNumber(key);
        buffer = (*this)[number];
        return number != 0;
    }

private:
    using Entry = std::pair<Key, std::int32_t>;

    std::vector<Entry> index_;
};

} // namespace data
