#pragma once

#include <map>
#include <string>
#include <vector>

namespace sample {

struct TableSchema {
    std::string name;
    int columnCount = 0;
    /// The definitions of the columns that queries name. Column n is otherwise called "cn" and has no type.
    std::map<int, std::string> namedColumns;
};

const std::vector<TableSchema>& GetSchema();

} // namespace sample
