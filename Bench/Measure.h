// Measures work in a child process, so that no run inherits the memory or the tables of another.
#pragma once

#include <functional>

namespace bench {

struct Cost {
    double seconds = 0;
    double peakMegabytes = 0; ///< resident, beyond what the process held when the work began
};

/// Throws when the work does, or when its process dies.
Cost RunInChild(const std::function<void()>& work);

/// The shortest time and the highest peak of so many runs.
Cost MeasureBestOf(int runs, const std::function<void()>& work);

} // namespace bench
