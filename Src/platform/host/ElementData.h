// What can be attached to an element: IFC data, user properties and classification.
#pragma once

#include "platform/host/Guid.h"
#include "platform/host/UniString.h"

#include <variant>

namespace host {

enum class IfcPropertyKind : std::int32_t { SingleValue = 0, List = 1 };
enum class IfcPrimitiveType : std::int32_t { Integer = 0, Real = 1, Boolean = 2, Logical = 3, String = 4 };

struct API_IFCProperty {
    GS::UniString propertySetName;
    GS::UniString name;
    IfcPropertyKind kind = IfcPropertyKind::SingleValue;
    GS::UniString valueType;
    IfcPrimitiveType primitiveType = IfcPrimitiveType::Integer; ///< tells which of the four values holds
    std::int64_t integerValue = 0;
    double realValue = 0;
    bool booleanValue = false;
    GS::UniString stringValue;
};

struct API_IFCAttribute {
    GS::UniString name;
    GS::UniString value;
    bool hasValue = false;
};

struct HostPropertyDefinition {
    API_Guid guid;
    GS::UniString name;
};

struct API_Property {
    API_Guid definition;
    std::variant<double, GS::UniString> value;
};

struct API_ClassificationItem {
    API_Guid guid;
    GS::UniString id;
};

} // namespace host
