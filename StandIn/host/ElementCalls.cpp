#include "host/Calls.h"
#include "host/Fields.h"
#include "host/Polygons.h"

#include <cmath>

namespace standin::calls {
namespace {

// Takes the record by value because the fields from ListFields also allow writing, which a
// caller's const record does not.
template <typename Record>
void RequireFinite(Record record) {
    for (const Field& field : ListFields(record)) {
        if (!std::isfinite(field.Get())) {
            throw Refusal(std::string(field.name) + " is not finite");
        }
    }
}

template <typename Entry>
void RequireFinite(const std::vector<Entry>& list) {
    for (const Entry& entry : list) {
        RequireFinite(entry);
    }
}

void CheckRecord(const Host& host, const HostElementRecord& record) {
    Require(host.project.stories.contains(record.floorInd), "unknown story");
    Require(host.project.Attributes(HostAttributeType::Layer).Find(record.layer) != nullptr, "unknown layer");
    RequireFinite(record);
}

void CheckSegments(const Host& host, const std::vector<HostSegment>& segments) {
    RequireFinite(segments);
    for (const HostSegment& segment : segments) {
        // The profile index matters only for a segment whose structure is Profile; for other
        // structures it may hold anything.
        Require(segment.structure != HostStructure::Profile ||
                    host.project.Attributes(HostAttributeType::Profile).Find(segment.profile) != nullptr,
                "unknown profile");
    }
}

void CheckShape(const Host& host, HostElementType type, const HostElementExtras& extras) {
    CheckSegments(host, extras.beamSegments);
    CheckSegments(host, extras.columnSegments);
    RequireFinite(extras.segmentSchemes);
    RequireFinite(extras.edgeTrims);
    RequireFinite(extras.cutPlanes);
    RequireFinite(extras.dimensionPoints);
    const std::vector<Contour> contours = SplitContours(extras.polygon.coordinates, extras.polygon.contourEnds);
    // Only slabs and roofs must have a polygon. Other types pass without one, but a polygon they
    // do bring must still be closed.
    Require(!contours.empty() || (type != HostElementType::Slab && type != HostElementType::Roof), "no polygon");
    for (const Contour& contour : contours) {
        // Contours repeat their first point at the end, so a square has five points. The project
        // file leaves that last point out and relies on this rule to restore it.
        Require(contour.front() == contour.back(), "a contour is not closed");
    }
}

void CheckParameters(const Part* part, const HostParameterList& parameters) {
    // Parameters are matched to the part by position, so a list of another length could not be
    // assigned. An element without a part passes with whatever list it gets.
    Require(part == nullptr || parameters.items.size() == part->Defaults().size(),
            "the parameters are not those of the library part");
}

/// The element's record with the marked fields of the change.
HostElementRecord ApplyMask(const Host& host, const Element& element, HostElementRecord change,
                            const HostChangeMask& mask) {
    HostElementRecord record = element.record;
    // Equal variant alternatives make the two field lists below line up, so that index i means the
    // same field in both.
    Require(change.fields.index() == record.fields.index(), "the record is of another type");
    const Fields from = ListFields(change);
    const Fields to = ListFields(record);
    for (std::size_t i = 0; i < from.size(); ++i) {
        // A field without a mark cannot be changed this way and keeps the element's value.
        if (from[i].mark && mask.IsMarked(*from[i].mark)) {
            to[i].Set(from[i].Get());
        }
    }
    record.floorInd = mask.IsMarked(HostField::FloorInd) ? change.floorInd : record.floorInd;
    record.layer = mask.IsMarked(HostField::Layer) ? change.layer : record.layer;
    // The counts always follow the element's lists, so a change can only confirm them.
    Require(!(mask.IsMarked(HostField::SegmentCounts) || mask.IsMarked(HostField::PolygonCounts)) ||
                CountsAgree(change, element.Shape()),
            "the counts are not those of the lists");
    // The merged record is checked, not the change, so a bad value in an unmarked field of the
    // change does no harm.
    CheckRecord(host, record);
    return record;
}

void NameSegments(Host& host, const API_Guid& element, std::vector<HostSegment>& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        HostSegment& segment = segments[i];
        // Derives the segment's GUID from the element's, so it comes out the same on each read.
        // The first segment flips bit 16 of the high half (0x10000), the second bit 17 (0x20000),
        // the third both. As i + 1 is not zero, the result differs from the element's own GUID.
        segment.guid = {element.high ^ ((i + 1) << 16), element.low};
        // Registers the segment so that GetElementExtras can answer for its GUID. Zero stands for
        // a segment without a profile.
        host.segmentProfiles[segment.guid] = segment.structure == HostStructure::Profile ? segment.profile : 0;
    }
}

} // namespace

const Element& RequireElement(const Host& host, const API_Guid& guid) {
    const Element* element = host.project.Find(guid);
    Require(element != nullptr, "unknown element");
    return *element;
}

void RequireUndoStep(const Host& host) {
    Require(host.project.IsInUndoStep(), "a change outside an undoable command");
}

Element& EditElement(Host& host, const API_Guid& guid) {
    RequireUndoStep(host);
    return host.project.Edit(guid);
}

void GetElementDefaults(Host& host, HostElementRecord& record, HostElementExtras* extras) {
    // Only the type is read from the caller's record; the rest is overwritten.
    record = MakeDefaultRecord(record.type);
    record.floorInd = host.project.currentStory;
    if (extras != nullptr) {
        *extras = MakeDefaultExtras(record.type);
        extras->handle = host.Lend();
    }
}

