/*
 * Builds in memory the strings, menus, dialog and icons that the host looks up by number.
 * LoadedModule calls it once while the library loads and keeps the result for as long as the
 * library stays.
 */
#include "AddOnResources.h"

using namespace host;

namespace resources {
namespace {

constexpr ResourceId kProgressDialog = 32400;
// The command menu's texts repeat this number after the caret, so the two must change together.
constexpr ResourceId kMenuIcon = 32500;

constexpr unsigned char kMenuIcon16[] = {
#include "MenuIcon16.inc"
};

constexpr unsigned char kMenuIcon32[] = {
#include "MenuIcon32.inc"
};

} // namespace

HostResourceModule LoadAddOnResources() {
    HostResourceModule resources;

    // DescribeAddOn takes the entries by position, the name first.
    resources.stringLists[kAddOnStrings] = {
        u"KALDUR 連携 for Archicad for Archicad 26",
        u"KALDUR 連携 for Archicad for Archicad 26 (構造モデルを取り込み、更新します)",
    };

    resources.stringLists[kTitleMenu] = {u"KALDUR"};
    resources.stringLists[kTitleMenuPrompts] = {u""};

    // Two titles, then the items. After an item's text come its icon and the windows in which it is enabled.
    resources.stringLists[kCommandMenu] = {
        u"KALDUR",
        u"KALDUR 連携 for Archicad",
        u"KALDUR 一括インポート^32500^E3",
        u"KALDUR 差分インポート^32500^E3",
        u"-",
        u"バージョン情報^32500^ES^EE^EI^ED^EL^E3",
        u"操作ガイド^32500^ES^EE^EI^ED^EL^E3",
        u"-",
    };
    // One entry for the title, then one for each item, separators included. The menu's own list
    // has two titles, so item 1 is entry 2 there but entry 1 here.
    resources.stringLists[kCommandMenuPrompts] = {
        u"",
        u"KALDURデータをArchicadにインポートします ",
        u"KALDURデータを差分インポートします ",
        u"",
        u"バージョン情報を表示",
        u"操作ガイドを表示",
        u"",
    };

    const std::vector<HostDialogItem> progressItems = {
        {HostDialogItemKind::LeftText, u"LeftText_0", 10, 5, 280, 20, u"..."},
        {HostDialogItemKind::ProgressBar, u"ProgressBar_0", 10, 25, 280, 15, u"", 2, 1, 100},
        {HostDialogItemKind::LeftText, u"LeftText_1", 10, 45, 280, 20, u"..."},
        {HostDialogItemKind::LeftText, u"LeftText_2", 10, 65, 280, 20, u""},
    };
    resources.dialogs[kProgressDialog] = {u"KALDUR 連携 for Archicad ", 300, 80, progressItems};

    resources.icons[kMenuIcon] = {kMenuIcon16, kMenuIcon32};
    return resources;
}

} // namespace resources
