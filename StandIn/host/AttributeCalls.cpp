/*
 * Answers the attribute calls from the project's tables, one for each attribute type. Names are
 * converted on the way in and out, since the records hold them in ANSI. New and replacing
 * attributes both pass the checks of `MakeAttribute` before a table is touched. A failed search is
 * answered with a status, whereas a change to an unknown attribute is refused.
 */
#include "host/Calls.h"
#include "host/Polygons.h"
#include "system/Files.h"

namespace standin::calls {
namespace {

const Attribute& RequireAttribute(const Host& host, HostAttributeType type, std::int32_t index) {
    const Attribute* attribute = host.project.Attributes(type).Find(index);
    Require(attribute != nullptr, "unknown attribute");
    return *attribute;
}

Attribute MakeAttribute(const HostAttributeRecord& record, const HostAttributeDetails& details) {
    // The length is counted in bytes of the ANSI name, before its conversion.
    Require(!record.name.empty() && record.name.size() <= kMaxAttributeNameBytes, "the name is empty or too long");
    if (details.profileImage) {
        for (const HatchObject& hatch : details.profileImage->hatches) {
            Require(!SplitHatch(hatch).empty(), "a hatch has no contour");
            // A hatch has either no arc angles at all or exactly one for each coordinate.
            Require(hatch.arcAngles.empty() || hatch.arcAngles.size() == hatch.coordinates.size(),
                    "the arcs do not go with the coordinates");
        }
    }
    return {FromAnsi(record.name), record.flags, record.use, details.profileImage, details.skins};
}

} // namespace

HostStatus FindAttributeByName(Host& host, HostAttributeRecord& record) {
    // The record's index is overwritten even when the name is not found.
    record.index = host.project.Attributes(record.type).IndexOf(FromAnsi(record.name));
    return GetAttribute(host, record);
}

HostStatus GetAttribute(Host& host, HostAttributeRecord& record) {
    const Attribute* attribute = host.project.Attributes(record.type).Find(record.index);
    if (attribute == nullptr) {
        return HostError::NotFound;
    }
    record.name = ToAnsi(attribute->name);
    record.flags = attribute->flags;
    record.skinCount = static_cast<std::int16_t>(attribute->skins.size());
    record.use = attribute->use;
    return HostError::None;
}

void GetAttributeCount(Host& host, HostAttributeType type, std::int32_t& count) {
    // This is the highest index, which exceeds the number of attributes when there are gaps.
    count = host.project.Attributes(type).HighestIndex();
}

HostStatus CreateAttribute(Host& host, HostAttributeRecord& record) {
    return CreateAttributeWithDetails(host, record, {});
}

void GetAttributeDefinition(Host& host, HostAttributeType type, std::int32_t index,
                            HostAttributeDefinition& definition) {
    definition.layers = RequireAttribute(host, type, index).layers;
}

void ChangeAttribute(Host& host, const HostAttributeRecord& record, const HostAttributeDefinition& definition) {
    // Works on a copy, so that the name, use, image and skins stay as they were; only the flags
    // and layers are replaced.
    Attribute attribute = RequireAttribute(host, record.type, record.index);
    attribute.flags = record.flags;
    attribute.layers = definition.layers;
    host.project.PutAttribute(record.type, record.index, std::move(attribute));
}

HostStatus GetAttributeDetails(Host& host, HostAttributeType type, std::int32_t index, HostAttributeDetails& details) {
    const Attribute& attribute = RequireAttribute(host, type, index);
    if (!attribute.image && attribute.skins.empty()) {
        return HostError::NoDetails;
    }
    // The lent handle goes back to the host through `DisposeAttributeDetails`.
    details = {host.Lend(), attribute.skins, attribute.image};
    return HostError::None;
}

HostStatus CreateAttributeWithDetails(Host& host, HostAttributeRecord& record, const HostAttributeDetails& details) {
    Attribute attribute = MakeAttribute(record, details);
    // An index of 0 means that the name is free.
    if (host.project.Attributes(record.type).IndexOf(attribute.name) != 0) {
        return HostError::NameInUse;
    }
    record.index = host.project.AddAttribute(record.type, std::move(attribute));
    return HostError::None;
}

void ChangeAttributeWithDetails(Host& host, HostAttributeRecord& record, const HostAttributeDetails& details) {
    Attribute attribute = MakeAttribute(record, details);
    // The name chooses the attribute, and the index that came in is ignored. This call therefore
    // cannot rename one: a new name is refused on the next line.
    record.index = host.project.Attributes(record.type).IndexOf(attribute.name);
    RequireAttribute(host, record.type, record.index);
    host.project.PutAttribute(record.type, record.index, std::move(attribute));
}

void DisposeAttributeDetails(Host& host, HostAttributeDetails& details) {
    // The handle must be returned first, as the reset below wipes it.
    host.TakeBack(details.handle);
    details = {};
}

} // namespace standin::calls
