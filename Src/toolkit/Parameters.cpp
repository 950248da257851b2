#include "toolkit/Parameters.h"

#include "platform/host/Operations.h"
#include "platform/os/Unicode.h"
#include "toolkit/CommandCache.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace host;

namespace toolkit {
namespace {

CommandCache<std::map<std::string, LibraryPart, std::less<>>> gLibraryParts;

std::string_view NameOfStandardBar(double diameter) {
    struct Bar {
        double upTo;
        std::string_view name;
    };
    static constexpr Bar kBars[] = {
        {9.5, "D9"},   {11.5, "D10"}, {14.5, "D13"}, {17.5, "D16"}, {20.5, "D19"}, {23.5, "D22"},
        {27.0, "D25"}, {30.5, "D29"}, {33.5, "D32"}, {36.5, "D35"}, {39.5, "D38"}, {46.0, "D41"},
    };
    for (const Bar& bar : kBars) {
        if (diameter <= bar.upTo) {
            return bar.name;
        }
    }
    return "D51";
}

HostStatus ChangeParameter(const HostParameterChange& change) {
    return HostUtilityCall(HostSelector::CHGP, &change);
}

/// The host matches parameter names without regard to the case of their Latin letters. A CP932 character's second byte
/// may be a letter, and is never folded.
bool IsSameParameterName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (os::IsLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) {
                return false;
            }
            ++i;
        } else if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

bool Declares(const HostParameterList& list, std::string_view name) {
    return std::ranges::any_of(
        list.items, [name](const HostParameter& parameter) { return IsSameParameterName(parameter.name, name); });
}

} // namespace

std::optional<LibraryPart> FindLibraryPart(std::string_view fileName) {
    auto& parts = gLibraryParts.Get();
    if (const auto known = parts.find(fileName); known != parts.end()) {
        return known->second;
    }
    HostLibraryPart found{.name = GS::UniString::FromAnsi(fileName)};
    HostPartSizes sizes;
    OwnedParameters defaults;
    if (Failed(HostFindLibraryPart(found)) || Failed(HostGetLibraryPartParameters(found.index, sizes, defaults))) {
        return std::nullopt;
    }
    return parts.emplace(fileName, LibraryPart{found.index, sizes}).first->second;
}

ParameterSession::ParameterSession(const HostParameterOwner& owner)
    : open_(!Failed(HostUtilityCall(HostSelector::OPAR, &owner))) {}

ParameterSession::~ParameterSession() {
    Close();
}

HostStatus ParameterSession::Close() {
    return std::exchange(open_, false) ? HostUtilityCall(HostSelector::CPAR) : HostError::None;
}

HostStatus ChangeLibPartNumberParameter(std::string_view name, double value) {
    if (!std::isfinite(value)) {
        return HostError::OperationFailed;
    }
    if (name == "Reb") {
        return ChangeLibPartTextParameter(name, NameOfStandardBar(value));
    }
    return ChangeParameter({std::string(name), value});
}

HostStatus ChangeLibPartTextParameter(std::string_view name, std::string_view value) {
    std::u16string units = os::AnsiToUtf16(value); // one unit per CP932 character
    units.resize(std::min(units.size(), kMaxParameterTextLength));
    return ChangeParameter({std::string(name), GS::UniString(std::move(units))});
}

HostStatus ChangeLibPartParameter(const NamedValue& row) {
    const std::string* text = row.Text();
    return text != nullptr ? ChangeLibPartTextParameter(row.name, *text)
                           : ChangeLibPartNumberParameter(row.name, row.Number());
}

EditedParameters EditParameters(const HostParameterOwner& owner, const NamedValues& rows, HostParameterList& edited) {
    // Such a number comes only of damaged data, by way of a square or a sum beyond any building's size. The object
    // would be meaningless with it and without it, even where the parameter is dispensable, so none is made.
    if (std::ranges::any_of(
            rows, [](const NamedValue& row) { return row.Text() == nullptr && !std::isfinite(row.Number()); })) {
        return {};
    }
    ParameterSession session(owner);
    if (!session.IsOpen()) {
        return {};
    }
    std::vector<std::string_view> refused;
    for (const NamedValue& row : rows) {
        if (Failed(ChangeLibPartParameter(row))) {
            if (!row.dispensable) {
                return {};
            }
            refused.push_back(row.name);
        }
    }
    HostReleaseParameterHandle(edited);
    const bool done = !Failed(HostUtilityCall(HostSelector::GPAR, &edited)) && !Failed(session.Close());
    // A part of another make may not have a dispensable parameter at all, and is as it should be without it. Only one
    // that has it and did not take its value leaves the element short of it.
    const bool whole = std::ranges::none_of(refused, [&](std::string_view name) { return Declares(edited, name); });
    return {.done = done, .whole = done && whole};
}

std::optional<std::vector<HostParameter>> ReadObjectParameters(const API_Guid& object) {
    const ParameterSession session({.element = object, .elementType = HostElementType::Object});
    OwnedParameters parameters;
    if (!session.IsOpen() || Failed(HostUtilityCall(HostSelector::GPVL)) ||
        Failed(HostUtilityCall(HostSelector::GPAR, &parameters))) {
        return std::nullopt;
    }
    return std::move(parameters.items);
}

} // namespace toolkit
