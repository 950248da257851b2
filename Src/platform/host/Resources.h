// The form in which the host reads an add-on's menus, texts, dialogs and icons.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace host {

using ResourceId = std::int16_t;

enum class HostDialogItemKind { LeftText, ProgressBar };

struct HostDialogItem {
    HostDialogItemKind kind = HostDialogItemKind::LeftText;
    std::u16string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::u16string text;
    int frame = 0; ///< this and the following: of a progress bar
    int minimum = 0;
    int maximum = 0;
};

struct HostDialogResource {
    std::u16string title;
    int width = 0;
    int height = 0;
    std::vector<HostDialogItem> items; ///< numbered from 1 in the calls
};

/// A PNG image at the normal and at the double screen density.
struct HostIconResource {
    std::span<const unsigned char> normal;
    std::span<const unsigned char> dense;
};

struct HostResourceModule {
    std::map<ResourceId, std::vector<std::u16string>> stringLists;
    std::map<ResourceId, HostDialogResource> dialogs;
    std::map<ResourceId, HostIconResource> icons;
};

} // namespace host
