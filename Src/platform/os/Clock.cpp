#include "platform/os/Clock.h"

#include <chrono>
#include <thread>

namespace os {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Stopwatch::Stopwatch() : start_(Now()) {}

double Stopwatch::Seconds() const {
    return Now() - start_;
}

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace os
