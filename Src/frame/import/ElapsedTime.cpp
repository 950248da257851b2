/*
 * Splits a number of seconds into units and writes them from the first that is above zero.
 */
#include "frame/import/ElapsedTime.h"

#include "toolkit/Text.h"

namespace frame {

std::string FormatElapsedTime(std::int32_t seconds) {
    const std::pair<std::int32_t, const char*> amounts[] = {
        {seconds / 86400, "日"},
        {seconds / 3600 % 24, "時間"},
        {seconds / 60 % 60, "分"},
        {seconds % 60, "秒"},
    };
    std::string text;
    for (const auto& [amount, unit] : amounts) {
        // Zeros are kept once the text has begun: 3605 gives 1時間00分05秒.
        if (!text.empty()) {
            text += toolkit::Format("%02d%s", amount, unit);
        } else if (amount > 0) {
            text = toolkit::Format("%d%s", amount, unit);
        }
    }
    return text;
}

} // namespace frame
