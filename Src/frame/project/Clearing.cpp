/*
 * Empties the project ahead of an import: elements go first, inside one undoable command, and the
 * surplus stories follow through story commands of their own. A count taken beforehand gives the
 * total for the progress and the number of failures if the command as a whole fails. Failures with
 * elements are only counted, while the first story that cannot be deleted ends the work.
 */
#include "frame/project/Clearing.h"

#include "frame/context/Progress.h"
#include "frame/context/Tally.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"

using namespace context;
using namespace host;

namespace project {
namespace {

/// The types up to this one make up the model; dimensions and other annotation come after it, and stay.
constexpr std::int32_t kLastModelType = 10;

std::optional<std::vector<API_Guid>> ListElements(std::int32_t type) {
    std::vector<API_Guid> guids;
    return Failed(HostGetElementList(static_cast<HostElementType>(type), guids)) ? std::nullopt
                                                                                 : std::optional(std::move(guids));
}

std::int32_t CountModelElements() {
    std::size_t count = 0;
    for (std::int32_t type = 1; type <= kLastModelType; ++type) {
        const auto guids = ListElements(type);
        count += guids ? guids->size() : 0;
    }
    return static_cast<std::int32_t>(count);
}

void DeleteAllElementsCommand(const std::function<void()>& reportOne) {
    for (std::int32_t type = 1; type <= kLastModelType; ++type) {
        // Listed afresh, since a wall takes its windows and doors with it.
        const auto guids = ListElements(type);
        // A type that cannot be listed counts as one failure, however many elements it has.
        if (!guids) {
            CountFailure();
            continue;
        }
        for (const API_Guid& guid : *guids) {
            reportOne();
            HostElementRecord element{.guid = guid};
            if (Failed(HostGetElement(element)) || Failed(HostDeleteElements({&guid, 1}))) {
                CountFailure();
            }
        }
    }
}

bool DeleteStory(std::int16_t index) {
    return SendStoryCommand({.operation = HostStoryOperation::Delete, .index = index});
}

bool DeleteSurplusStories() {
    const auto stories = ReadStories();
    if (!stories) {
        return false;
    }
    // From the outside in, so that no story is renumbered on the way.
    for (std::int16_t index = stories->lowest; index < 0; ++index) {
        if (!DeleteStory(index)) {
            return false;
        }
    }
    // With a highest index of 3, this deletes 3 and then 2; 1 and 0 stay.
    for (std::int16_t index = stories->highest; index > 1; --index) {
        if (!DeleteStory(index)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ClearModelForImport() {
    const std::int32_t total = CountModelElements();
    std::int32_t done = 0;
    // The extra step stands for the stories: with 5 elements the last report is 6 of 6, or less if
    // some went with their walls.
    const auto reportOne = [&] { UpdateProgress(ProgressStep::DeleteExistingModel, ++done, total + 1); };

    // The lambda gives None even after failed deletions, which are already counted, so a failed
    // status concerns the command itself.
    const HostStatus status = HostRunUndoableCommand("DeleteElement", [&] {
        DeleteAllElementsCommand(reportOne);
        return HostError::None;
    });
    if (Failed(status)) {
        CountFailure(total);
    }
    reportOne();
    return DeleteSurplusStories();
}

} // namespace project
