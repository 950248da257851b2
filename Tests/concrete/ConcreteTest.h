#pragma once

#include "sample/ConcretePanels.h"
#include "sample/ConcreteShapes.h"
#include "sample/Materials.h"
#include "support/SystemTest.h"

#include <algorithm>
#include <numbers>
#include <sstream>

namespace support {

constexpr double kDegree = std::numbers::pi / 180;

using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, standin::Value>>;

/// Every prefix with each of the blank-separated names, prefix by prefix.
inline Names Words(const std::string& names, const Names& prefixes = {""}) {
    Names list;
    for (const std::string& prefix : prefixes) {
        std::istringstream stream(names);
        for (std::string name; stream >> name;) {
            list.push_back(prefix + name);
        }
    }
    return list;
}

inline const Names kBuildOutsAndCovers =
    Words("ふかし厚さ ふかし厚さ上 ふかし厚さ下 ふかし厚さ左 ふかし厚さ右 "
          "鉄筋かぶり厚さ 鉄筋かぶり厚さ上 鉄筋かぶり厚さ下 鉄筋かぶり厚さ左 鉄筋かぶり厚さ右");

inline Names Join(const std::vector<Names>& lists) {
    Names all;
    for (const Names& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

/// Each cell holds its own column number, so that a value shows where it came from.
inline sample::Cells Numbered(int first, int last) {
    sample::Cells cells;
    for (int column = first; column <= last; ++column) {
        const sample::Cell cell = {column, column};
        cells.push_back(cell);
    }
    return cells;
}

inline void ExpectIfc(const Element& element, const Values& values) {
    for (const auto& [name, value] : values) {
        EXPECT_EQ(Ifc(element, name), value) << element.id << ' ' << name;
    }
}

inline void ExpectProperties(const Element& element, const Values& values) {
    for (const auto& [name, value] : values) {
        EXPECT_THAT(element.properties, testing::Contains(testing::Pair("ZRK_" + name, value))) << element.id;
    }
}

inline void ExpectNumbers(const Element& element, const std::vector<std::pair<std::string, double>>& parameters) {
    for (const auto& [name, value] : parameters) {
        EXPECT_NEAR(Number(element, name), value, 1e-7) << element.id << ' ' << name;
    }
}

class ConcreteTest : public SystemTest {
protected:
    ConcreteTest() {
        sample::WriteMaterials(model);
        sample::WriteStandards(model);
    }

    /// Gives the project a definition for each of these user properties that it does not have yet.
    void Define(const Names& properties) {
        auto& definitions = host.project.propertyDefinitions;
        for (const std::string& name : properties) {
            if (std::ranges::find(definitions, "ZRK_" + name) == definitions.end()) {
                definitions.push_back("ZRK_" + name);
            }
        }
    }

    /// Of the user properties that the element carries, without their prefix.
    static Names PropertyNames(const Element& element) {
        Names names;
        for (const auto& [name, value] : element.properties) {
            names.push_back(name.substr(std::string_view("ZRK_").size()));
        }
        return names;
    }

    /// The first with this IFC "guid". Throws when there is none.
    const Element& ElementWithGuid(const std::string& guid) const {
        for (const Element* element : host.project.Elements()) {
            if (Ifc(*element, "guid") == standin::Value(guid)) {
                return *element;
            }
        }
        throw std::runtime_error("no element with the guid " + guid);
    }
};

} // namespace support
