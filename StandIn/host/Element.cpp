/*
 * Converts between an element as the project keeps it and the host's structures. SetShape and
 * SetParameters take apart what a caller passes in, while Shape and GetParameters put it back
 * together, with the library part's defaults as the template. Kept text is UTF-8, so it crosses
 * ToUtf8 or ToUniString on the way.
 */
#include "host/Element.h"

#include "platform/os/Unicode.h"

using namespace host;

namespace standin {

const HostElementExtras& Element::Shape() const {
    static const HostElementExtras none;
    return shape ? *shape : none;
}

void Element::SetShape(const HostElementExtras& extras) {
    if (std::holds_alternative<HostObject>(record.fields) || std::holds_alternative<HostOpening>(record.fields)) {
        return;
    }
    auto kept = std::make_shared<HostElementExtras>(extras);
    // The handle, ID and parameters are blanked because the element holds the latter two itself
    // and a handle belongs to one lent copy.
    kept->handle = 0;
    kept->elementId = {};
    kept->parameters = {};
    shape = std::move(kept);
}

std::vector<HostParameter> Element::GetParameters() const {
    std::vector<HostParameter> list = part != nullptr ? part->Defaults() : std::vector<HostParameter>();
    // The defaults supply names and types, the kept values only the content. Both lists are paired
    // by index, so parameters must hold at least as many entries as the part has defaults.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (const auto* number = std::get_if<double>(&parameters[i])) {
            list[i].number = *number;
        } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
            list[i].text = ToUniString(*text);
        } else {
            list[i].arrayValues = std::get<std::vector<double>>(parameters[i]);
        }
    }
    return list;
}

void Element::SetParameters(const std::vector<HostParameter>& list) {
    parameters.clear();
    parameters.reserve(list.size());
    for (const HostParameter& parameter : list) {
        if (parameter.isArray) {
            parameters.emplace_back(parameter.arrayValues);
        } else if (parameter.type == HostParameterType::Text) {
            parameters.emplace_back(ToUtf8(parameter.text));
        } else {
            parameters.emplace_back(parameter.number);
        }
    }
}

std::int32_t* FindLibraryPartField(HostElementRecord& record) {
    if (auto* object = std::get_if<HostObject>(&record.fields)) {
        return &object->libraryPart;
    }
    auto* opening = std::get_if<HostOpening>(&record.fields);
    return opening != nullptr ? &opening->libraryPart : nullptr;
}

std::string ToUtf8(const GS::UniString& text) {
    return os::Utf16ToUtf8(text.Units());
}

GS::UniString ToUniString(std::string_view text) {
    return GS::UniString(os::Utf8ToUtf16(text));
}

} // namespace standin
