#include "diff/export/ParameterBlock.h"

#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"
#include "toolkit/Numbers.h"
#include "toolkit/Parameters.h"

#include <algorithm>
#include <unordered_map>

using namespace host;

namespace diff {
namespace {

/// What the host tells of a library part. It can know a part whose file is missing: then it gives no parameters of
/// the part, and the objects are listed without theirs, whatever the objects themselves still hold.
struct KnownPart {
    std::string name;
    bool hasParameters = false;
};

toolkit::CommandCache<std::unordered_map<std::int32_t, KnownPart>> gLibraryParts;

/// Null when the host refuses to give the part.
const KnownPart* FindLibraryPart(std::int32_t index) {
    auto& parts = gLibraryParts.Get();
    if (const auto known = parts.find(index); known != parts.end()) {
        return &known->second;
    }
    HostLibraryPart part{.index = index};
    if (Failed(HostGetLibraryPart(part))) {
        return nullptr;
    }
    HostPartSizes sizes;
    OwnedParameters defaults;
    const bool hasParameters = !Failed(HostGetLibraryPartParameters(index, sizes, defaults));
    return &parts.emplace(index, KnownPart{part.name.ToAnsi(), hasParameters}).first->second;
}

bool IsText(const HostParameter& parameter) {
    return parameter.type == HostParameterType::Text;
}

bool IsExported(const HostParameter& parameter) {
    constexpr std::int32_t kLastValueType = 13;
    if (parameter.type < HostParameterType::Integer || Code(parameter.type) > kLastValueType) {
        return false;
    }
    return !parameter.isArray || (!IsText(parameter) && parameter.secondDimension == 1);
}

/// How the numbers of a parameter are written.
struct NumberKind {
    std::string_view typeName;
    std::string_view arrayTypeName;
    double scale = 1;
};

NumberKind KindOf(HostParameterType type) {
    switch (type) {
    case HostParameterType::Length:
        return {"Length", "Length_Array", toolkit::Millimetres(1.0)};
    case HostParameterType::Angle:
        return {"Angle", "Angle_Array", toolkit::Degrees(1.0)};
    default:
        return {"Integer", "Integer_Array"}; // every plain number, and with decimals like the others
    }
}

/// One value, with a blank behind each number.
std::string FormatArray(const HostParameter& array, double scale) {
    const auto count = std::clamp<std::ptrdiff_t>(array.firstDimension, 0, std::ssize(array.arrayValues));
    std::string text;
    for (const double value : std::span(array.arrayValues).first(count)) {
        AppendReal(text, value * scale);
        text += ' ';
    }
    return text;
}

void WriteParameter(CsvText& csv, const HostParameter& parameter) {
    if (IsText(parameter)) {
        csv.AddValues({parameter.name, "String", CountedText{parameter.text.ToAnsi()}});
        return;
    }
    const NumberKind kind = KindOf(parameter.type);
    if (parameter.isArray) {
        csv.AddValues({parameter.name, kind.arrayTypeName, FormatArray(parameter, kind.scale)});
    } else {
        csv.AddValues({parameter.name, kind.typeName, parameter.number * kind.scale});
    }
}

} // namespace

double GdlParameters::Number(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &HostParameter::name);
    return found != items.end() && !IsText(*found) && !found->isArray ? found->number : 0;
}

std::string GdlParameters::Text(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &HostParameter::name);
    return found != items.end() && IsText(*found) ? found->text.ToAnsi() : std::string();
}

GdlParameters ReadGdlParameters(const HostElementRecord& object) {
    const KnownPart* part = FindLibraryPart(object.As<HostObject>().libraryPart);
    if (part == nullptr) {
        return {.status = HostError::OperationFailed}; // neither this nor the session says what the host gave
    }
    if (!part->hasParameters) {
        return {.libraryPartName = part->name};
    }
    auto items = toolkit::ReadObjectParameters(object.guid);
    if (!items) {
        return {.status = HostError::OperationFailed};
    }
    std::erase_if(*items, [](const HostParameter& parameter) { return !IsExported(parameter); });
    return {.libraryPartName = part->name, .items = std::move(*items)};
}

void WriteGdlParameterBlock(CsvText& csv, const GdlParameters& parameters) {
    csv.BeginNumberedBlock("//パラメータ", {"Name", "Type", "Value"}, parameters.items.size());
    for (const HostParameter& parameter : parameters.items) {
        WriteParameter(csv, parameter);
    }
    csv.EndLine();
}

} // namespace diff
