// The making of one host element: take its defaults, fill in its fields, create it.
#pragma once

#include "platform/host/Operations.h"

#include <optional>
#include <string_view>

namespace toolkit {

/// An element that is being put together. It starts as the host's defaults for its type, on the current story.
class ElementDraft {
public:
    explicit ElementDraft(host::HostElementType type);

    /// Test this before touching the record's fields.
    bool HasDefaults() const { return hasDefaults_; }

    /// An empty layer name keeps the default layer. The new element's GUID, which the record then holds too; nothing
    /// when the host refuses.
    std::optional<host::API_Guid> Create(std::string_view layer, std::string_view elementId);

    host::HostElementRecord record;
    host::OwnedExtras extras;

private:
    bool hasDefaults_;
};

/// Notes every element that is created while it lives. There is one at a time.
class CreationLog {
public:
    CreationLog();
    CreationLog(const CreationLog&) = delete;
    CreationLog& operator=(const CreationLog&) = delete;
    ~CreationLog();

    const std::vector<host::API_Guid>& Created() const { return created_; }

private:
    std::vector<host::API_Guid> created_;
};

/// Notes an element that stands but is not all that it should be, such as one to which the host refused an IFC
/// property, its user properties or its classification. The failure tally counts each noted element once per command,
/// however often it is noted.
void NoteIncomplete(const host::API_Guid& element);

/// For elements that the module itself deletes again in the running command: what they lacked is lost with them.
void ForgetIncomplete(host::GuidSpan elements);

/// The elements noted so far in the running command.
std::int64_t CountIncompleteElements();

/// One contour through the points, in the host's form.
host::HostPolygon MakePolygon(std::span<const Geometry::Point2> points);

host::HostPolygonCounts CountPolygon(const host::HostPolygon& polygon);

} // namespace toolkit
