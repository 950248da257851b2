// A detail does not name its member; it is found by the nodes of the member's placement.
#pragma once

#include "data/Details.h"
#include "rebar/BarObjects.h"

#include <map>

namespace rebar {

/// What the hoops need of a column, a foundation column or a post.
struct ColumnMember {
    double rotation = 0; ///< in plan, degrees
};

/// The concrete columns of the member list by their lower node. Of several on one node the first holds.
class ColumnIndex {
public:
    ColumnIndex();

    /// Null when no column stands on the detail's node.
    const ColumnMember* FindColumnMemberOfDetail(const data::DetailRecord& detail) const;

private:
    std::map<std::array<std::int32_t, 3>, ColumnMember> columns_;
};

/// For each detail the number of its member in `gMembers`; 0 when it has none, or one without a section.
///
/// Several beams can share their nodes, so details and members are paired in their order: a detail takes the first
/// fitting member after the last one taken, or failing that the first one that is still free.
data::Table<std::int32_t> MatchBeamMembers(const data::Table<data::DetailRecord>& details, BeamRebarClass beamClass);

} // namespace rebar
