// The one routine that places a library-part object, be it a grid line, a member or a bar.
#pragma once

#include "platform/host/Elements.h"
#include "toolkit/Geometry.h"
#include "toolkit/NamedValue.h"

#include <optional>

namespace toolkit {

/// In the structural data's units: millimetres and degrees.
struct ObjectPlacement {
    std::string_view part; ///< the library part's file name
    std::string_view layer;
    std::string_view elementId;
    std::optional<std::int16_t> floorInd; ///< the current story when not given
    Point3D position;                     ///< z is the height above that story
    double angle = 0;
    std::optional<std::int32_t> material; ///< overrides the part's own surfaces
    host::ObjectTag tag = host::ObjectTag::None;
};

struct PlacedObject {
    enum class Outcome {
        Created,
        NotPrepared, ///< the part is missing, or its defaults or parameters could not be had or set
        Unfit,       ///< a number of its place or its parameters is not finite, which only damaged data can cause
        Refused,     ///< all was ready, but the host did not create the element
    };

    Outcome outcome = Outcome::NotPrepared;
    host::API_Guid guid;

    explicit operator bool() const { return outcome == Outcome::Created; }
};

/// The parameters are set in their order; their lengths are metres and their angles degrees.
PlacedObject PlaceObject(const ObjectPlacement& placement, const NamedValues& parameters);

} // namespace toolkit
