#include "host/Calls.h"
#include "system/Files.h"

#include <algorithm>

namespace standin::calls {
namespace {

constexpr std::int16_t kDialogId = 1;

HostStoryList ListStories(const Stories& stories) {
    HostStoryList list{stories.begin()->first, stories.rbegin()->first};
    for (const auto& [index, story] : stories) {
        list.stories.push_back({index, story.elevation, ToUniString(story.name)});
    }
    return list;
}

void RunStoryCommand(Project& project, const HostStoryCommand& command) {
    if (command.operation == HostStoryOperation::MakeCurrent) {
        Require(project.stories.contains(command.index), "unknown story");
        project.currentStory = command.index;
        return;
    }
    Require(!project.IsInUndoStep(), "stories cannot change inside an undoable command");
    ChangeStories(project.stories, command);
    if (command.operation != HostStoryOperation::Delete) {
        return;
    }
    // The story's elements go with it, and no earlier step may bring any of them back.
    std::vector<API_Guid> orphans;
    for (const Element* element : project.Elements()) {
        if (element->record.floorInd == command.index) {
            orphans.push_back(element->record.guid);
        }
    }
    for (const API_Guid& guid : orphans) {
        if (project.Find(guid) != nullptr) {
            project.Delete(guid);
        }
    }
    project.ForgetUndoSteps();
    project.currentStory = project.currentStory == command.index ? std::int16_t{0} : project.currentStory;
}

void SetProjectInfo(Project& project, const HostProjectInfo& info) {
    for (const std::string& field : info.fields) {
        Require(field.size() <= HostProjectInfo::kMaxFieldBytes, "a text is too long");
    }
    std::ranges::transform(info.fields, project.info.begin(), FromAnsi);
}

std::vector<GS::UniString>& RequireDialog(Host& host, std::int16_t dialogId, std::int16_t item) {
    if (!host.dialogTexts || dialogId != kDialogId || item < 1 || item > std::ssize(*host.dialogTexts)) {
        throw Refusal("unknown dialog or item");
    }
    return *host.dialogTexts;
}

} // namespace

void GetSelection(Host& host, std::vector<API_Neig>& items) {
    items.clear();
    for (const API_Guid& guid : host.selection) {
        if (host.project.Find(guid) != nullptr) {
            items.push_back({guid});
        }
    }
}

void GetSelectionItemType(Host& host, const API_Neig& item, HostElementType& type) {
    type = RequireElement(host, item.guid).record.type;
}

void SelectElements(Host& host, std::span<const API_Neig> items) {
    for (const API_Neig& item : items) {
        RequireElement(host, item.guid);
    }
    std::unordered_set<API_Guid> selected(host.selection.begin(), host.selection.end());
    for (const API_Neig& item : items) {
        if (selected.insert(item.guid).second) {
            host.selection.push_back(item.guid);
        }
    }
}

void DeselectAll(Host& host) {
    host.selection.clear();
}

void ApplicationCall(Host& host, HostSelector selector, HostCallData data) {
    switch (selector) {
    case HostSelector::GSTO:
        RequireData<HostStoryList>(data) = ListStories(host.project.stories);
        return;
    case HostSelector::CSTO:
        RunStoryCommand(host.project, RequireData<const HostStoryCommand>(data));
        return;
    case HostSelector::CPRN:
        SetProjectInfo(host.project, RequireData<const HostProjectInfo>(data));
        return;
    case HostSelector::HWND:
        RequireData<os::Window>(data) = host.window.Handle();
        return;
    case HostSelector::ISSG:
        RequireData<bool>(data) = host.groupsSuspended;
        return;
    default:
        throw Refusal("not an application call");
    }
}

void DisplayCall(Host& /*host*/, HostSelector selector, HostCallData data) {
    if (selector == HostSelector::CHWD) {
        RequireData<const HostWindowRequest>(data);
    } else {
        Require(selector == HostSelector::RDRW || selector == HostSelector::RBLD, "not a display call");
    }
}

void GroupingCall(Host& host, GuidSpan elements, HostSelector selector) {
    RequireUndoStep(host);
    switch (selector) {
    case HostSelector::GRUP:
        for (const API_Guid& guid : elements) {
            RequireElement(host, guid);
        }
        host.project.Group(elements);
        return;
    case HostSelector::UGRP:
        for (const API_Guid& guid : elements) {
            RequireElement(host, guid);
        }
        for (const API_Guid& guid : elements) {
            host.project.Ungroup(guid);
        }
        return;
    case HostSelector::SUSP:
        host.groupsSuspended = !host.groupsSuspended;
        return;
    default:
        throw Refusal("not a grouping call");
    }
}

HostStatus RunUndoableCommand(Host& host, const GS::UniString& name, const HostCommandBody& body) {
    Require(!host.project.IsInUndoStep(), "an undoable command is running already");
    host.report.undoSteps.push_back(ToUtf8(name));
    host.project.BeginUndoStep();
    const HostStatus status = body(); // what it did stays, also when it fails
    host.project.EndUndoStep();
    return status;
}

void RegisterMenu(Host& host, const HostResourceModule& resources, ResourceId menu, ResourceId prompts,
                  std::uint32_t /*flags*/) {
    Require(resources.stringLists.contains(menu) && resources.stringLists.contains(prompts), "unknown resource");
    host.menus.insert(menu);
}

void InstallMenuHandler(Host& host, ResourceId menu, HostMenuHandler handler) {
    Require(host.menus.contains(menu), "the menu is not registered");
    host.menuHandlers[menu] = handler;
}

void OpenModelessDialog(Host& host, const HostResourceModule& resources, ResourceId dialog, std::int16_t& dialogId) {
    Require(!host.dialogTexts, "a dialog is open already");
    Require(resources.dialogs.contains(dialog), "unknown resource");
    host.dialogTexts.emplace(resources.dialogs.at(dialog).items.size());
    dialogId = kDialogId;
}

void CloseModelessDialog(Host& host, std::int16_t dialogId) {
    RequireDialog(host, dialogId, 1);
    host.dialogTexts.reset();
}

void SetDialogItemText(Host& host, std::int16_t dialogId, std::int16_t item, const GS::UniString& text) {
    RequireDialog(host, dialogId, item)[item - 1] = text;
}

void SetDialogItemValue(Host& host, std::int16_t dialogId, std::int16_t item, std::int16_t value) {
    const std::vector<GS::UniString>& texts = RequireDialog(host, dialogId, item);
    if (host.onProgress) {
        host.onProgress({ToUtf8(texts.at(item - 2)), ToUtf8(texts.at(item)), value}); // above and below the bar
    }
}

void DebugPrint(Host& host, const std::string& text) {
    host.debugOutput += FromAnsi(text);
}

} // namespace standin::calls
