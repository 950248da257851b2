// The host's side of the operations in platform/host/Operations.h. A call that cannot be carried out throws a
// `Refusal` before it has changed anything; those that return a status have an answer other than success that is
// nobody's fault, such as "not found".
#pragma once

#include "host/Host.h"
#include "host/Refusal.h"

namespace standin::calls {

using namespace host;

// ElementCalls.cpp
void GetElementDefaults(Host& host, HostElementRecord& record, HostElementExtras* extras);
void CreateElement(Host& host, HostElementRecord& record, const HostElementExtras& extras);
// Has a status because an answer other than success need not be a refusal.
HostStatus GetElement(Host& host, HostElementRecord& record);
void GetElementExtras(Host& host, const API_Guid& guid, HostElementExtras& extras);
void SetElementExtras(Host& host, const API_Guid& guid, const HostElementExtras& extras);
// No identifier is passed beside the record, so the record itself must tell which element is
// meant. `ChangeElementList` instead applies one record and one mask to all the identifiers it is
// given.
void ChangeElement(Host& host, const HostElementRecord& record, const HostChangeMask& mask,
                   const HostElementExtras* extras);
void ChangeElementList(Host& host, GuidSpan guids, const HostElementRecord& record, const HostElementExtras& extras,
                       const HostChangeMask& mask);
void DeleteElements(Host& host, GuidSpan guids);
void GetElementList(Host& host, HostElementType type, std::vector<API_Guid>& guids);
void DisposeElementExtras(Host& host, HostElementExtras& extras);

// AttributeCalls.cpp
HostStatus FindAttributeByName(Host& host, HostAttributeRecord& record);
// Looks up by type and index and overwrites the name. On `NotFound` the record is left as it was.
HostStatus GetAttribute(Host& host, HostAttributeRecord& record);
void GetAttributeCount(Host& host, HostAttributeType type, std::int32_t& count);
// The same as `CreateAttributeWithDetails` with empty details. The record gets its index only on
// success.
HostStatus CreateAttribute(Host& host, HostAttributeRecord& record);
void GetAttributeDefinition(Host& host, HostAttributeType type, std::int32_t index,
                            HostAttributeDefinition& definition);
// The record's type and index choose the attribute, and its flags are taken over. Its name and use
// are not read.
void ChangeAttribute(Host& host, const HostAttributeRecord& record, const HostAttributeDefinition& definition);
// Gives `NoDetails` for an attribute with neither image nor skins. Otherwise the details hold a
// lent handle, to be returned with `DisposeAttributeDetails`.
HostStatus GetAttributeDetails(Host& host, HostAttributeType type, std::int32_t index, HostAttributeDetails& details);
// A name already in use is answered with a status, but an empty or overlong one is refused.
HostStatus CreateAttributeWithDetails(Host& host, HostAttributeRecord& record, const HostAttributeDetails& details);
void ChangeAttributeWithDetails(Host& host, HostAttributeRecord& record, const HostAttributeDetails& details);
void DisposeAttributeDetails(Host& host, HostAttributeDetails& details);

// ParameterCalls.cpp
HostStatus FindLibraryPart(Host& host, HostLibraryPart& part);
void GetLibraryPart(Host& host, HostLibraryPart& part);
void GetLibraryPartParameters(Host& host, std::int32_t index, HostPartSizes& sizes, HostParameterList& parameters);
void ReleaseParameterHandle(Host& host, HostParameterList& parameters);
// The selector decides what the data must be: `OPAR` goes with an owner, `CHGP` with a change and
// `GPAR` with a list, while `CPAR` and `GPVL` are called without data.
void UtilityCall(Host& host, HostSelector selector, HostCallData data);

// ElementDataCalls.cpp
void GetIfcProperties(Host& host, const API_Guid& element, std::vector<API_IFCProperty>& properties);
// Takes one property at a time, so those set by earlier calls remain when a later one is refused.
void SetIfcProperty(Host& host, const API_Guid& element, const API_IFCProperty& property);
void GetIfcAttributes(Host& host, const API_Guid& element, std::vector<API_IFCAttribute>& attributes);
void SetIfcAttribute(Host& host, const API_Guid& element, const API_IFCAttribute& attribute);
void GetPropertyDefinitions(Host& host, std::vector<HostPropertyDefinition>& definitions);
// Takes the whole list at once. As a refusal comes before any change, a refused list leaves none
// of its values behind.
void SetElementProperties(Host& host, const API_Guid& element, std::span<const API_Property> properties);
void GetClassificationSystems(Host& host, std::vector<API_Guid>& systems);
void GetClassificationRootItems(Host& host, const API_Guid& system, std::vector<API_ClassificationItem>& items);
// Goes down one level only. A whole tree is walked by starting from the root items and calling
// this again for each child.
void GetClassificationItemChildren(Host& host, const API_Guid& item, std::vector<API_ClassificationItem>& children);
void AddElementClassification(Host& host, const API_Guid& element, const API_Guid& item);

// EnvironmentCalls.cpp
void GetSelection(Host& host, std::vector<API_Neig>& items);
void GetSelectionItemType(Host& host, const API_Neig& item, HostElementType& type);
void SelectElements(Host& host, std::span<const API_Neig> items);
void DeselectAll(Host& host);
void ApplicationCall(Host& host, HostSelector selector, HostCallData data);
void DisplayCall(Host& host, HostSelector selector, HostCallData data);
void GroupingCall(Host& host, GuidSpan elements, HostSelector selector);
// Changes to elements belong inside `body`, since `EditElement` refuses them elsewhere.
HostStatus RunUndoableCommand(Host& host, const GS::UniString& name, const HostCommandBody& body);
void RegisterMenu(Host& host, const HostResourceModule& resources, ResourceId menu, ResourceId prompts,
                  std::uint32_t flags);
void InstallMenuHandler(Host& host, ResourceId menu, HostMenuHandler handler);
// `dialogId` is an output, and is what the other dialog calls take to name the dialog.
void OpenModelessDialog(Host& host, const HostResourceModule& resources, ResourceId dialog, std::int16_t& dialogId);
void CloseModelessDialog(Host& host, std::int16_t dialogId);
void SetDialogItemText(Host& host, std::int16_t dialogId, std::int16_t item, const GS::UniString& text);
void SetDialogItemValue(Host& host, std::int16_t dialogId, std::int16_t item, std::int16_t value);
void DebugPrint(Host& host, const std::string& text);

// Shared by the above

const Element& RequireElement(const Host& host, const API_Guid& guid);
// A reference cannot stand for "none", so an index without a part has to end in a refusal.
const Part& RequirePart(const Host& host, std::int32_t index);
void RequireUndoStep(const Host& host);

/// Refuses outside an undoable command.
Element& EditElement(Host& host, const API_Guid& guid);

/// The data of a selector call, which must be of the kind that goes with the selector.
template <typename Data>
Data& RequireData(const HostCallData& data) {
    // `get_if` matches the exact pointer type, constness included: data held as a `const` pointer
    // is found only when `Data` is `const` too.
    Data* const* pointer = std::get_if<Data*>(&data);
    // The first test catches data of another kind, the second a null pointer of the right kind.
    // Their order matters, as the second reads through `pointer`.
    Require(pointer != nullptr && *pointer != nullptr, "the data does not go with the selector");
    return **pointer;
}

} // namespace standin::calls
