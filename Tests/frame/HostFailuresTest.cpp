// The host fails one of its calls, or every call from one on, at each point of an import. Whatever fails, nothing may
// be left open, an element that is missing or not as the clean import makes it must be owned up to in the closing
// message, and the next command must work.
#include "sample/Building.h"
#include "siblings/Choices.h"
#include "support/FaultRun.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

using namespace standin;
using namespace support;

namespace {

/// Failing every call from some point on ends the import soon, so the short run can afford more of those.
constexpr std::int64_t kShortRunOnce = 40;
constexpr std::int64_t kShortRunFromThenOn = 40;

class HostFailuresTest : public testing::Test, public Workbench {
protected:
    HostFailuresTest() {
        settings[Setting::Rebar] = 1;
        settings[Setting::Grids] = 1;
        settings[Setting::DeleteExisting] = 1;
        // Every kind of member and bar, the gate's round columns and the steel top story included.
        sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2}).SaveAs(dataFile);
    }

    /// An import into a new project.
    CommandReport ImportAfresh() {
        host.project = MakeTemplateProject();
        WriteSettings();
        SetVariable(kJobVariable, PathToModuleText(dataFile));
        return addOn.Run(kBulkImport);
    }

    /// Fails the calls that `fails` picks, and checks the import and the clean one that follows.
    void TryFailing(const std::string& description, const std::function<bool(std::int64_t)>& fails) {
        host.failCall = [&](std::string_view, std::int64_t number) { return fails(number); };
        const CommandReport report = ImportAfresh();
        host.failCall = nullptr;

        EXPECT_THAT(report.leaks, testing::IsEmpty()) << description;
        if (CountDifferingElements(full_, ProjectText()) > 0) {
            EXPECT_TRUE(WasInterrupted(report) || FailureCount(report) > 0)
                << description << ": the project is not what it should be, and the closing message says \""
                << ClosingMessage(report) << '"';
        }

        const CommandReport next = ImportAfresh();
        EXPECT_TRUE(next.CompletedInFull() && next.leaks.empty() && ProjectText() == full_)
            << description << ": the next import says \"" << ClosingMessage(next) << '"';
    }

    /// The project as the clean import leaves it.
    std::string full_;
};

/// The failures are dealt out to so many tests, so that the long run can go in parallel.
constexpr std::int64_t kParts = 16;

class HostFailuresInPartTest : public HostFailuresTest, public testing::WithParamInterface<FailingPart> {};

TEST_P(HostFailuresInPartTest, NoFailedCallLeavesAnythingOpenOrHidesALoss) {
    const CommandReport clean = ImportAfresh();
    ASSERT_TRUE(clean.CompletedInFull()) << ClosingMessage(clean);
    ASSERT_THAT(clean.refusals, testing::IsEmpty());
    full_ = ProjectText();
    const std::int64_t calls = clean.callCount;
    ASSERT_GT(calls, 1000) << "the building should exercise every builder";

    const auto [failing, part] = GetParam();
    const std::int64_t sample = failing == Failing::Once ? kShortRunOnce : kShortRunFromThenOn;
    const std::vector<std::int64_t> numbers = NumbersToTry(calls, sample);
    std::int64_t tried = 0;
    for (std::size_t i = static_cast<std::size_t>(part); i < numbers.size(); i += kParts, ++tried) {
        const std::int64_t n = numbers[i];
        if (failing == Failing::Once) {
            TryFailing("call " + std::to_string(n) + " of " + std::to_string(calls) + " fails",
                       [n](std::int64_t number) { return number == n; });
        } else {
            TryFailing("every call from " + std::to_string(n) + " of " + std::to_string(calls) + " on fails",
                       [n](std::int64_t number) { return number >= n; });
        }
    }
    std::printf("%lld cases of the %lld calls\n", static_cast<long long>(tried), static_cast<long long>(calls));
}

INSTANTIATE_TEST_SUITE_P(, HostFailuresInPartTest, testing::ValuesIn(AllFailingParts(kParts)), NameOfFailingPart);

} // namespace
