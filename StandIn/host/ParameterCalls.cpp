/*
 * Answers the host calls that look up library parts and edit parameters. An edit runs in the one
 * session that the host holds: OPAR fills it from a part's defaults or a placed element's
 * parameters, CHGP changes entries by name, GPAR hands out the current list and CPAR discards it.
 * Changes stay in the session's own list, so the caller must fetch them before closing. A
 * parameter list given out carries a handle lent by the host, which ReleaseParameterHandle takes
 * back.
 */
#include "host/Calls.h"
#include "host/Polygons.h"
#include "system/Files.h"

#include <cmath>
#include <numbers>

namespace standin::calls {
namespace {

ParameterEdit& RequireSession(Host& host) {
    if (!host.session) {
        throw Refusal("no parameter session is open");
    }
    return *host.session;
}

void OpenSession(Host& host, const HostParameterOwner& owner) {
    // A second opening is refused, since it would overwrite the changes made in the first.
    Require(!host.session, "a parameter session is open already");
    // A null GUID means that no element is placed yet, so the part's defaults are the starting
    // values.
    if (owner.element.IsNull()) {
        const Part& part = RequirePart(host, owner.libraryPart);
        host.session = {&part, part.Defaults()};
        return;
    }
    const Element& element = RequireElement(host, owner.element);
    Require(element.part != nullptr && element.record.type == owner.elementType, "the element is of another type");
    host.session = {element.part, element.GetParameters()};
}

// All checks come before the first assignment, so a refused change leaves the session as it was.
void ChangeParameter(ParameterEdit& session, const HostParameterChange& change) {
    const auto refuse = [&](const char* reason) {
        return Refusal("\"" + FromAnsi(change.name) + "\" of " + session.part->Name() + " " + reason);
    };
    const auto position = session.part->FindParameter(change.name);
    // An overlong name is reported as unknown even if the part has a parameter of that name.
    if (!position || change.name.size() > kMaxParameterNameBytes) {
        throw refuse("is unknown");
    }
    HostParameter& parameter = session.parameters[*position];
    const auto* text = std::get_if<GS::UniString>(&change.value);
    // Text goes into a text parameter only and a number into the other types only; arrays take
    // neither.
    if (parameter.isArray || (text != nullptr) != (parameter.type == HostParameterType::Text)) {
        throw refuse("is of another type");
    }
    if (text != nullptr) {
        if (text->Units().size() > kMaxParameterTextLength) {
            throw refuse("is too long");
        }
        parameter.text = *text;
        return;
    }
    const double number = std::get<double>(change.value);
    if (!std::isfinite(number)) {
        throw refuse("is not finite");
    }
    // Angles arrive in degrees and are kept in radians: 90 becomes 90 / 180 * pi, about 1.571.
    parameter.number = parameter.type == HostParameterType::Angle ? number / 180 * std::numbers::pi : number;
}

} // namespace

const Part& RequirePart(const Host& host, std::int32_t index) {
    const Part* part = host.library.Find(index);
    Require(part != nullptr, "unknown library part");
    return *part;
}

HostStatus FindLibraryPart(Host& host, HostLibraryPart& part) {
    const Part* found = host.library.Find(ToUtf8(part.name));
    if (found == nullptr) {
        // A missing part is an ordinary answer here, not a refusal as in RequirePart.
        return HostError::NotFound;
    }
    part.index = found->Index();
    return HostError::None;
}

void GetLibraryPart(Host& host, HostLibraryPart& part) {
    part.name = ToUniString(RequirePart(host, part.index).Name());
}

void GetLibraryPartParameters(Host& host, std::int32_t index, HostPartSizes& sizes, HostParameterList& parameters) {
    const Part& part = RequirePart(host, index);
    sizes = {1, 1};
    parameters = {host.Lend(), part.Defaults()};
}

void ReleaseParameterHandle(Host& host, HostParameterList& parameters) {
    // The handle must go back before the list is cleared, because clearing wipes it.
    host.TakeBack(parameters.handle);
    parameters = {};
}

void UtilityCall(Host& host, HostSelector selector, HostCallData data) {
    switch (selector) {
    case HostSelector::OPAR:
        OpenSession(host, RequireData<const HostParameterOwner>(data));
        return;
    case HostSelector::CHGP:
        ChangeParameter(RequireSession(host), RequireData<const HostParameterChange>(data));
        return;
    case HostSelector::GPVL:
        RequireSession(host);
        return;
    case HostSelector::GPAR: {
        auto& list = RequireData<HostParameterList>(data);
        // The session is checked before a handle is lent, so a refused call leaves none
        // outstanding.
        list.items = RequireSession(host).parameters;
        list.handle = host.Lend();
        return;
    }
    case HostSelector::CPAR:
        RequireSession(host);
        host.session.reset();
        return;
    case HostSelector::RPAS:
        RequireElement(host, RequireData<const HostElementRecord>(data).guid);
        return;
    case HostSelector::REPO:
        CorrectPolygon(RequireData<HostPolygonCorrection>(data));
        return;
    default:
        throw Refusal("not a utility call");
    }
}

} // namespace standin::calls
