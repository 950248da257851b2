// An element as the stand-in host keeps it. Texts are UTF-8.
#pragma once

#include "host/Library.h"
#include "platform/host/Extras.h"

#include <map>
#include <memory>

namespace standin {

using Value = std::variant<bool, std::int64_t, double, std::string>;
using ParameterValue = std::variant<double, std::string, std::vector<double>>;

struct IfcProperty {
    std::string set;
    std::string name;
    Value value;
};

struct Element {
    host::HostElementRecord record;
    std::string id;
    /// Segments, polygon and the like. Most elements are objects, which have none.
    std::shared_ptr<const host::HostElementExtras> shape;
    const Part* part = nullptr;
    std::vector<ParameterValue> parameters; ///< in the part's order
    std::vector<IfcProperty> ifc;
    /// Those that were set. An empty text is an attribute without a value.
    std::map<std::string, std::string> ifcAttributes;
    std::map<std::string, Value> properties; ///< by the definition's name
    std::string classification;              ///< the item's ID
    std::int32_t group = 0;

    const host::HostElementExtras& Shape() const;

    /// Keeps what the extras hold besides the ID and the parameters.
    void SetShape(const host::HostElementExtras& extras);

    std::vector<host::HostParameter> GetParameters() const;
    void SetParameters(const std::vector<host::HostParameter>& list);
};

/// The field that names the library part; null for a type that has none.
std::int32_t* FindLibraryPartField(host::HostElementRecord& record);

std::string ToUtf8(const GS::UniString& text);
GS::UniString ToUniString(std::string_view text);

} // namespace standin
