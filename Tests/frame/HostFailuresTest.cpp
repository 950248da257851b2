// The host fails one of its calls, or every call from one on, at each point of an import. Whatever fails, nothing may
// be left open, an element that is missing or not as the clean import makes it must be owned up to in the closing
// message, and the next command must work.
#include "host/ProjectFile.h"
#include "sample/Building.h"
#include "siblings/Choices.h"
#include "support/FaultRun.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace standin;
using namespace support;

namespace {

/// Failing every call from some point on ends the import soon, so the short run can afford more of those.
constexpr std::int64_t kShortRunOnce = 40;
constexpr std::int64_t kShortRunFromThenOn = 40;
/// Of the calls that clear the earlier import, which the short run tries besides its even spread.
constexpr std::int64_t kShortRunInClearing = 5;

/// Into a new project, or over the clean import of the same building, which is deleted first.
enum class Start { Afresh, OverCleanImport };

class HostFailuresTest : public testing::Test, public Workbench {
protected:
    HostFailuresTest() {
        settings[Setting::GroupPiles] = 1;
        settings[Setting::Rebar] = 1;
        settings[Setting::Grids] = 1;
        settings[Setting::DeleteExisting] = 1;
        // Every kind of member and bar, the gate's round columns and the steel top story included, and what a building
        // of one span otherwise lacks.
        sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2, .everyShape = true}).SaveAs(dataFile);
    }

    CommandReport Import(Start start) {
        if (start == Start::Afresh) {
            host.project = MakeTemplateProject();
        } else {
            std::istringstream project(cleanImport_);
            host.project = ReadProject(project, host.library);
        }
        WriteSettings();
        SetVariable(kJobVariable, PathToModuleText(dataFile));
        return addOn.Run(kBulkImport);
    }

    /// Fails the calls that `fails` picks, and checks the import and the clean one that follows.
    void TryFailing(const std::string& description, Start start, const std::function<bool(std::int64_t)>& fails) {
        host.failCall = [&](std::string_view, std::int64_t number) { return fails(number); };
        const CommandReport report = Import(start);
        host.failCall = nullptr;

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        if (CountDifferingElements(full_, ProjectText()) > 0) {
            EXPECT_TRUE(WasInterrupted(report) || FailureCount(report) > 0)
                << description << ": the project is not what it should be, and the closing message says \""
                << ClosingMessage(report) << '"';
        }

        const CommandReport next = Import(start);
        EXPECT_TRUE(next.CompletedInFull() && next.leaks.empty() && ProjectText() == full_)
            << description << ": the next import says \"" << ClosingMessage(next) << '"';
    }

    /// The project as the clean import into a new project leaves it.
    std::string cleanImport_;
    /// The project as the clean import of the case's kind leaves it. Over the clean import, its GUIDs continue from
    /// those of that project, so it is not the same as `cleanImport_`.
    std::string full_;
};

/// The failures are dealt out to so many tests for each start, so that the long run can go in parallel. The first
/// half of the parts import into a new project, the second half over the clean import; each half tries every number
/// in the long run.
constexpr std::int64_t kPartsPerStart = 16;

class HostFailuresInPartTest : public HostFailuresTest, public testing::WithParamInterface<FailingPart> {};

TEST_P(HostFailuresInPartTest, NoFailedCallLeavesAnythingOpenOrHidesALoss) {
    const CommandReport clean = Import(Start::Afresh);
    ASSERT_TRUE(clean.CompletedInFull()) << ClosingMessage(clean);
    ASSERT_THAT(clean.refusals, testing::IsEmpty());
    cleanImport_ = ProjectText();
    ASSERT_GT(clean.callCount, 1000) << "the building should exercise every builder";

    const auto [failing, part] = GetParam();
    const Start start = part < kPartsPerStart ? Start::Afresh : Start::OverCleanImport;
    std::int64_t calls = clean.callCount;
    std::vector<std::int64_t> inClearing;
    if (start == Start::OverCleanImport) {
        // The clearing lists and deletes the elements, one at a time, then reads the stories and deletes the surplus.
        std::int64_t firstList = 0;
        std::int64_t storiesRead = 0;
        host.failCall = [&](std::string_view name, std::int64_t number) {
            firstList = firstList == 0 && name == "GetElementList" ? number : firstList;
            storiesRead = storiesRead == 0 && firstList != 0 && name == "GSTO" ? number : storiesRead;
            return false;
        };
        const CommandReport over = Import(Start::OverCleanImport);
        host.failCall = nullptr;
        ASSERT_TRUE(over.CompletedInFull()) << ClosingMessage(over);
        ASSERT_THAT(over.refusals, testing::IsEmpty());
        ASSERT_GT(storiesRead, firstList + 1000) << "the clearing should delete every element of the clean import";
        calls = over.callCount;
        const std::int64_t lastInClearing = storiesRead + 1; // the first story that it deletes
        for (std::int64_t i = 0; i < kShortRunInClearing; ++i) {
            inClearing.push_back(firstList + i * (lastInClearing - firstList) / (kShortRunInClearing - 1));
        }
        std::printf("the clearing makes calls %lld to %lld\n", static_cast<long long>(firstList),
                    static_cast<long long>(lastInClearing));
    }
    full_ = ProjectText();

    const std::int64_t sample = failing == Failing::Once ? kShortRunOnce : kShortRunFromThenOn;
    std::vector<std::int64_t> numbers = NumbersToTry(calls, sample);
    if (!IsLongFaultRun()) {
        numbers.insert(numbers.end(), inClearing.begin(), inClearing.end());
    }
    const std::string over = start == Start::Afresh ? "" : " over the clean import";
    std::int64_t tried = 0;
    for (std::size_t i = static_cast<std::size_t>(part % kPartsPerStart); i < numbers.size();
         i += kPartsPerStart, ++tried) {
        const std::int64_t n = numbers[i];
        if (failing == Failing::Once) {
            TryFailing("call " + std::to_string(n) + " of " + std::to_string(calls) + " fails" + over, start,
                       [n](std::int64_t number) { return number == n; });
        } else {
            TryFailing("every call from " + std::to_string(n) + " of " + std::to_string(calls) + " on fails" + over,
                       start, [n](std::int64_t number) { return number >= n; });
        }
    }
    std::printf("%lld cases of the %lld calls%s\n", static_cast<long long>(tried), static_cast<long long>(calls),
                over.c_str());
}

INSTANTIATE_TEST_SUITE_P(, HostFailuresInPartTest, testing::ValuesIn(AllFailingParts(2 * kPartsPerStart)),
                         NameOfFailingPart);

} // namespace
