#include "Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <stdexcept>

namespace bench {
namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

Cost Measure(const std::function<void()>& work) {
    const double heldBefore = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), PeakMegabytes() - heldBefore};
}

[[noreturn]] void ReportAndExit(const std::function<void()>& work, int pipeEnd) {
    try {
        const Cost cost = Measure(work);
        _exit(write(pipeEnd, &cost, sizeof cost) == sizeof cost ? 0 : 1);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(1);
    }
}

} // namespace

Cost RunInChild(const std::function<void()>& work) {
    std::array<int, 2> pipeEnds{};
    const pid_t child = pipe(pipeEnds.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        ReportAndExit(work, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    Cost cost;
    const bool reported = read(pipeEnds[0], &cost, sizeof cost) == sizeof cost;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    if (!reported) {
        throw std::runtime_error("the measured work failed");
    }
    return cost;
}

Cost MeasureBestOf(int runs, const std::function<void()>& work) {
    Cost best = RunInChild(work);
    for (int run = 1; run < runs; ++run) {
        const Cost cost = RunInChild(work);
        best = {std::min(best.seconds, cost.seconds), std::max(best.peakMegabytes, cost.peakMegabytes)};
    }
    return best;
}

} // namespace bench
