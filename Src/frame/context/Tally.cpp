/*
 * Keeps the running command's failure count and words the notes for its closing message. The total
 * adds the elements noted as incomplete to those counted here.
 */
#include "frame/context/Tally.h"

#include "toolkit/CommandCache.h"
#include "toolkit/Elements.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace toolkit;

namespace context {
namespace {

CommandCache<int> gFailureCount;

} // namespace

bool gNonRectangularWallSkipped = false;

void CountFailure(int elements) {
    // The sum is formed as a double, so that it cannot overflow an int before Truncate converts it
    // back.
    gFailureCount.Get() = Truncate(static_cast<double>(gFailureCount.Get()) + elements);
}

int GetFailureCount() {
    return Truncate(static_cast<double>(gFailureCount.Get()) + static_cast<double>(CountIncompleteElements()));
}

std::string FormatClosingNotes() {
    std::string notes;
    if (gNonRectangularWallSkipped) {
        notes += "\r\n\r\nご注意）\r\n   四角形以外の壁は作成できません";
    }
    if (GetFailureCount() > 0) {
        notes += Format("\r\n\r\nご注意）\r\n   処理できなかった要素が%d件あります", GetFailureCount());
    }
    return notes;
}

} // namespace context
