// Time, for code that cannot include <chrono>: that header holds a micro sign, which CP932 lacks.
#pragma once

namespace os {

/// Measures from its construction, on a clock that nobody can set.
class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;

private:
    double start_;
};

void Pause(double seconds);

} // namespace os
