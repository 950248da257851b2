// The placing of bars, each a library-part object, and the list of those of one member.
#pragma once

#include "concrete/GirderEnds.h"
#include "data/Table.h"
#include "frame/context/Tally.h"
#include "toolkit/Objects.h"

namespace rebar {

/// The material attribute of every bar: of the object, and as its parameter "MAT".
inline constexpr std::int32_t gRebarMaterialIndex = 99;

enum class BarLayer { Hoops, ColumnMainBars, BeamMainBars, Stirrups, FoundationBars, PileBars };

using BeamRebarClass = concrete::BeamClass;

/// Millimetres and degrees.
struct BarObject {
    std::string_view part;
    BarLayer layer{};
    toolkit::Point3D position;
    double angle = 0;
    bool combined = false; ///< it draws a whole run of hoops or stirrups, and is to be split
};

/// The position's z counts from that story. Nothing when the host fails or a number is not finite.
std::optional<host::API_Guid> PlaceBarObject(const BarObject& bar, std::int16_t floorInd,
                                             const toolkit::NamedValues& parameters);

/// Places the bars of one member and remembers them.
class MemberBars {
public:
    MemberBars(std::int32_t story, std::int32_t rn) : story_(story), rn_(rn) {}

    /// The value that the settings give to the parameter "rn" for this class of member.
    std::int32_t Rn() const { return rn_; }

    /// The position is in the model's frame. A bar that cannot be created is counted. Throws `data::IndexError` when
    /// the data has no such story.
    void Place(BarObject bar, const toolkit::NamedValues& parameters);

    const std::vector<host::API_Guid>& All() const { return all_; }
    const std::vector<host::API_Guid>& Combined() const { return combined_; }

private:
    std::int32_t story_;
    std::int32_t rn_;
    std::vector<host::API_Guid> all_;
    std::vector<host::API_Guid> combined_;
};

/// Runs the placing of one bar object. Data that is too short for it costs only that object, which is counted.
template <typename Placing>
void TryBar(const Placing& place) {
    try {
        place();
    } catch (const data::IndexError&) {
        context::CountFailure();
    }
}

} // namespace rebar
