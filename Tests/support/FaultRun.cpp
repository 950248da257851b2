/*
 * Supports test runs that make host calls or parts fail one after another. NumbersToTry picks
 * which numbers to run, from a spread sample to all of them, depending on the environment. A
 * Watchdog brackets each case between Begin and End and aborts the process from its own thread
 * when a case overruns. The remaining functions report peak memory and list and name the failing
 * parts for parameterised tests.
 */
#include "support/FaultRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

// Unset, empty and exactly "0" mean a short run; any other text means a long one.
bool IsLongFaultRun() {
    const char* value = std::getenv(kLongFaultRunVariable);
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::vector<std::int64_t> NumbersToTry(std::int64_t last, std::int64_t count) {
    std::vector<std::int64_t> numbers;
    if (IsLongFaultRun() || count >= last) {
        std::int64_t first = 1;
        const char* range = std::getenv(kFaultNumbersVariable);
        if (IsLongFaultRun() && range != nullptr && *range != '\0') {
            long long from = 0;
            long long to = 0;
            if (std::sscanf(range, "%lld-%lld", &from, &to) != 2) {
                throw std::invalid_argument(std::string(kFaultNumbersVariable) + " is not FIRST-LAST: " + range);
            }
            // The range is cut to what exists: 5-2000 with a last number of 100 gives 5 to 100. A
            // range that lies outside gives no numbers.
            first = std::max<std::int64_t>(first, from);
            last = std::min<std::int64_t>(last, to);
        }
        for (std::int64_t number = first; number <= last; ++number) {
            numbers.push_back(number);
        }
        return numbers;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        // Spreads the numbers evenly and includes both ends: 4 out of 10 gives 1, 4, 7, 10. A
        // count of 1 is handled apart, as it would divide by zero.
        const std::int64_t number = count == 1 ? 1 : 1 + i * (last - 1) / (count - 1);
        if (numbers.empty() || numbers.back() != number) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// Both ends can be drawn; `low` must not exceed `high`.
std::int64_t Draw(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

Watchdog::Watchdog(std::chrono::seconds allowance) : allowance_(allowance), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the thread cannot miss it between testing the flag and starting
        // to wait. The join then keeps the members alive until the thread is done.
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Watchdog::Begin(const std::string& description) {
    {
        const std::lock_guard lock(mutex_);
        description_ = description;
        begun_ = std::chrono::steady_clock::now();
        deadline_ = begun_ + allowance_;
    }
    // Wakes the thread from a wait without limit, so that it takes up the new deadline.
    changed_.notify_one();
}

void Watchdog::End() {
    const std::lock_guard lock(mutex_);
    // The thread is not notified. It may wake at the old deadline, finds this one and goes back to
    // waiting.
    deadline_ = std::chrono::steady_clock::time_point::max();
    ++caseCount_;
    longestSeconds_ =
        std::max(longestSeconds_, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun_).count());
}

void Watchdog::Summarise() const {
    std::printf("%lld cases, the longest %.2f s\n", static_cast<long long>(caseCount_), longestSeconds_);
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (deadline_ == std::chrono::steady_clock::time_point::max()) {
            // The wait releases the lock, so the deadline can move meanwhile. That is why a
            // timeout counts only if the present deadline has passed as well.
            changed_.wait(lock);
        } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout &&
                   std::chrono::steady_clock::now() >= deadline_) {
            std::fprintf(stderr, "this case took more than %lld s: %s\n", static_cast<long long>(allowance_.count()),
                         description_.c_str());
            std::abort();
        }
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes: 500000 becomes 512. It is the peak of the
    // whole process and does not fall between cases.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void PrintTo(const FailingPart& part, std::ostream* stream) {
    *stream << (part.failing == Failing::Once ? "once, " : "from then on, ") << "part " << part.part;
}

std::vector<FailingPart> AllFailingParts(std::int64_t parts) {
    std::vector<FailingPart> all;
    // Two entries for each part, first all that fail once: 2 parts give Once 0, Once 1, FromThenOn
    // 0, FromThenOn 1.
    for (const Failing failing : {Failing::Once, Failing::FromThenOn}) {
        for (std::int64_t part = 0; part < parts; ++part) {
            all.push_back({failing, part});
        }
    }
    return all;
}

// GoogleTest accepts only letters, digits and underscores in such names, and they must be unique,
// so the text of PrintTo would not do.
std::string NameOfFailingPart(const testing::TestParamInfo<FailingPart>& test) {
    return (test.param.failing == Failing::Once ? "Once" : "FromThenOn") + std::to_string(test.param.part);
}

} // namespace support
