#include "platform/host/Operations.h"

namespace host {

HostFunctionTable gHostFunctionTable{};
bool gHostImportsPresent = false;
HostToken gHostAddOnToken = nullptr;
const HostResourceModule* gResourceModule = nullptr;

namespace {

template <typename Entry, typename... Arguments>
HostStatus Call(Entry HostFunctions::*entry, Arguments&&... arguments) {
    const Entry function = gHostFunctionTable.*entry;
    return function != nullptr ? function(gHostAddOnToken, std::forward<Arguments>(arguments)...)
                               : HostError::MissingFunction;
}

} // namespace

HostStatus HostGetElementDefaults(HostElementRecord& record, HostElementExtras* extras) {
    return Call(&HostFunctions::getElementDefaults, record, extras);
}

HostStatus HostCreateElement(HostElementRecord& record, const HostElementExtras& extras) {
    return Call(&HostFunctions::createElement, record, extras);
}

HostStatus HostGetElement(HostElementRecord& record) {
    return Call(&HostFunctions::getElement, record);
}

HostStatus HostGetElementExtras(const API_Guid& guid, HostElementExtras& extras) {
    return Call(&HostFunctions::getElementExtras, guid, extras);
}

HostStatus HostSetElementExtras(const API_Guid& guid, const HostElementExtras& extras) {
    return Call(&HostFunctions::setElementExtras, guid, extras);
}

HostStatus HostChangeElement(const HostElementRecord& record, const HostChangeMask& mask,
                             const HostElementExtras* extras) {
    return Call(&HostFunctions::changeElement, record, mask, extras);
}

HostStatus HostChangeElementList(GuidSpan guids, const HostElementRecord& record, const HostElementExtras& extras,
                                 const HostChangeMask& mask) {
    return Call(&HostFunctions::changeElementList, guids, record, extras, mask);
}

HostStatus HostDeleteElements(GuidSpan guids) {
    return Call(&HostFunctions::deleteElements, guids);
}

HostStatus HostGetElementList(HostElementType type, std::vector<API_Guid>& guids) {
    return Call(&HostFunctions::getElementList, type, guids);
}

HostStatus HostDisposeElementExtras(HostElementExtras& extras) {
    return Call(&HostFunctions::disposeElementExtras, extras);
}

HostStatus HostFindAttributeByName(HostAttributeRecord& record) {
    return Call(&HostFunctions::findAttributeByName, record);
}

HostStatus HostGetAttribute(HostAttributeRecord& record) {
    return Call(&HostFunctions::getAttribute, record);
}

HostStatus HostGetAttributeCount(HostAttributeType type, std::int32_t& count) {
    return Call(&HostFunctions::getAttributeCount, type, count);
}

HostStatus HostCreateAttribute(HostAttributeRecord& record) {
    return Call(&HostFunctions::createAttribute, record);
}

HostStatus HostGetAttributeDefinition(HostAttributeType type, std::int32_t index, HostAttributeDefinition& definition) {
    return Call(&HostFunctions::getAttributeDefinition, type, index, definition);
}

HostStatus HostChangeAttribute(const HostAttributeRecord& record, const HostAttributeDefinition& definition) {
    return Call(&HostFunctions::changeAttribute, record, definition);
}

HostStatus HostGetAttributeDetails(HostAttributeType type, std::int32_t index, HostAttributeDetails& details) {
    return Call(&HostFunctions::getAttributeDetails, type, index, details);
}

HostStatus HostCreateAttributeWithDetails(HostAttributeRecord& record, const HostAttributeDetails& details) {
    return Call(&HostFunctions::createAttributeWithDetails, record, details);
}

HostStatus HostChangeAttributeWithDetails(HostAttributeRecord& record, const HostAttributeDetails& details) {
    return Call(&HostFunctions::changeAttributeWithDetails, record, details);
}

HostStatus HostDisposeAttributeDetails(HostAttributeDetails& details) {
    return Call(&HostFunctions::disposeAttributeDetails, details);
}

HostStatus HostFindLibraryPart(HostLibraryPart& part) {
    return Call(&HostFunctions::findLibraryPart, part);
}

HostStatus HostGetLibraryPart(HostLibraryPart& part) {
    return Call(&HostFunctions::getLibraryPart, part);
}

HostStatus HostGetLibraryPartParameters(std::int32_t index, HostPartSizes& sizes, HostParameterList& parameters) {
    return Call(&HostFunctions::getLibraryPartParameters, index, sizes, parameters);
}

HostStatus HostReleaseParameterHandle(HostParameterList& parameters) {
    return Call(&HostFunctions::releaseParameterHandle, parameters);
}

HostStatus HostGetIfcProperties(const API_Guid& element, std::vector<API_IFCProperty>& properties) {
    return Call(&HostFunctions::getIfcProperties, element, properties);
}

HostStatus HostSetIfcProperty(const API_Guid& element, const API_IFCProperty& property) {
    return Call(&HostFunctions::setIfcProperty, element, property);
}

HostStatus HostGetIfcAttributes(const API_Guid& element, std::vector<API_IFCAttribute>& attributes) {
    return Call(&HostFunctions::getIfcAttributes, element, attributes);
}

HostStatus HostSetIfcAttribute(const API_Guid& element, const API_IFCAttribute& attribute) {
    return Call(&HostFunctions::setIfcAttribute, element, attribute);
}

HostStatus HostGetPropertyDefinitions(std::vector<HostPropertyDefinition>& definitions) {
    return Call(&HostFunctions::getPropertyDefinitions, definitions);
}

HostStatus HostSetElementProperties(const API_Guid& element, std::span<const API_Property> properties) {
    return Call(&HostFunctions::setElementProperties, element, properties);
}

HostStatus HostGetClassificationSystems(std::vector<API_Guid>& systems) {
    return Call(&HostFunctions::getClassificationSystems, systems);
}

HostStatus HostGetClassificationRootItems(const API_Guid& system, std::vector<API_ClassificationItem>& items) {
    return Call(&HostFunctions::getClassificationRootItems, system, items);
}

HostStatus HostGetClassificationItemChildren(const API_Guid& item, std::vector<API_ClassificationItem>& children) {
    return Call(&HostFunctions::getClassificationItemChildren, item, children);
}

HostStatus HostAddElementClassification(const API_Guid& element, const API_Guid& item) {
    return Call(&HostFunctions::addElementClassification, element, item);
}

HostStatus HostGetSelection(std::vector<API_Neig>& items) {
    return Call(&HostFunctions::getSelection, items);
}

HostStatus HostGetSelectionItemType(const API_Neig& item, HostElementType& type) {
    return Call(&HostFunctions::getSelectionItemType, item, type);
}

HostStatus HostSelectElements(std::span<const API_Neig> items) {
    return Call(&HostFunctions::selectElements, items);
}

HostStatus HostDeselectAll() {
    return Call(&HostFunctions::deselectAll);
}

HostStatus HostApplicationCall(HostSelector selector, HostCallData data) {
    return Call(&HostFunctions::applicationCall, selector, data);
}

HostStatus HostDisplayCall(HostSelector selector, HostCallData data) {
    return Call(&HostFunctions::displayCall, selector, data);
}

HostStatus HostUtilityCall(HostSelector selector, HostCallData data) {
    return Call(&HostFunctions::utilityCall, selector, data);
}

HostStatus HostGroupingCall(GuidSpan elements, HostSelector selector) {
    return Call(&HostFunctions::groupingCall, elements, selector);
}

HostStatus HostInstallMenuHandler(ResourceId menu, HostMenuHandler handler) {
    return Call(&HostFunctions::installMenuHandler, menu, handler);
}

HostStatus HostCloseModelessDialog(std::int16_t dialogId) {
    return Call(&HostFunctions::closeModelessDialog, dialogId);
}

HostStatus HostSetDialogItemText(std::int16_t dialogId, std::int16_t item, const GS::UniString& text) {
    return Call(&HostFunctions::setDialogItemText, dialogId, item, text);
}

HostStatus HostSetDialogItemValue(std::int16_t dialogId, std::int16_t item, std::int16_t value) {
    return Call(&HostFunctions::setDialogItemValue, dialogId, item, value);
}

HostStatus HostDebugPrint(const std::string& text) {
    return Call(&HostFunctions::debugPrint, text);
}

HostStatus HostRegisterMenu(ResourceId menu, ResourceId prompts, std::uint32_t flags) {
    return Call(&HostFunctions::registerMenu, HostGetResourceModule(), menu, prompts, flags);
}

HostStatus HostOpenModelessDialog(ResourceId dialog, std::int16_t& dialogId) {
    return Call(&HostFunctions::openModelessDialog, HostGetResourceModule(), dialog, dialogId);
}

const HostResourceModule& HostGetResourceModule() {
    static const HostResourceModule none;
    return gResourceModule != nullptr ? *gResourceModule : none;
}

os::Window HostGetMainWindow() {
    os::Window window = nullptr;
    return Failed(HostApplicationCall(HostSelector::HWND, &window)) ? nullptr : window;
}

HostStatus HostRunUndoableCommand(std::string_view name, const HostCommandBody& body) {
    const HostCommandBody guardedBody = [&body]() noexcept {
        try {
            return body();
        } catch (...) {
            return HostError::OperationFailed;
        }
    };
    return Call(&HostFunctions::runUndoableCommand, GS::UniString::FromAnsi(name), guardedBody);
}

} // namespace host
