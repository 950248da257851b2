/*
 * Drives one modeless progress dialog, whose id is the state that the open, update and close
 * functions share. An update looks up the texts of its step, writes them with the position, and
 * sets the bar. While the id is 0 updates are ignored, so a conversion runs on even if the dialog
 * could not be opened.
 */
#include "frame/context/Progress.h"

#include "platform/host/Operations.h"
#include "toolkit/Numbers.h"

using namespace host;

namespace context {
namespace {

constexpr ResourceId kProgressDialog = 32400;
constexpr std::int16_t kMainTextItem = 1;
constexpr std::int16_t kBarItem = 2;
constexpr std::int16_t kSubTextItem = 3;

struct StepTexts {
    const char* title;
    const char* subText;
};

/// In the order of `ProgressStep`.
constexpr StepTexts kStepTexts[] = {
    {"データ取得...", "モデルデータ取得..."},
    {"断面形状...", "断面形状作成..."},
    {"既存モデル...", "既存モデル削除..."},
    {"フロア...", "フロア変換..."},
    {"通り軸...", "通り軸生成..."},
    {"部材生成...", "基礎生成..."},
    {"部材生成...", "杭生成..."},
    {"部材生成...", "根巻生成..."},
    {"部材生成...", "基礎柱生成..."},
    {"部材生成...", "柱生成..."},
    {"部材生成...", "間柱生成..."},
    {"部材生成...", "梁生成..."},
    {"部材生成...", "小梁生成..."},
    {"部材生成...", "壁生成..."},
    {"部材生成...", "壁開口生成..."},
    {"部材生成...", "ブレース生成..."},
    {"部材生成...", "スラブ生成..."},
    {"鉄筋生成...", "柱鉄筋生成..."},
    {"鉄筋生成...", "大梁鉄筋生成..."},
    {"鉄筋生成...", "小梁鉄筋生成..."},
    {"鉄筋生成...", "基礎鉄筋生成..."},
    {"鉄筋生成...", "杭鉄筋生成..."},
    {"鉄筋分解...", "スターラップ分解..."},
    {"鉄筋分解...", "フープ分解..."},
};
// The step's number is the index into the table, so a step without texts must not compile. This
// holds only while SplitHoops is the last step, and it does not check the order of the rows.
static_assert(std::size(kStepTexts) == static_cast<std::size_t>(ProgressStep::SplitHoops) + 1);

std::int16_t gProgressDialogId = 0;

std::int16_t ComputeBarValue(std::int32_t value, std::int32_t max) {
    constexpr std::int16_t kFinished = 1000; // well past the bar's end, which is 100
    // Comes before the comparison below, since 0 of 0 would otherwise count as finished. It also
    // avoids a division by zero. For other values, 1 of 4 gives 25 and 4 of 4 gives 1000.
    if (max == 0) {
        return 0;
    }
    return value == max ? kFinished : toolkit::Truncate<std::int16_t>(100.0 * value / max);
}

void SetProgressTexts(ProgressStep step, std::int32_t value, std::int32_t max) {
    // Only loops that count from 1 trigger the redraw, once each. A stage that reports just 0 and
    // 100 does not.
    if (value == 1) {
        // A stage begins: show what the one before has built.
        HostDisplayCall(HostSelector::RDRW);
        HostDisplayCall(HostSelector::RBLD);
    }
    const StepTexts& texts = kStepTexts[static_cast<std::size_t>(step)];
    std::string mainText = texts.title;
    // Reading has no count to show, so its title stands alone; the other steps add theirs, such as
    // "3/12".
    if (step != ProgressStep::ReadData) {
        mainText += std::to_string(value) + "/" + std::to_string(max);
    }
    HostSetDialogItemText(gProgressDialogId, kMainTextItem, GS::UniString::FromAnsi(mainText));
    HostSetDialogItemText(gProgressDialogId, kSubTextItem, GS::UniString::FromAnsi(texts.subText));
    HostSetDialogItemValue(gProgressDialogId, kBarItem, ComputeBarValue(value, max));
}

} // namespace

void OpenProgressDialog() {
    if (gProgressDialogId == 0 && Failed(HostOpenModelessDialog(kProgressDialog, gProgressDialogId))) {
        // The failed call may have touched the id, and 0 is what marks the dialog as closed.
        gProgressDialogId = 0;
    }
}

void CloseProgressDialog() {
    if (gProgressDialogId != 0) {
        HostCloseModelessDialog(gProgressDialogId);
    }
    gProgressDialogId = 0;
}

void UpdateProgress(ProgressStep step, std::int32_t value, std::int32_t max) {
    if (gProgressDialogId != 0) {
        SetProgressTexts(step, value, max);
    }
}

void SwitchHostWindow() {
    const HostWindowRequest floorPlan{HostWindowType::FloorPlan};
    HostDisplayCall(HostSelector::CHWD, &floorPlan);
}

} // namespace context
