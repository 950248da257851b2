#pragma once

namespace project {

/// Draws a marker for every grid line, a dimension between each two neighbours and one over each direction's whole
/// extent. What the host does not create is counted as failed, and a missing line gets no dimension.
void CreateGrids();

} // namespace project
