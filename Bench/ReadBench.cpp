// How the read of an unindexed database compares with merely visiting its every value, and how it grows with the
// building. It should take at most 3 times the bare pass, at most 2.3 times as long for twice the stories, and at most
// 4 times the file's size in memory.
#include "Measure.h"
#include "Reading.h"
#include "sample/Building.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kSpans = 8;
constexpr int kRuns = 5;

void Run(const std::filesystem::path& file) {
    std::puts("stories  file MB  bare s  read s  read/bare  growth  peak MB  peak/file");
    double previousSeconds = 0;
    for (const int stories : {10, 20, 40}) {
        bench::RunInChild([&] { sample::MakeSampleBuilding({kSpans, kSpans, stories}).SaveAs(file); });
        const double megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
        const bench::Cost bare = bench::MeasureBestOf(kRuns, [&] { bench::VisitEveryValue(file); });
        const bench::Cost read = bench::MeasureBestOf(kRuns, [&] { bench::ReadModel(file); });
        std::filesystem::remove(file);

        std::printf("%7d %8.1f %7.3f %7.3f %10.2f", stories, megabytes, bare.seconds, read.seconds,
                    read.seconds / bare.seconds);
        if (previousSeconds > 0) {
            std::printf(" %7.2f", read.seconds / previousSeconds);
        } else {
            std::printf(" %7s", "-");
        }
        std::printf(" %8.1f %10.2f\n", read.peakMegabytes, read.peakMegabytes / megabytes);
        previousSeconds = read.seconds;
    }
}

} // namespace

int main() {
    try {
        Run(std::filesystem::temp_directory_path() / ("bench-read-" + std::to_string(getpid()) + ".db"));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
