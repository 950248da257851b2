// An object's library part and parameters, as the element files list them.
#pragma once

#include "diff/export/CsvText.h"
#include "platform/host/LibraryParts.h"

namespace diff {

struct GdlParameters {
    host::HostStatus status = host::HostError::None; ///< of a read that the host refused; the rest is then missing
    std::string libraryPartName;
    /// Single numbers and texts, and arrays of numbers that have one dimension; the files have no form for others.
    std::vector<host::HostParameter> items;

    // Of the first parameter with exactly that name; 0 or empty when there is none or it is of another kind.
    double Number(std::string_view name) const;
    std::string Text(std::string_view name) const;
};

/// Without items when the host names the library part but gives no parameters of it: its file is missing.
GdlParameters ReadGdlParameters(const host::HostElementRecord& object);

void WriteGdlParameterBlock(CsvText& csv, const GdlParameters& parameters);

} // namespace diff