void CreateElement(Host& host, HostElementRecord& record, const HostElementExtras& extras) {
    RequireUndoStep(host);
    Require(record.fields.index() == MakeDefaultRecord(record.type).fields.index(), "the fields are of another type");
    CheckRecord(host, record);
    CheckShape(host, record.type, extras);
    Require(CountsAgree(record, extras), "the counts are not those of the lists");
    if (const auto* opening = std::get_if<HostOpening>(&record.fields)) {
        // The owner must already be in the project, so a wall has to be created before its windows
        // and doors.
        Require(RequireElement(host, opening->owner).record.type == HostElementType::Wall, "the owner is no wall");
    }
    for (const HostDimensionPoint& point : extras.dimensionPoints) {
        Require(RequireElement(host, point.element).record.type == point.elementType, "bound to another type");
    }

    Element element{.record = record, .id = ToUtf8(extras.elementId)};
    // The caller's GUID is dropped. The one that Add returns is written back to the record at the
    // end, so a refused call leaves the caller's record as it was.
    element.record.guid = {};
    element.SetShape(extras);
    if (const std::int32_t* part = FindLibraryPartField(record)) {
        element.part = &RequirePart(host, *part);
        CheckParameters(element.part, extras.parameters);
        element.SetParameters(extras.parameters.items);
    }
    record.guid = host.project.Add(std::move(element));
}

HostStatus GetElement(Host& host, HostElementRecord& record) {
    const Element* element = host.project.Find(record.guid);
    if (element == nullptr) {
        // An unknown GUID is an ordinary answer here, while RequireElement turns it into a
        // refusal.
        return HostError::NotFound;
    }
    record = element->record;
    return HostError::None;
}

void GetElementExtras(Host& host, const API_Guid& guid, HostElementExtras& extras) {
    // The GUID may name a segment instead of an element. NameSegments registers such GUIDs when
    // the owning element's extras are read, and only the profile image is returned for them.
    if (const auto segment = host.segmentProfiles.find(guid); segment != host.segmentProfiles.end()) {
        const Attribute* profile = host.project.Attributes(HostAttributeType::Profile).Find(segment->second);
        extras = {.handle = host.Lend(), .profileImage = profile != nullptr ? profile->image : std::nullopt};
        return;
    }
    const Element& element = RequireElement(host, guid);
    extras = element.Shape();
    // SetShape blanked these three members, so they are filled in after the copy; before it, the
    // assignment would wipe them.
    extras.handle = host.Lend();
    extras.elementId = ToUniString(element.id);
    extras.parameters.items = element.GetParameters();
    NameSegments(host, guid, extras.beamSegments);
    NameSegments(host, guid, extras.columnSegments);
}

void SetElementExtras(Host& host, const API_Guid& guid, const HostElementExtras& extras) {
    Element& element = EditElement(host, guid);
    CheckShape(host, element.record.type, extras);
    CheckParameters(element.part, extras.parameters);
    element.id = ToUtf8(extras.elementId);
    element.SetShape(extras);
    element.SetParameters(extras.parameters.items);
    // Without this the record would keep the counts of the old lists, and a later change that
    // marks them would be compared with the wrong numbers.
    TakeCounts(element.record, extras);
}

void ChangeElement(Host& host, const HostElementRecord& record, const HostChangeMask& mask,
                   const HostElementExtras* extras) {
    Element& element = EditElement(host, record.guid);
    element.record = ApplyMask(host, element, record, mask);
    // The ID is the only part of the extras used here; shape and parameters stay as they are.
    if (extras != nullptr && mask.IsMarked(HostField::ElementId)) {
        element.id = ToUtf8(extras->elementId);
    }
}

void ChangeElementList(Host& host, GuidSpan guids, const HostElementRecord& record, const HostElementExtras& extras,
                       const HostChangeMask& mask) {
    for (const API_Guid& guid : guids) {
        Element& element = EditElement(host, guid);
        // One parameter list serves all the elements, so its length has to suit the library part
        // of each.
        CheckParameters(element.part, extras.parameters);
        element.record = ApplyMask(host, element, record, mask);
        element.SetParameters(extras.parameters.items);
    }
}

void DeleteElements(Host& host, GuidSpan guids) {
    RequireUndoStep(host);
    // The whole list is checked before the first deletion. With the list A, B, A the second A is
    // refused while A and B are still there.
    std::unordered_set<API_Guid> seen;
    for (const API_Guid& guid : guids) {
        RequireElement(host, guid);
        Require(seen.insert(guid).second, "an element is named twice");
    }
    for (const API_Guid& guid : guids) {
        if (host.project.Find(guid) != nullptr) { // or it went with its wall
            host.project.Delete(guid);
        }
    }
}

void GetElementList(Host& host, HostElementType type, std::vector<API_Guid>& guids) {
    guids.clear();
    for (const Element* element : host.project.Elements()) {
        if (element->record.type == type) {
            guids.push_back(element->record.guid);
        }
    }
}

void DisposeElementExtras(Host& host, HostElementExtras& extras) {
    host.TakeBack(extras.handle);
    host.TakeBack(extras.parameters.handle);
    // Clears the handles as well, so the caller does not keep numbers that were already given
    // back.
    extras = {};
}

} // namespace standin::calls
