// The gate through which every call of the module passes: it checks the token, counts, fails calls on request, and
// turns a refusal into a status.
#include "host/Calls.h"
#include "platform/os/Clock.h"

#include <algorithm>

using namespace standin::calls;

namespace standin {
namespace {

/// Lets a text be a template argument.
template <std::size_t Size>
struct Name {
    constexpr Name(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

/// The name of a call is that of its selector, where it has one.
template <typename... Arguments>
std::string_view NameCall(std::string_view entry, std::array<char, 4>& letters, const Arguments&... arguments) {
    [[maybe_unused]] const auto look = [&]<typename Argument>(const Argument& argument) {
        if constexpr (std::is_same_v<Argument, HostSelector>) {
            for (std::size_t i = 0; i < letters.size(); ++i) {
                letters[i] = static_cast<char>(static_cast<std::uint32_t>(argument) >> (24 - 8 * i));
            }
            entry = {letters.data(), letters.size()};
        }
    };
    (look(arguments), ...);
    return entry;
}

HostStatus Pass(std::string_view name, HostToken token, const std::function<HostStatus(Host&)>& call) {
    Host& host = Host::Current();
    // A message box needs no owner to be seen, so nothing is learnt from withholding the window.
    const bool counted = name != "hWND";
    host.report.callCount += counted ? 1 : 0;
    const bool fail = counted && host.failCall && host.failCall(name, host.report.callCount);
    if (fail && !GivesSomethingBack(name)) {
        return HostError::Refused;
    }

    const bool timed = host.measureTime && name != "RunUndoableCommand"; // whose time is the module's
    const auto stopwatch = timed ? std::optional(os::Stopwatch()) : std::nullopt;
    HostStatus status = HostError::Refused;
    try {
        Require(token == &host || name == "RegisterMenu", "wrong add-on token");
        status = call(host);
    } catch (const Refusal& refusal) {
        host.report.refusals.push_back(std::string(name) + ": " + refusal.what());
    }
    if (stopwatch) {
        host.report.secondsInHost += stopwatch->Seconds();
    }
    return fail ? HostError::Refused : status;
}

template <auto Function, Name Entry, typename... Arguments>
HostStatus Enter(HostToken token, Arguments... arguments) {
    const auto call = [&](Host& host) {
        if constexpr (std::is_void_v<decltype(Function(host, arguments...))>) {
            Function(host, arguments...);
            return HostError::None;
        } else {
            return Function(host, arguments...);
        }
    };
    std::array<char, 4> letters{};
    return Pass(NameCall(Entry.text, letters, arguments...), token, std::cref(call));
}

HostFunctionTable MakeFunctionTable() {
    HostFunctionTable table{};
    table.getElementDefaults = Enter<GetElementDefaults, "GetElementDefaults">;
    table.createElement = Enter<CreateElement, "CreateElement">;
    table.getElement = Enter<GetElement, "GetElement">;
    table.getElementExtras = Enter<GetElementExtras, "GetElementExtras">;
    table.setElementExtras = Enter<SetElementExtras, "SetElementExtras">;
    table.changeElement = Enter<ChangeElement, "ChangeElement">;
    table.changeElementList = Enter<ChangeElementList, "ChangeElementList">;
    table.deleteElements = Enter<DeleteElements, "DeleteElements">;
    table.getElementList = Enter<GetElementList, "GetElementList">;
    table.disposeElementExtras = Enter<DisposeElementExtras, "DisposeElementExtras">;
    table.findAttributeByName = Enter<FindAttributeByName, "FindAttributeByName">;
    table.getAttribute = Enter<GetAttribute, "GetAttribute">;
    table.getAttributeCount = Enter<GetAttributeCount, "GetAttributeCount">;
    table.createAttribute = Enter<CreateAttribute, "CreateAttribute">;
    table.getAttributeDefinition = Enter<GetAttributeDefinition, "GetAttributeDefinition">;
    table.changeAttribute = Enter<ChangeAttribute, "ChangeAttribute">;
    table.getAttributeDetails = Enter<GetAttributeDetails, "GetAttributeDetails">;
    table.createAttributeWithDetails = Enter<CreateAttributeWithDetails, "CreateAttributeWithDetails">;
    table.changeAttributeWithDetails = Enter<ChangeAttributeWithDetails, "ChangeAttributeWithDetails">;
    table.disposeAttributeDetails = Enter<DisposeAttributeDetails, "DisposeAttributeDetails">;
    table.findLibraryPart = Enter<FindLibraryPart, "FindLibraryPart">;
    table.getLibraryPart = Enter<GetLibraryPart, "GetLibraryPart">;
    table.getLibraryPartParameters = Enter<GetLibraryPartParameters, "GetLibraryPartParameters">;
    table.releaseParameterHandle = Enter<ReleaseParameterHandle, "ReleaseParameterHandle">;
    table.utilityCall = Enter<UtilityCall, "UtilityCall">;
    table.getIfcProperties = Enter<GetIfcProperties, "GetIfcProperties">;
    table.setIfcProperty = Enter<SetIfcProperty, "SetIfcProperty">;
    table.getIfcAttributes = Enter<GetIfcAttributes, "GetIfcAttributes">;
    table.setIfcAttribute = Enter<SetIfcAttribute, "SetIfcAttribute">;
    table.getPropertyDefinitions = Enter<GetPropertyDefinitions, "GetPropertyDefinitions">;
    table.setElementProperties = Enter<SetElementProperties, "SetElementProperties">;
    table.getClassificationSystems = Enter<GetClassificationSystems, "GetClassificationSystems">;
    table.getClassificationRootItems = Enter<GetClassificationRootItems, "GetClassificationRootItems">;
    table.getClassificationItemChildren = Enter<GetClassificationItemChildren, "GetClassificationItemChildren">;
    table.addElementClassification = Enter<AddElementClassification, "AddElementClassification">;
    table.getSelection = Enter<GetSelection, "GetSelection">;
    table.getSelectionItemType = Enter<GetSelectionItemType, "GetSelectionItemType">;
    table.selectElements = Enter<SelectElements, "SelectElements">;
    table.deselectAll = Enter<DeselectAll, "DeselectAll">;
    table.applicationCall = Enter<ApplicationCall, "ApplicationCall">;
    table.displayCall = Enter<DisplayCall, "DisplayCall">;
    table.groupingCall = Enter<GroupingCall, "GroupingCall">;
    table.runUndoableCommand = Enter<RunUndoableCommand, "RunUndoableCommand">;
    table.registerMenu = Enter<RegisterMenu, "RegisterMenu">;
    table.installMenuHandler = Enter<InstallMenuHandler, "InstallMenuHandler">;
    table.openModelessDialog = Enter<OpenModelessDialog, "OpenModelessDialog">;
    table.closeModelessDialog = Enter<CloseModelessDialog, "CloseModelessDialog">;
    table.setDialogItemText = Enter<SetDialogItemText, "SetDialogItemText">;
    table.setDialogItemValue = Enter<SetDialogItemValue, "SetDialogItemValue">;
    table.debugPrint = Enter<DebugPrint, "DebugPrint">;
    return table;
}

} // namespace

const HostFunctionTable& GetFunctionTable() {
    static const HostFunctionTable table = MakeFunctionTable();
    return table;
}

bool GivesSomethingBack(std::string_view name) {
    return name.starts_with("Dispose") || name == "ReleaseParameterHandle" || name == "CPAR" ||
           name == "CloseModelessDialog";
}

} // namespace standin
