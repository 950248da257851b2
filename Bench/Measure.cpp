/*
 * Runs work in a forked child and brings its result back through a pipe as raw bytes, so time and
 * memory are counted in a process that ends with the work. RunInChildInto does the forking;
 * RunInChild sends the Cost from Measure through it, and MeasureBestOf repeats that. A child that
 * fails writes too few bytes, which the parent turns into an exception.
 */
#include "Measure.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

double PeakMegabytes() {
    // The kernel's own tally of the peak, which ResetPeak can lower; getrusage keeps the highest that it has seen.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The kernel counts in units of 1024 bytes and the result in millions of bytes, so
            // 2000 kB gives 2.048.
            return std::stod(line.substr(line.find_first_not_of(' ', sizeof "VmHWM:" - 1))) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("/proc/self/status gives no resident peak");
}

void ResetPeak() {
    // The temporary stream closes at the end of the statement, so the write is done before the
    // next work begins.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double HeapMegabytes() {
    // Large blocks are mapped apart from the heap, until the first of them is freed; then the heap takes them.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

namespace {

Cost Measure(const std::function<void()>& work) {
    // Read before the clock starts, as the elapsed time is taken before the second reading, so
    // neither is timed.
    const double heldBefore = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), PeakMegabytes() - heldBefore};
}

[[noreturn]] void ReportAndExit(const std::function<void(void*)>& work, std::size_t size, int pipeEnd) {
    try {
        std::vector<char> result(size);
        work(result.data());
        // _exit skips the flush of stdio, so text that the parent had buffered before the fork is
        // not printed twice.
        _exit(write(pipeEnd, result.data(), size) == static_cast<ssize_t>(size) ? 0 : 1);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(1);
    }
}

/// A large result may come in pieces.
bool ReadAll(int pipeEnd, char* to, std::size_t size) {
    while (size > 0) {
        const ssize_t got = read(pipeEnd, to, size);
        // Zero means that the child closed its end before all the bytes came.
        if (got <= 0) {
            return false;
        }
        to += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

void RunInChildInto(const std::function<void(void*)>& work, void* result, std::size_t size) {
    std::array<int, 2> pipeEnds{};
    const pid_t child = pipe(pipeEnds.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        close(pipeEnds[0]);
        ReportAndExit(work, size, pipeEnds[1]);
    }
    // While the parent held this end open, a child that died would leave the read waiting forever.
    close(pipeEnds[1]);
    const bool reported = ReadAll(pipeEnds[0], static_cast<char*>(result), size);
    close(pipeEnds[0]);
    // Waits only after reading, since a child with a result larger than the pipe's buffer cannot
    // end until it is read.
    waitpid(child, nullptr, 0);
    if (!reported) {
        throw std::runtime_error("the measured work failed");
    }
}

Cost RunInChild(const std::function<void()>& work) {
    return RunInChildFor<Cost>([&] { return Measure(work); });
}

Cost MeasureBestOf(int runs, const std::function<void()>& work) {
    Cost best = RunInChild(work);
    for (int run = 1; run < runs; ++run) {
        const Cost cost = RunInChild(work);
        // The two figures may come from different runs: 0.5 s with 40 MB and 0.4 s with 42 MB give
        // 0.4 s with 42 MB.
        best = {std::min(best.seconds, cost.seconds), std::max(best.peakMegabytes, cost.peakMegabytes)};
    }
    return best;
}

} // namespace bench
