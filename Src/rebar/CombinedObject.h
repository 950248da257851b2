// A placed object that draws a whole run of hoops or stirrups, read back from the host to be split. The split goes by
// what the object carries alone, the defaults of its library part included, and never by the structural data.
#pragma once

#include "platform/host/LibraryParts.h"
#include "rebar/BarObjects.h"

namespace rebar {

/// The most single bars of one zone: a hundred metres at a pitch of a centimetre. Beyond it the data is at fault.
inline constexpr double kMaxBarsPerZone = 10'000;

using ParameterNames = std::vector<std::string_view>;

class CombinedObject {
public:
    /// Nothing when the element is no object or cannot be read.
    static std::optional<CombinedObject> Read(const host::API_Guid& guid);

    /// Whether the part declares every one of these parameters, spelt exactly so.
    bool Declares(const ParameterNames& names) const;

    // Of a parameter that the part declares.
    double Number(std::string_view name) const; ///< as the host gives it: metres or radians
    double LengthInMillimetres(std::string_view name) const;
    std::string Text(std::string_view name) const;

    /// The parameters with their values as they are, to be handed on to single bars.
    toolkit::NamedValues Copy(const ParameterNames& names) const;

    /// In plan, radians.
    double Angle() const { return placement_.angle; }

    /// Places a single bar, turned like the combined object and so many millimetres from it. False when that fails.
    bool PlaceSingleBar(std::string_view part, BarLayer layer, toolkit::Point3D offset,
                        const toolkit::NamedValues& parameters);

    const std::vector<host::API_Guid>& SingleBars() const { return singleBars_; }

private:
    const host::HostParameter* Find(std::string_view name) const;

    std::int16_t floorInd_ = 0;
    host::HostObject placement_;
    std::vector<host::HostParameter> parameters_;
    std::vector<host::API_Guid> singleBars_;
};

} // namespace rebar
