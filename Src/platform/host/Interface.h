// The two tables that the host and an add-on exchange when the add-on is loaded.
#pragma once

#include "platform/host/Attributes.h"
#include "platform/host/ElementData.h"
#include "platform/host/Environment.h"
#include "platform/host/Resources.h"

#include <array>
#include <functional>
#include <span>

namespace host {

/// Tells the host which add-on is calling.
using HostToken = void*;

struct HostMenuParameters {
    ResourceId menu = 0;
    std::int32_t item = 0; ///< from 1
};

using HostMenuHandler = HostStatus (*)(const HostMenuParameters&);
using HostCommandBody = std::function<HostStatus()>;
using GuidSpan = std::span<const API_Guid>;

/// Operations.h says what each does. An entry may be empty.
struct HostFunctions {
    template <typename... Arguments>
    using Entry = HostStatus (*)(HostToken, Arguments...);

    Entry<HostElementRecord&, HostElementExtras*> getElementDefaults;
    Entry<HostElementRecord&, const HostElementExtras&> createElement;
    Entry<HostElementRecord&> getElement;
    Entry<const API_Guid&, HostElementExtras&> getElementExtras;
    Entry<const API_Guid&, const HostElementExtras&> setElementExtras;
    Entry<const HostElementRecord&, const HostChangeMask&, const HostElementExtras*> changeElement;
    Entry<GuidSpan, const HostElementRecord&, const HostElementExtras&, const HostChangeMask&> changeElementList;
    Entry<GuidSpan> deleteElements;
    Entry<HostElementType, std::vector<API_Guid>&> getElementList;
    Entry<HostElementExtras&> disposeElementExtras;

    Entry<HostAttributeRecord&> findAttributeByName;
    Entry<HostAttributeRecord&> getAttribute;
    Entry<HostAttributeType, std::int32_t&> getAttributeCount;
    Entry<HostAttributeRecord&> createAttribute;
    Entry<HostAttributeType, std::int32_t, HostAttributeDefinition&> getAttributeDefinition;
    Entry<const HostAttributeRecord&, const HostAttributeDefinition&> changeAttribute;
    Entry<HostAttributeType, std::int32_t, HostAttributeDetails&> getAttributeDetails;
    Entry<HostAttributeRecord&, const HostAttributeDetails&> createAttributeWithDetails;
    Entry<HostAttributeRecord&, const HostAttributeDetails&> changeAttributeWithDetails;
    Entry<HostAttributeDetails&> disposeAttributeDetails;

    Entry<HostLibraryPart&> findLibraryPart;
    Entry<HostLibraryPart&> getLibraryPart;
    Entry<std::int32_t, HostPartSizes&, HostParameterList&> getLibraryPartParameters;
    Entry<HostParameterList&> releaseParameterHandle;

    Entry<const API_Guid&, std::vector<API_IFCProperty>&> getIfcProperties;
    Entry<const API_Guid&, const API_IFCProperty&> setIfcProperty;
    Entry<const API_Guid&, std::vector<API_IFCAttribute>&> getIfcAttributes;
    Entry<const API_Guid&, const API_IFCAttribute&> setIfcAttribute;
    Entry<std::vector<HostPropertyDefinition>&> getPropertyDefinitions;
    Entry<const API_Guid&, std::span<const API_Property>> setElementProperties;

    Entry<std::vector<API_Guid>&> getClassificationSystems;
    Entry<const API_Guid&, std::vector<API_ClassificationItem>&> getClassificationRootItems;
    Entry<const API_Guid&, std::vector<API_ClassificationItem>&> getClassificationItemChildren;
    Entry<const API_Guid&, const API_Guid&> addElementClassification;

    Entry<std::vector<API_Neig>&> getSelection;
    Entry<const API_Neig&, HostElementType&> getSelectionItemType;
    Entry<std::span<const API_Neig>> selectElements;
    Entry<> deselectAll;

    Entry<HostSelector, HostCallData> applicationCall;
    Entry<HostSelector, HostCallData> displayCall;
    Entry<HostSelector, HostCallData> utilityCall;
    Entry<GuidSpan, HostSelector> groupingCall;
    Entry<const GS::UniString&, const HostCommandBody&> runUndoableCommand;

    Entry<const HostResourceModule&, ResourceId, ResourceId, std::uint32_t> registerMenu;
    Entry<ResourceId, HostMenuHandler> installMenuHandler;
    Entry<const HostResourceModule&, ResourceId, std::int16_t&> openModelessDialog;
    Entry<std::int16_t> closeModelessDialog;
    Entry<std::int16_t, std::int16_t, const GS::UniString&> setDialogItemText;
    Entry<std::int16_t, std::int16_t, std::int16_t> setDialogItemValue;
    Entry<const std::string&> debugPrint;
};

struct HostFunctionTable : HostFunctions {
    static constexpr std::size_t kSize = 5000;

    std::array<std::byte, kSize - sizeof(HostFunctions)> reserved;
};
static_assert(sizeof(HostFunctionTable) == HostFunctionTable::kSize);

struct HostAddOnDescription {
    GS::UniString name;
    GS::UniString description;
};

struct HostAddOnExports {
    std::uint32_t interfaceVersion;
    std::int32_t (*describe)(HostAddOnDescription&);
    HostStatus (*registerMenus)(void*);
    HostStatus (*installHandlers)(HostToken);
    HostStatus (*release)();
    std::uint32_t hostVersion;
    std::array<std::byte, 76> reserved;
};
static_assert(sizeof(HostAddOnExports) == 120);

} // namespace host
