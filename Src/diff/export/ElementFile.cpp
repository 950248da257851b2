/*
 * Carries the elements of one format from the host to a stream. Each listed element is read,
 * filtered, given the common head and handed to the format's writeElement. A single buffer holds
 * one element at a time, so that an element reaches the stream whole or not at all. The count that
 * comes back is what FileHead later needs for the lines above that text.
 */
#include "diff/export/ElementFile.h"

#include "platform/host/Operations.h"

#include <vector>

using namespace host;

namespace diff {
namespace {

// The record is read as a HostObject only when the format has a tag, so a format with a tag must
// also have a type whose records hold one.
bool IsWanted(const ElementFileFormat& format, const HostElementRecord& element, const LayerSet& hiddenLayers) {
    return !hiddenLayers.contains(element.layer) && (!format.tag || element.As<HostObject>().tag == *format.tag);
}

ElementOutcome WriteElement(CsvText& csv, const ElementFileFormat& format, const HostElementRecord& element) {
    OwnedExtras extras;
    if (const HostStatus status = HostGetElementExtras(element.guid, extras); Failed(status)) {
        return {.status = status};
    }
    // Without a block the default IfcData has no failure in its status, so it passes the check
    // below.
    const IfcData ifc = format.hasIfcBlock ? ReadIfcData(element.guid) : IfcData();
    if (Failed(ifc.status)) {
        return {.status = ifc.status};
    }
    // The fields hold only views of their texts, so this string has to live until AddFields
    // returns.
    const std::string guid = GuidToText(element.guid);
    csv.AddFields({
        {"Tag", guid},
        {"GUID", guid},
        {"ID", extras.elementId.ToAnsi()},
        {"フロアインデックス", format.namesStory ? element.floorInd : 0},
        {"レイヤーインデックス", element.layer},
    });
    return format.writeElement(csv, element, extras, ifc);
}

} // namespace

CollectedElements CollectElements(const ElementFileFormat& format, const LayerSet& hiddenLayers, std::ostream& body) {
    std::vector<API_Guid> guids;
    if (const HostStatus status = HostGetElementList(format.type, guids); Failed(status)) {
        return {.status = status};
    }

    std::size_t count = 0;
    CsvText csv;
    for (const API_Guid& guid : guids) {
        // A stream that has failed ends the loop without a failed status. The caller has to check
        // the stream itself, or it would take a short count for a full one.
        if (!body) {
            break;
        }
        HostElementRecord element{.type = format.type, .guid = guid};
        if (const HostStatus status = HostGetElement(element); Failed(status)) {
            return {.status = status};
        }
        if (!IsWanted(format, element, hiddenLayers)) {
            continue;
        }
        const ElementOutcome outcome = WriteElement(csv, format, element);
        if (Failed(outcome.status)) {
            return {.status = outcome.status};
        }
        if (outcome.written) {
            body << csv.Bytes();
            ++count;
        }
        // Also runs for an element that was left out, whose head would otherwise end up in front
        // of the next one.
        csv.Clear();
    }
    return {.count = count};
}

std::string FileHead(const ElementFileFormat& format, std::size_t count) {
    if (count == 0) {
        return {};
    }
    CsvText csv;
    csv.AddLine(format.countHeader);
    csv.AddLine(std::to_string(count));
    return csv.Bytes();
}

} // namespace diff
