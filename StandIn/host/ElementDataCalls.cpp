/*
 * Answers the host calls for an element's IFC data, properties and classification. Definitions and
 * classification items have no stored GUID: the listing calls build one from a kind and a
 * position, and RequireEntry turns it back into the list entry when a caller passes it in. These
 * GUIDs therefore hold only as long as the project's lists keep their order. Setters check their
 * input and write through EditElement, which needs an open undo step.
 */
#include "host/Calls.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin::calls {
namespace {

// The GUID of a definition, system or item is its kind and its number, from 1.
constexpr std::uint64_t kDefinitionKind = 1;
// A system has no list of its own. Its number is the one its items carry, so RequireEntry does not
// apply to it.
constexpr std::uint64_t kSystemKind = 2;
constexpr std::uint64_t kItemKind = 3;

template <typename Entry>
const Entry& RequireEntry(const std::vector<Entry>& list, std::uint64_t kind, const API_Guid& guid) {
    // Numbers start at 1, so low 1 is list[0] and, in a list of three, low 4 is refused. Zero has
    // to be ruled out before the subtraction, where it would wrap around.
    Require(guid.high == kind && guid.low >= 1 && guid.low <= list.size(), "unknown definition or item");
    return list[guid.low - 1];
}

void ListItems(const Project& project, const std::function<bool(const ClassificationItem&)>& wanted,
               std::vector<API_ClassificationItem>& items) {
    items.clear();
    for (std::size_t i = 0; i < project.classificationItems.size(); ++i) {
        if (wanted(project.classificationItems[i])) {
            // The number is the position in the full list, not among the matches. If only the
            // second and fifth items are wanted, they get 2 and 5, which RequireEntry can resolve.
            items.push_back({{kItemKind, i + 1}, ToUniString(project.classificationItems[i].id)});
        }
    }
}

Value ValueOf(const API_IFCProperty& property) {
    Require(property.kind == IfcPropertyKind::SingleValue, "not a single value");
    // Primitive type and value type name must fit together. An Integer named IfcReal matches none
    // of the four pairs and is refused at the last one.
    const auto is = [&](IfcPrimitiveType primitive, std::u16string_view name) {
        return property.primitiveType == primitive && property.valueType.Units() == name;
    };
    if (is(IfcPrimitiveType::String, u"IfcText")) {
        return ToUtf8(property.stringValue);
    }
    if (is(IfcPrimitiveType::Integer, u"IfcInteger")) {
        return property.integerValue;
    }
    if (is(IfcPrimitiveType::Boolean, u"IfcBoolean")) {
        return property.booleanValue;
    }
    Require(is(IfcPrimitiveType::Real, u"IfcReal"), "the value type does not go with the primitive type");
    Require(std::isfinite(property.realValue), "the value is not finite");
    return property.realValue;
}

API_IFCProperty ToHostProperty(const IfcProperty& kept) {
    API_IFCProperty property{ToUniString(kept.set), ToUniString(kept.name)};
    // Uses the same four pairs that ValueOf accepts, so the type and value of a property that was
    // read can be passed back.
    const auto setType = [&](IfcPrimitiveType primitive, const char16_t* name) {
        property.primitiveType = primitive;
        property.valueType = GS::UniString(name);
    };
    if (const auto* text = std::get_if<std::string>(&kept.value)) {
        setType(IfcPrimitiveType::String, u"IfcText");
        property.stringValue = ToUniString(*text);
    } else if (const auto* integer = std::get_if<std::int64_t>(&kept.value)) {
        setType(IfcPrimitiveType::Integer, u"IfcInteger");
        property.integerValue = *integer;
    } else if (const auto* flag = std::get_if<bool>(&kept.value)) {
        setType(IfcPrimitiveType::Boolean, u"IfcBoolean");
        property.booleanValue = *flag;
    } else {
        setType(IfcPrimitiveType::Real, u"IfcReal");
        property.realValue = std::get<double>(kept.value);
    }
    return property;
}

/// Every element has a global id, and slabs and roofs have a predefined type, until someone sets them otherwise.
std::map<std::string, std::string> ListIfcAttributes(const Element& element) {
    std::map<std::string, std::string> attributes = element.ifcAttributes;
    // try_emplace leaves an existing entry alone, so an attribute that was set wins over the
    // default, even when it was set to an empty text.
    attributes.try_emplace("GlobalId", GuidToText(element.record.guid));
    if (element.record.type == HostElementType::Slab || element.record.type == HostElementType::Roof) {
        attributes.try_emplace("PredefinedType", "NOTDEFINED");
    }
    return attributes;
}

} // namespace

void GetIfcProperties(Host& host, const API_Guid& element, std::vector<API_IFCProperty>& properties) {
    const std::vector<IfcProperty>& kept = RequireElement(host, element).ifc;
    properties.clear();
    std::ranges::transform(kept, std::back_inserter(properties), ToHostProperty);
}

