#include "diff/export/ElementFile.h"

#include "platform/host/Operations.h"

using namespace host;

namespace diff {
namespace {

bool IsWanted(const ElementFileFormat& format, const HostElementRecord& element, const LayerSet& hiddenLayers) {
    return !hiddenLayers.contains(element.layer) && (!format.tag || element.As<HostObject>().tag == *format.tag);
}

bool WriteElement(CsvText& csv, const ElementFileFormat& format, const HostElementRecord& element) {
    OwnedExtras extras;
    const bool hasExtras = !Failed(HostGetElementExtras(element.guid, extras));
    const std::string guid = GuidToText(element.guid);
    csv.AddFields({
        {"Tag", guid},
        {"GUID", guid},
        {"ID", hasExtras ? extras.elementId.ToAnsi() : std::string()},
        {"フロアインデックス", format.namesStory ? element.floorInd : 0},
        {"レイヤーインデックス", element.layer},
    });
    return format.writeElement(csv, element, hasExtras ? &extras : nullptr);
}

} // namespace

CollectedElements CollectElements(const ElementFileFormat& format, const LayerSet& hiddenLayers) {
    std::vector<API_Guid> guids;
    if (const HostStatus status = HostGetElementList(format.type, guids); Failed(status)) {
        return {.status = status};
    }

    std::vector<std::string> pieces;
    CsvText csv;
    for (const API_Guid& guid : guids) {
        HostElementRecord element{.type = format.type, .guid = guid};
        if (!Failed(HostGetElement(element)) && IsWanted(format, element, hiddenLayers) &&
            WriteElement(csv, format, element)) {
            pieces.push_back(csv.Bytes());
        }
        csv.Clear();
    }

    if (!pieces.empty()) {
        csv.AddLine(format.countHeader);
        csv.AddLine(std::to_string(pieces.size()));
        pieces.insert(pieces.begin(), csv.Bytes());
    }
    return {.pieces = std::move(pieces)};
}

} // namespace diff
