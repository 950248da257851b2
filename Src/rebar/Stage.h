// The last stage of a bulk import: the reinforcing bars, one class of member at a time.
#pragma once

namespace rebar {

enum class RebarStageKind { Columns, Girders, FoundationsAndPiles, SmallBeams };

/// Places the bars of every detail of the class that lies in the bars' range. A bar that fails is counted and the rest
/// go on; false only when the first story cannot be made current.
bool PlaceRebarOfMemberClass(RebarStageKind kind);

} // namespace rebar
