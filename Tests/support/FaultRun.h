// What the fault runs share: their length, their seeded choices, and a watchdog for work that does not end.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// The variable that asks for the long fault runs, which take every case; without it they take a sample.
constexpr const char* kLongFaultRunVariable = "LONG_FAULT_RUN";

bool IsLongFaultRun();

/// In the long run, "FIRST-LAST" narrows the numbers to try to those from FIRST to LAST, such as the host calls of one
/// stage.
constexpr const char* kFaultNumbersVariable = "FAULT_NUMBERS";

/// Every number from 1 to `last` in the long run; otherwise `count` of them, spread evenly, with the first and the
/// last.
std::vector<std::int64_t> NumbersToTry(std::int64_t last, std::int64_t count);

/// Every run of a case draws from a generator seeded with the case's number, so that a case can be run again alone.
using Random = std::mt19937_64;

/// A whole number from `low` to `high`, both included.
std::int64_t Draw(Random& random, std::int64_t low, std::int64_t high);

/// How a host call is made to fail: once, or it and every call after it.
enum class Failing { Once, FromThenOn };

/// One of the tests among which a host-failure run is dealt out, so that the long run can go in parallel.
struct FailingPart {
    Failing failing;
    std::int64_t part; ///< from 0
};

void PrintTo(const FailingPart& part, std::ostream* stream);

/// Both ways, so many parts each.
std::vector<FailingPart> AllFailingParts(std::int64_t parts);

/// A test's name, such as "Once3".
std::string NameOfFailingPart(const testing::TestParamInfo<FailingPart>& test);

/// Aborts the test program, naming the case, when a case takes longer than its allowance: a case that never ends
/// would otherwise only be stopped by the test runner, without saying which it was.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds allowance);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    void Begin(const std::string& description);
    void End();

    /// Of the cases so far.
    std::int64_t CaseCount() const { return caseCount_; }
    double LongestSeconds() const { return longestSeconds_; }

    /// A line for the test's output: how many cases, and the longest.
    void Summarise() const;

private:
    void Watch();

    const std::chrono::seconds allowance_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string description_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    bool stopping_ = false;
    std::chrono::steady_clock::time_point begun_;
    std::int64_t caseCount_ = 0;
    double longestSeconds_ = 0;
    std::thread thread_;
};

/// The resident peak of the test program so far.
double PeakMegabytes();

} // namespace support
