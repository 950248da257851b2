// The host's operations. Each goes through its entry of the function table, and gives
// `HostError::MissingFunction` when that entry is empty. Elements can be changed only inside an undoable command.
#pragma once

#include "platform/host/Interface.h"

namespace host {

extern HostFunctionTable gHostFunctionTable;
extern bool gHostImportsPresent;
extern HostToken gHostAddOnToken;
extern const HostResourceModule* gResourceModule;

// Elements

/// Fills the record, whose type the caller has set, and the extras if they are wanted. The story is the current one.
HostStatus HostGetElementDefaults(HostElementRecord& record, HostElementExtras* extras);
/// Puts the new element's GUID into the record.
HostStatus HostCreateElement(HostElementRecord& record, const HostElementExtras& extras);
/// Fills the record from its GUID.
HostStatus HostGetElement(HostElementRecord& record);
/// Of an element, or of a segment of one.
HostStatus HostGetElementExtras(const API_Guid& guid, HostElementExtras& extras);
HostStatus HostSetElementExtras(const API_Guid& guid, const HostElementExtras& extras);
/// Of the extras only the element ID is taken, and only when it is marked.
HostStatus HostChangeElement(const HostElementRecord& record, const HostChangeMask& mask,
                             const HostElementExtras* extras);
/// Gives each element the marked fields of the record, and the parameters of the extras.
HostStatus HostChangeElementList(GuidSpan guids, const HostElementRecord& record, const HostElementExtras& extras,
                                 const HostChangeMask& mask);
/// All or nothing: one unknown or repeated GUID fails the call. A wall takes its windows and doors with it.
HostStatus HostDeleteElements(GuidSpan guids);
HostStatus HostGetElementList(HostElementType type, std::vector<API_Guid>& guids);
HostStatus HostDisposeElementExtras(HostElementExtras& extras);

// Attributes

/// Fills the record from its type and name.
HostStatus HostFindAttributeByName(HostAttributeRecord& record);
/// Fills the record from its type and index.
HostStatus HostGetAttribute(HostAttributeRecord& record);
/// The highest index in use; indices below it may be vacant.
HostStatus HostGetAttributeCount(HostAttributeType type, std::int32_t& count);
/// Puts the new index into the record.
HostStatus HostCreateAttribute(HostAttributeRecord& record);
HostStatus HostGetAttributeDefinition(HostAttributeType type, std::int32_t index, HostAttributeDefinition& definition);
HostStatus HostChangeAttribute(const HostAttributeRecord& record, const HostAttributeDefinition& definition);
/// `HostError::NoDetails` when the attribute has none.
HostStatus HostGetAttributeDetails(HostAttributeType type, std::int32_t index, HostAttributeDetails& details);
/// Puts the new index into the record; `HostError::NameInUse` when the name is taken.
HostStatus HostCreateAttributeWithDetails(HostAttributeRecord& record, const HostAttributeDetails& details);
/// Changes the attribute of the record's name and puts its index into the record.
HostStatus HostChangeAttributeWithDetails(HostAttributeRecord& record, const HostAttributeDetails& details);
HostStatus HostDisposeAttributeDetails(HostAttributeDetails& details);

// Library parts

/// Fills in the index from the file name.
HostStatus HostFindLibraryPart(HostLibraryPart& part);
/// Fills in the name from the index.
HostStatus HostGetLibraryPart(HostLibraryPart& part);
/// The part's defaults.
HostStatus HostGetLibraryPartParameters(std::int32_t index, HostPartSizes& sizes, HostParameterList& parameters);
HostStatus HostReleaseParameterHandle(HostParameterList& parameters);

// IFC data and user properties

HostStatus HostGetIfcProperties(const API_Guid& element, std::vector<API_IFCProperty>& properties);
/// Replaces the element's property of the same set and name, if it has one.
HostStatus HostSetIfcProperty(const API_Guid& element, const API_IFCProperty& property);
HostStatus HostGetIfcAttributes(const API_Guid& element, std::vector<API_IFCAttribute>& attributes);
HostStatus HostSetIfcAttribute(const API_Guid& element, const API_IFCAttribute& attribute);
/// Of every property group.
HostStatus HostGetPropertyDefinitions(std::vector<HostPropertyDefinition>& definitions);
HostStatus HostSetElementProperties(const API_Guid& element, std::span<const API_Property> properties);

// Classification

HostStatus HostGetClassificationSystems(std::vector<API_Guid>& systems);
HostStatus HostGetClassificationRootItems(const API_Guid& system, std::vector<API_ClassificationItem>& items);
HostStatus HostGetClassificationItemChildren(const API_Guid& item, std::vector<API_ClassificationItem>& children);
HostStatus HostAddElementClassification(const API_Guid& element, const API_Guid& item);

// Selection

HostStatus HostGetSelection(std::vector<API_Neig>& items);
HostStatus HostGetSelectionItemType(const API_Neig& item, HostElementType& type);
/// Adds to the selection.
HostStatus HostSelectElements(std::span<const API_Neig> items);
HostStatus HostDeselectAll();

// Selector calls (see Environment.h)

HostStatus HostApplicationCall(HostSelector selector, HostCallData data = {});
HostStatus HostDisplayCall(HostSelector selector, HostCallData data = {});
HostStatus HostUtilityCall(HostSelector selector, HostCallData data = {});
HostStatus HostGroupingCall(GuidSpan elements, HostSelector selector);

// Menus and dialogs

HostStatus HostInstallMenuHandler(ResourceId menu, HostMenuHandler handler);
HostStatus HostCloseModelessDialog(std::int16_t dialogId);
HostStatus HostSetDialogItemText(std::int16_t dialogId, std::int16_t item, const GS::UniString& text);
HostStatus HostSetDialogItemValue(std::int16_t dialogId, std::int16_t item, std::int16_t value);
/// Writes to the host's debug output.
HostStatus HostDebugPrint(const std::string& text);
HostStatus HostRegisterMenu(ResourceId menu, ResourceId prompts, std::uint32_t flags);
HostStatus HostOpenModelessDialog(ResourceId dialog, std::int16_t& dialogId);
const HostResourceModule& HostGetResourceModule();
/// The owner of the module's message boxes; null when the host names none.
os::Window HostGetMainWindow();

// Undo

/// Runs the body as one undo step and gives its status. An exception ends the body with `HostError::OperationFailed`.
HostStatus HostRunUndoableCommand(std::string_view name, const HostCommandBody& body);

// Records that hold memory of the host

/// A record that hands its memory back when it goes out of scope.
template <typename Record, HostStatus (*Release)(Record&)>
class Owned : public Record {
public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Release(*this); }
};

using OwnedExtras = Owned<HostElementExtras, HostDisposeElementExtras>;
using OwnedDetails = Owned<HostAttributeDetails, HostDisposeAttributeDetails>;
using OwnedParameters = Owned<HostParameterList, HostReleaseParameterHandle>;

} // namespace host
