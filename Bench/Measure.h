// Measures work in a child process, so that no run inherits the memory or the tables of another.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

namespace bench {

struct Cost {
    double seconds = 0;
    double peakMegabytes = 0; ///< resident, beyond what the process held when the work began
};

/// Throws when the work does, or when its process dies.
Cost RunInChild(const std::function<void()>& work);

/// The shortest time and the highest peak of so many runs.
Cost MeasureBestOf(int runs, const std::function<void()>& work);

/// Runs the work in a child process, which hands back the bytes that the work filled. Throws as `RunInChild` does.
void RunInChildInto(const std::function<void(void* result)>& work, void* result, std::size_t size);

/// Runs the work in a child process and gives what it returned, a record of plain values.
template <typename Result>
Result RunInChildFor(const std::function<Result()>& work) {
    static_assert(std::is_trivially_copyable_v<Result>);
    Result result{};
    RunInChildInto([&](void* to) { *static_cast<Result*>(to) = work(); }, &result, sizeof result);
    return result;
}

/// The resident peak of this process so far, or since `ResetPeak`.
double PeakMegabytes();

/// Lowers the resident peak to what the process holds now, so that the next work's peak can be seen alone.
void ResetPeak();

/// What the heap holds in use now, large blocks included.
double HeapMegabytes();

} // namespace bench
