// The frame that the eight element files share: which elements are taken, the count, and each element's head.
#pragma once

#include "diff/export/AttributeFile.h"
#include "diff/export/CsvText.h"
#include "platform/host/Extras.h"

#include <optional>
#include <ostream>

namespace diff {

/// What sets one element file apart from the others.
struct ElementFileFormat {
    std::string_view fileName;
    std::string_view countHeader;
    host::HostElementType type = host::HostElementType::None;
    /// Takes only the objects that have this tag.
    std::optional<host::ObjectTag> tag;
    /// Otherwise every head names story 0.
    bool namesStory = true;
    /// Writes what follows the element's head. `extras` is null when they cannot be read. False leaves the element
    /// out, with whatever has been written of it.
    bool (*writeElement)(CsvText& csv, const host::HostElementRecord& element,
                         const host::HostElementExtras* extras) = nullptr;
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
/// when the host does not list the elements. One that cannot be read, or lies on a hidden layer, is left out. Stops
/// when `body` can take no more.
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
