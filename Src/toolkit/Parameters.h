// Library parts and the editing of their parameters.
#pragma once

#include "platform/host/LibraryParts.h"
#include "toolkit/NamedValue.h"

#include <optional>

namespace toolkit {

struct LibraryPart {
    std::int32_t index = 0;
    host::HostPartSizes sizes;
};

std::optional<LibraryPart> FindLibraryPart(std::string_view fileName);

/// The host's one parameter session, open from construction until `Close` or destruction.
class ParameterSession {
public:
    explicit ParameterSession(const host::HostParameterOwner& owner);
    ParameterSession(const ParameterSession&) = delete;
    ParameterSession& operator=(const ParameterSession&) = delete;
    ~ParameterSession();

    bool IsOpen() const { return open_; }
    host::HostStatus Close();

private:
    bool open_;
};

// The setters work inside a session. Lengths are metres and angles degrees.

/// "Reb" is a bar diameter in millimetres, and is sent as the name of the nearest standard bar. A value that is not
/// finite fails without reaching the host.
host::HostStatus ChangeLibPartNumberParameter(std::string_view name, double value);
host::HostStatus ChangeLibPartTextParameter(std::string_view name, std::string_view value);
host::HostStatus ChangeLibPartParameter(const NamedValue& row);

struct EditedParameters {
    bool done = false;  ///< every row that may not be left out is set, and `edited` holds the list
    bool whole = false; ///< and the part took every dispensable row that it has: an element made with it is complete

    explicit operator bool() const { return done; }
};

/// Runs one session that sets the rows in their order, and puts the owner's whole list, so changed, into `edited`.
/// Not done as soon as a step fails, and at once when a number among the rows is not finite.
EditedParameters EditParameters(const host::HostParameterOwner& owner, const NamedValues& rows,
                                host::HostParameterList& edited);

/// The parameters of a placed object, in the order of its library part. The session is closed again on return.
std::optional<std::vector<host::HostParameter>> ReadObjectParameters(const host::API_Guid& object);

} // namespace toolkit
