/*
 * Reads a placed object back from the host and puts single bars in its place of reference, keeping
 * their identifiers. `Read` yields an object only when both the element and its parameters can be
 * fetched. Callers must ask `Declares` before they use `Number`, `LengthInMillimetres`, `Text` or
 * `Copy`, because these look a name up and use the result without a test.
 */
#include "rebar/CombinedObject.h"

#include "platform/host/Operations.h"
#include "toolkit/Numbers.h"
#include "toolkit/Parameters.h"

#include <algorithm>

using namespace host;
using namespace toolkit;

namespace rebar {

std::optional<CombinedObject> CombinedObject::Read(const API_Guid& guid) {
    HostElementRecord record{.guid = guid};
    if (Failed(HostGetElement(record)) || record.type != HostElementType::Object) {
        return std::nullopt;
    }
    auto parameters = ReadObjectParameters(guid);
    if (!parameters) {
        return std::nullopt;
    }
    CombinedObject object;
    object.floorInd_ = record.floorInd;
    object.placement_ = record.As<HostObject>();
    object.parameters_ = std::move(*parameters);
    return object;
}

bool CombinedObject::Declares(const ParameterNames& names) const {
    // An empty list of names counts as declared.
    return std::ranges::all_of(names, [&](std::string_view name) { return Find(name) != nullptr; });
}

double CombinedObject::Number(std::string_view name) const {
    return Find(name)->number;
}

// A length of 2400 that comes back as 2399.9999999996 is 2400 again, so dividing by the pitch does
// not lose a bar.
double CombinedObject::LengthInMillimetres(std::string_view name) const {
    // The way through metres leaves noise, which must not decide how many bars there are.
    return RoundToDigits(Millimetres(Number(name)), 6);
}

std::string CombinedObject::Text(std::string_view name) const {
    return Find(name)->text.ToAnsi();
}

NamedValues CombinedObject::Copy(const ParameterNames& names) const {
    NamedValues rows;
    for (const std::string_view name : names) {
        const HostParameter& parameter = *Find(name);
        // Any type other than text is handed on as a number.
        if (parameter.type == HostParameterType::Text) {
            rows.emplace_back(parameter.name, parameter.text.ToAnsi());
        } else {
            rows.emplace_back(parameter.name, parameter.number);
        }
    }
    return rows;
}

bool CombinedObject::PlaceSingleBar(std::string_view part, BarLayer layer, Point3D offset,
                                    const NamedValues& parameters) {
    // The offset is added along the plan axes as it is, so the caller must already have turned it
    // by `Angle`.
    const Point3D origin = Millimetres(Point3D{placement_.pos.x, placement_.pos.y, placement_.level});
    const auto guid = PlaceBarObject({part, layer, origin + offset, Degrees(Angle())}, floorInd_, parameters);
    // Only bars that were really placed are remembered.
    if (guid) {
        singleBars_.push_back(*guid);
    }
    return guid.has_value();
}

const HostParameter* CombinedObject::Find(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &HostParameter::name);
    return found != parameters_.end() ? &*found : nullptr;
}

} // namespace rebar
