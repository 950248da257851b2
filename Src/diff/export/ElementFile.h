// The frame that the eight element files share: which elements are taken, the count, and each element's head.
#pragma once

#include "diff/export/AttributeFile.h"
#include "diff/export/CsvText.h"
#include "diff/export/IfcBlock.h"
#include "platform/host/Extras.h"

#include <optional>
#include <ostream>

namespace diff {

/// What became of one element.
struct ElementOutcome {
    /// Of a read that the host refused. It ends the export: the comparison would take an element that is missing
    /// from the files, or listed without what it is matched on, for one that the project lacks.
    host::HostStatus status = host::HostError::None;
    bool written = false; ///< otherwise it is left out for what it is
};

inline constexpr ElementOutcome kWritten = {.written = true};
inline constexpr ElementOutcome kLeftOut = {};

/// What sets one element file apart from the others.
struct ElementFileFormat {
    std::string_view fileName;
    std::string_view countHeader;
    host::HostElementType type = host::HostElementType::None;
    /// Takes only the objects that have this tag.
    std::optional<host::ObjectTag> tag;
    /// Otherwise every head names story 0.
    bool namesStory = true;
    /// Otherwise the element's IFC data are not read, and `ifc` is empty.
    bool hasIfcBlock = true;
    /// Writes what follows the element's head. An element that is not written is left out, with whatever has been
    /// written of it.
    ElementOutcome (*writeElement)(CsvText& csv, const host::HostElementRecord& element,
                                   const host::HostElementExtras& extras, const IfcData& ifc) = nullptr;
};

extern const ElementFileFormat kColumnFile;
extern const ElementFileFormat kBeamFile;
extern const ElementFileFormat kWallFile;
extern const ElementFileFormat kWindowFile;
extern const ElementFileFormat kDoorFile;
extern const ElementFileFormat kSlabFile;
extern const ElementFileFormat kObjectFile;
extern const ElementFileFormat kGridFile;

struct CollectedElements {
    host::HostStatus status = host::HostError::None;
    std::size_t count = 0; ///< of the elements written
};

/// Writes the text of each element to `body` as soon as it is read: that of the bars is too large to be held. Fails
/// when the host does not list the elements, or refuses any read of one that it listed. One that lies on a hidden
/// layer is left out. Stops when `body` can take no more.
CollectedElements CollectElements(const ElementFileFormat& format, const LayerSet& hiddenLayers, std::ostream& body);

/// What goes before the elements' text, which the count heads: nothing without elements.
std::string FileHead(const ElementFileFormat& format, std::size_t count);

/// The index that the files give for a surface: 0 unless it is overridden.
constexpr std::int32_t OverridingMaterial(const host::HostSurface& surface) {
    return surface.overridden ? surface.material : 0;
}

/// The host's code where it lies between 0 and `last`, else 0.
template <typename Enum>
constexpr std::int32_t CodeUpTo(Enum code, Enum last) {
    return Code(code) >= 0 && code <= last ? Code(code) : 0;
}

} // namespace diff
