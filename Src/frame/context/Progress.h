// What the user sees while a command works: the progress dialog and the window behind it.
#pragma once

#include <cstdint>

namespace context {

enum class ProgressStep {
    ReadData,
    CreateProfiles,
    DeleteExistingModel,
    ConvertStories,
    CreateGrids,
    Foundations,
    Piles,
    BaseWraps,
    FoundationColumns,
    Columns,
    Posts,
    Girders,
    SmallBeams,
    Walls,
    WallOpenings,
    Braces,
    Slabs,
    ColumnRebar,
    GirderRebar,
    SmallBeamRebar,
    FoundationRebar,
    PileRebar,
    SplitStirrups,
    SplitHoops,
};

/// Keeps the dialog that is already open, if there is one.
void OpenProgressDialog();
void CloseProgressDialog();

/// A loop reports its position, from 1, and its count. Does nothing while no dialog is open.
void UpdateProgress(ProgressStep step, std::int32_t value, std::int32_t max);

/// Brings the floor plan to the front, where elements can be placed.
void SwitchHostWindow();

} // namespace context
