// An element's IFC properties and attributes, as the element files list them.
#pragma once

#include "diff/export/CsvText.h"
#include "platform/host/Guid.h"
#include "platform/host/Status.h"

#include <vector>

namespace diff {

/// An attribute is a text without a set and a value type.
struct IfcPropertyRecord {
    using Value = std::variant<std::int64_t, double, bool, std::string>;

    std::string propertySetName;
    std::string name;
    std::string valueType;
    Value value;
};

struct IfcData {
    host::HostStatus status = host::HostError::None; ///< of a read that the host refused; the rest is then missing
    std::vector<IfcPropertyRecord> records;          ///< the properties, then the attributes
    bool hasGlobalId = false;                        ///< that attribute is not among the records
};

IfcData ReadIfcData(const host::API_Guid& element);

void WriteIfcBlock(CsvText& csv, const IfcData& data);

} // namespace diff