void SetIfcProperty(Host& host, const API_Guid& element, const API_IFCProperty& property) {
    // ValueOf may refuse the property, so it runs before the element is opened for editing.
    IfcProperty given = {ToUtf8(property.propertySetName), ToUtf8(property.name), ValueOf(property)};
    std::vector<IfcProperty>& kept = EditElement(host, element).ifc;
    // Set and name together identify a property: the same name in another set is a separate entry.
    // A match is replaced in place, otherwise the property is appended.
    const auto same = std::ranges::find_if(
        kept, [&](const IfcProperty& other) { return other.name == given.name && other.set == given.set; });
    (same != kept.end() ? *same : kept.emplace_back()) = std::move(given);
}

void GetIfcAttributes(Host& host, const API_Guid& element, std::vector<API_IFCAttribute>& attributes) {
    attributes.clear();
    for (const auto& [name, value] : ListIfcAttributes(RequireElement(host, element))) {
        attributes.push_back({ToUniString(name), ToUniString(value), !value.empty()});
    }
}

void SetIfcAttribute(Host& host, const API_Guid& element, const API_IFCAttribute& attribute) {
    Element& changed = EditElement(host, element);
    const std::string name = ToUtf8(attribute.name);
    // Only attributes the element already lists can be set. PredefinedType is thus accepted for a
    // slab, but refused for a wall that does not have it among its own attributes.
    Require(ListIfcAttributes(changed).contains(name), "unknown IFC attribute");
    // An attribute without a value is kept as an empty text and not erased, since otherwise
    // ListIfcAttributes would bring back the default.
    changed.ifcAttributes[name] = attribute.hasValue ? ToUtf8(attribute.value) : "";
}

void GetPropertyDefinitions(Host& host, std::vector<HostPropertyDefinition>& definitions) {
    definitions.clear();
    for (const std::string& name : host.project.propertyDefinitions) {
        // The size before the insertion plus one gives the first definition number 1, as
        // RequireEntry expects.
        definitions.push_back({{kDefinitionKind, definitions.size() + 1}, ToUniString(name)});
    }
}

void SetElementProperties(Host& host, const API_Guid& element, std::span<const API_Property> properties) {
    // Values are collected first, so a refused entry leaves the element untouched. If a definition
    // occurs twice, the later value counts.
    std::map<std::string, Value> given;
    for (const API_Property& property : properties) {
        const auto* number = std::get_if<double>(&property.value);
        Require(number == nullptr || std::isfinite(*number), "the value is not finite");
        given[RequireEntry(host.project.propertyDefinitions, kDefinitionKind, property.definition)] =
            number != nullptr ? Value(*number) : Value(ToUtf8(std::get<GS::UniString>(property.value)));
    }
    std::map<std::string, Value>& kept = EditElement(host, element).properties;
    // merge moves over only the names that given lacks, so new values win. With A=1, B=2 kept and
    // B=5, C=7 given, the result is A=1, B=5, C=7.
    given.merge(kept);
    kept = std::move(given);
}

void GetClassificationSystems(Host& host, std::vector<API_Guid>& systems) {
    // Many items share a system; the set leaves one GUID for each and puts them in order.
    std::set<API_Guid> found;
    for (const ClassificationItem& item : host.project.classificationItems) {
        found.insert({kSystemKind, static_cast<std::uint64_t>(item.system)});
    }
    systems.assign(found.begin(), found.end());
}

void GetClassificationRootItems(Host& host, const API_Guid& system, std::vector<API_ClassificationItem>& items) {
    // Only the kind is checked. A number that no item carries gives an empty list, not a refusal.
    Require(system.high == kSystemKind, "unknown classification system");
    const auto isRoot = [&](const ClassificationItem& item) {
        // Parent 0 marks a root, which is free for this because item numbers start at 1. cmp_equal
        // compares the values correctly even if one side is signed and negative.
        return item.parent == 0 && std::cmp_equal(item.system, system.low);
    };
    ListItems(host.project, isRoot, items);
}

void GetClassificationItemChildren(Host& host, const API_Guid& item, std::vector<API_ClassificationItem>& children) {
    // Called for its check alone, so that an unknown item is refused instead of appearing to have
    // no children.
    RequireEntry(host.project.classificationItems, kItemKind, item);
    const auto isChild = [&](const ClassificationItem& other) { return std::cmp_equal(other.parent, item.low); };
    ListItems(host.project, isChild, children);
}

void AddElementClassification(Host& host, const API_Guid& element, const API_Guid& item) {
    // An element holds one classification, so this replaces the earlier one. The right side of an
    // assignment is evaluated first, which means an unknown item is refused before the element is
    // opened for editing.
    EditElement(host, element).classification = RequireEntry(host.project.classificationItems, kItemKind, item).id;
}

} // namespace standin::calls
