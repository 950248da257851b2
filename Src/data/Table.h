#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace data {

/// The structural data names a row, story, solid or point that it does not have. The loops over members and bars catch
/// this, count the one element as failed and go on.
class IndexError : public std::out_of_range {
public:
    IndexError() : std::out_of_range("a number in the structural data lies outside its table") {}
};

/// Rows numbered from 1, as the structural data numbers them.
template <typename Row>
class Table {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
    bool Contains(std::int32_t number) const { return number >= 1 && number <= Count(); }

    /// Number 0, which the data uses for "none", is a row of zeros. Any other number outside throws `IndexError`.
    const Row& operator[](std::int32_t number) const {
        static const Row zeroRow{};
        return number == 0 ? zeroRow : rows_[ToPosition(number)];
    }

    /// For the readers. Row 0 cannot be changed.
    Row& Edit(std::int32_t number) { return rows_[ToPosition(number)]; }
    Row& Append(Row row = {}) { return rows_.emplace_back(std::move(row)); }
    void Resize(std::int32_t count) { rows_.resize(count); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::size_t ToPosition(std::int32_t number) const {
        if (!Contains(number)) {
            throw IndexError();
        }
        return number - 1;
    }

    std::vector<Row> rows_;
};

} // namespace data
