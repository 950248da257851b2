// What a whole import of the sample building costs, stage by stage, and how that grows with the building. The module is
// loaded into the stand-in host as a user would have it; the time that the host spends in its calls is shown apart.
//
// Wanted: twice the stories cost at most 2.3 times as much in every stage; the reader takes at most 3 times a bare pass
// over the file; 20,000 elements a second or better, host included; and ten imports in a row, each deleting what the
// one before built, leave the memory where it was after the first; an update of nothing peaks below 1.15 times the
// import. An update that relabels every tenth member follows.
#include "Measure.h"
#include "Reading.h"
#include "host/AddOn.h"
#include "host/ProjectFile.h"
#include "platform/host/Guid.h"
#include "sample/Building.h"
#include "sample/PlacementText.h"
#include "siblings/Choices.h"
#include "system/Files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using namespace standin;

namespace {

constexpr int kSpans = 8;
constexpr std::array kStories = {10, 20, 40};
constexpr int kImportsInARow = 10;
constexpr double kAllowedGrowth = 2.3;
constexpr double kAllowedPeakOfNothing = 1.15; ///< times the import's

/// In the order in which they run.
enum class Stage { Read, Members, Bars, Export, Nothing, Update, Count };
constexpr std::size_t kStageCount = static_cast<std::size_t>(Stage::Count);
constexpr std::array<const char*, kStageCount> kStageNames = {"read", "members", "bars", "export", "nothing", "update"};

/// The layers of the members that an update changes, with the kind and the structure that the placement file gives.
struct MemberLayer {
    const char* layer;
    const char* kind;
    const char* structure;
};
const std::vector<MemberLayer> kMemberLayers = {
    {"ZRK-RC柱", "柱", "RC"},     {"ZRK-RC間柱", "柱", "RC"},     {"ZRK-S柱", "柱", "S"},
    {"ZRK-S間柱", "柱", "S"},     {"ZRK-RC大梁", "梁", "RC"},     {"ZRK-S大梁", "梁", "S"},
    {"ZRK-RC小梁", "小梁", "RC"}, {"ZRK-S小梁", "小梁", "S"},     {"ZRK-ブレース", "ブレース", "S"},
    {"ZRK-壁", "壁", "RC"},       {"ZRK-スラブ", "スラブ", "RC"},
};
constexpr std::size_t kEveryNthMember = 10;

/// Within the import, a stage begins with the first progress text of a step that belongs to it.
struct StepOfStage {
    const char* mainTextStart; // UTF-8, as the host shows it
    Stage stage;
};
const std::vector<StepOfStage> kStepsOfStages = {
    {"データ取得", Stage::Read}, {"断面形状", Stage::Members}, {"既存モデル", Stage::Members},
    {"フロア", Stage::Members},  {"通り軸", Stage::Members},   {"部材生成", Stage::Members},
    {"鉄筋", Stage::Bars},
};

struct StageCost {
    double seconds = 0;
    double hostSeconds = 0;
    /// The resident peak at the stage's end, beyond what was held before the building; for a command after the
    /// import, the peak of that command alone.
    double peakMegabytes = 0;
};

struct BuildingCost {
    double fileMegabytes = 0;
    double bareSeconds = 0;   ///< a bare pass over every value of the file
    double readerSeconds = 0; ///< the module's reader alone, without the conversion tool
    std::array<StageCost, kStageCount> stages{};
    std::int64_t elements = 0;
};

/// Where one stage ends and the next begins.
struct Mark {
    Stage stage;
    double seconds;
    double hostSeconds;
    double peakMegabytes;
};

/// The settings lines, counted from 1, that are on: every member, the stories and every bar; and either the grids, or
/// the deletion of the model that is there. (The deletion spares the grids' dimensions, as it spares all annotation, so
/// that each import would add some.)
std::string MakeSettings(bool deleteExisting) {
    std::vector<int> on = {1, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20, 21, 24, 29, 37, 38, 39, 40};
    on.push_back(deleteExisting ? 23 : 25);
    std::string text;
    for (int line = 1; line <= 45; ++line) {
        text += std::ranges::find(on, line) != on.end() ? "1\r\n" : "0\r\n";
    }
    return text;
}

/// The stand-in host with the module loaded, in a folder of its own.
class LoadedHost {
public:
    explicit LoadedHost(const fs::path& folder, bool deleteExisting) : folder_(folder) {
        fs::create_directories(folder_ / "temp");
        SetTempFolder(folder_ / "temp");
        SetVariable("XDG_CONFIG_HOME", PathToText(folder_ / "config"));
        WriteFile(folder_ / "settings.txt", MakeSettings(deleteExisting));
        SetVariable(kSettingsVariable, PathToText(folder_ / "settings.txt"));
        SetVariable(kPlacementVariable, "");
        host_.measureTime = true;
    }

    /// The import's stages, marked as they begin; the last mark is the end.
    std::vector<Mark> Import(const fs::path& data) {
        SetVariable(kJobVariable, PathToModuleText(data));
        std::vector<Mark> marks;
        const Clock::time_point start = Clock::now();
        const auto mark = [&](Stage stage) {
            marks.push_back({stage, Since(start), host_.report.secondsInHost, bench::PeakMegabytes()});
        };
        host_.onProgress = [&](const Progress& progress) {
            for (const StepOfStage& step : kStepsOfStages) {
                if (progress.mainText.starts_with(step.mainTextStart) &&
                    (marks.empty() || marks.back().stage != step.stage)) {
                    mark(step.stage);
                }
            }
        };
        const double hostSeconds = Run(kBulkImport).secondsInHost; // the host's tally is cleared at the command's end
        mark(Stage::Count);
        marks.back().hostSeconds = hostSeconds;
        host_.onProgress = nullptr;
        return marks;
    }

    /// An update whose comparison is cancelled: it exports the project and changes nothing. This includes the start of
    /// the comparison program, a matter of milliseconds.
    StageCost Export() {
        SetVariable(kJobVariable, "");
        return RunUpdate();
    }

    /// An update whose placement file is empty: the export, the comparison and the read.
    StageCost UpdateOfNothing(const fs::path& data) { return UpdateWith(data, {}); }

    /// An update that gives every tenth member a new ID: the export, the comparison, the read and the changes.
    StageCost Update(const fs::path& data) { return UpdateWith(data, RelabelEveryTenthMember()); }

    std::int64_t ElementCount() const { return static_cast<std::int64_t>(host_.project.Elements().size()); }

    /// Saves the project and loads it again, so that the host holds no more than the elements that are there: neither
    /// undo steps nor the places of deleted elements. Gives the size of the saved project.
    double CompactProject() {
        std::stringstream text;
        WriteProject(text, host_.project);
        const double megabytes = static_cast<double>(text.str().size()) / 1e6;
        host_.project = ReadProject(text, host_.library);
        return megabytes;
    }

private:
    using Clock = std::chrono::steady_clock;

    static double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

    StageCost UpdateWith(const fs::path& data, const std::vector<sample::PlacementRecord>& records) {
        const fs::path placement = folder_ / "placement.txt";
        WriteFile(placement, records.empty() ? std::string() : sample::FormatPlacement(records));
        SetVariable(kJobVariable, PathToModuleText(data));
        SetVariable(kPlacementVariable, PathToText(placement));
        const StageCost cost = RunUpdate();
        SetVariable(kPlacementVariable, "");
        return cost;
    }

    /// The differential import, with its own resident peak.
    StageCost RunUpdate() {
        bench::ResetPeak();
        const Clock::time_point start = Clock::now();
        const CommandReport report = Run(kDifferentialImport);
        return {Since(start), report.secondsInHost, bench::PeakMegabytes()};
    }

    std::vector<sample::PlacementRecord> RelabelEveryTenthMember() const {
        std::vector<sample::PlacementRecord> records;
        std::size_t members = 0;
        for (const Element* element : host_.project.Elements()) {
            const std::string layer = host_.project.LayerOf(*element);
            const auto found = std::ranges::find(
                kMemberLayers, layer, [](const MemberLayer& entry) { return std::string_view(entry.layer); });
            if (found != kMemberLayers.end() && members++ % kEveryNthMember == 0) {
                records.push_back({found->kind,
                                   "変更",
                                   {{found->structure, "符号", "符号", element->id + "'", "string"}},
                                   {host::GuidToText(element->record.guid)}});
            }
        }
        return records;
    }

    CommandReport Run(const host::HostMenuParameters& command) {
        CommandReport report = addOn_.Run(command);
        if (!report.leaks.empty() || !report.refusals.empty()) {
            throw std::runtime_error("the host complained: " +
                                     (report.leaks.empty() ? report.refusals.front() : report.leaks.front()));
        }
        return report;
    }

    fs::path folder_;
    Host host_;
    AddOn addOn_{host_};
};

StageCost CostOfStage(const std::vector<Mark>& marks, Stage stage, double peakBefore) {
    StageCost cost;
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
        if (marks[i].stage == stage) {
            cost.seconds += marks[i + 1].seconds - marks[i].seconds;
            cost.hostSeconds += marks[i + 1].hostSeconds - marks[i].hostSeconds;
            cost.peakMegabytes = marks[i + 1].peakMegabytes - peakBefore;
        }
    }
    return cost;
}

BuildingCost MeasureBuilding(const fs::path& folder, const fs::path& data) {
    BuildingCost cost;
    cost.fileMegabytes = static_cast<double>(fs::file_size(data)) / 1e6;
    cost.bareSeconds = bench::MeasureBestOf(3, [&] { bench::VisitEveryValue(data); }).seconds;
    cost.readerSeconds = bench::MeasureBestOf(3, [&] { bench::ReadModel(data); }).seconds;
    const auto whole = bench::RunInChildFor<BuildingCost>([&] {
        BuildingCost measured;
        const double peakBefore = bench::PeakMegabytes();
        LoadedHost bench(folder, /*deleteExisting=*/false);
        const std::vector<Mark> marks = bench.Import(data);
        for (const Stage stage : {Stage::Read, Stage::Members, Stage::Bars}) {
            measured.stages[static_cast<std::size_t>(stage)] = CostOfStage(marks, stage, peakBefore);
        }
        measured.elements = bench.ElementCount();
        const auto command = [&](Stage stage, const std::function<StageCost()>& run) {
            StageCost& stageCost = measured.stages[static_cast<std::size_t>(stage)];
            stageCost = run();
            stageCost.peakMegabytes -= peakBefore;
        };
        command(Stage::Export, [&] { return bench.Export(); });
        command(Stage::Nothing, [&] { return bench.UpdateOfNothing(data); });
        command(Stage::Update, [&] { return bench.Update(data); });
        return measured;
    });
    cost.stages = whole.stages;
    cost.elements = whole.elements;
    return cost;
}

void PrintBuildings(const std::vector<BuildingCost>& costs) {
    std::printf("Sample building, %d x %d spans, unindexed, every member and bar.\n\n", kSpans, kSpans);
    std::printf("stories  file MB  elements  bare s  reader s  reader/bare\n");
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const BuildingCost& cost = costs[i];
        std::printf("%7d %8.1f %9lld %7.3f %9.3f %12.2f\n", kStories[i], cost.fileMegabytes,
                    static_cast<long long>(cost.elements), cost.bareSeconds, cost.readerSeconds,
                    cost.readerSeconds / cost.bareSeconds);
    }
    std::printf("\nstage    stories  total s  host s  growth  peak MB\n");
    for (std::size_t stage = 0; stage < kStageCount; ++stage) {
        for (std::size_t i = 0; i < costs.size(); ++i) {
            const StageCost& cost = costs[i].stages[stage];
            std::printf("%-8s %7d %8.3f %7.3f", kStageNames[stage], kStories[i], cost.seconds, cost.hostSeconds);
            if (i == 0) {
                std::printf(" %7s", "-");
            } else {
                const double growth = cost.seconds / costs[i - 1].stages[stage].seconds;
                std::printf(" %7.2f%s", growth, growth > kAllowedGrowth ? "!" : "");
            }
            std::printf(" %8.1f\n", cost.peakMegabytes);
        }
    }
    std::printf("\nstories  peak of an update of nothing / of the import\n");
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const auto& stages = costs[i].stages;
        const double ratio = stages[static_cast<std::size_t>(Stage::Nothing)].peakMegabytes /
                             stages[static_cast<std::size_t>(Stage::Bars)].peakMegabytes;
        std::printf("%7d %8.2f%s\n", kStories[i], ratio, ratio >= kAllowedPeakOfNothing ? "!" : "");
    }
    std::printf("\nstories  elements/s (members and bars, host included)\n");
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const auto& stages = costs[i].stages;
        const double seconds = stages[static_cast<std::size_t>(Stage::Members)].seconds +
                               stages[static_cast<std::size_t>(Stage::Bars)].seconds;
        std::printf("%7d %11.0f\n", kStories[i], static_cast<double>(costs[i].elements) / seconds);
    }
}

struct AfterImport {
    double heapMegabytes = 0;
    double projectMegabytes = 0; ///< saved
};
using ImportsInARow = std::array<AfterImport, kImportsInARow>;

/// The heap in use after each import, with the host's project compacted to what is there.
ImportsInARow MeasureImportsInARow(const fs::path& folder, const fs::path& data) {
    return bench::RunInChildFor<ImportsInARow>([&] {
        ImportsInARow after{};
        LoadedHost bench(folder, /*deleteExisting=*/true);
        for (AfterImport& import : after) {
            bench.Import(data);
            import.projectMegabytes = bench.CompactProject();
            import.heapMegabytes = bench::HeapMegabytes();
        }
        return after;
    });
}

void PrintImportsInARow(const ImportsInARow& after) {
    std::printf("\n%d imports in a row with deletion, %d stories: beyond the first import (MB)\n", kImportsInARow,
                kStories.front());
    std::printf("heap in use     ");
    for (const AfterImport& import : after) {
        std::printf(" %+6.2f", import.heapMegabytes - after.front().heapMegabytes);
    }
    std::printf("\nsaved project   ");
    for (const AfterImport& import : after) {
        std::printf(" %+6.2f", import.projectMegabytes - after.front().projectMegabytes);
    }
    std::printf("\n");
}

/// Only the imports in a row, at the smallest size.
void RunImportsInARow(const fs::path& folder) {
    const fs::path data = folder / "sample.db";
    bench::RunInChild([&] { sample::MakeSampleBuilding({kSpans, kSpans, kStories.front()}).SaveAs(data); });
    PrintImportsInARow(MeasureImportsInARow(folder / "row", data));
}

void Run(const fs::path& folder) {
    std::vector<BuildingCost> costs;
    const fs::path data = folder / "sample.db";
    for (const int stories : kStories) {
        bench::RunInChild([&] { sample::MakeSampleBuilding({kSpans, kSpans, stories}).SaveAs(data); });
        costs.push_back(MeasureBuilding(folder / "run", data));
        if (stories == kStories.front()) {
            PrintImportsInARow(MeasureImportsInARow(folder / "row", data));
        }
        fs::remove(data);
        std::fflush(stdout);
    }
    PrintBuildings(costs);
}

} // namespace

/// With "imports-in-a-row", only those.
int main(int argc, char** argv) {
    const fs::path folder = fs::temp_directory_path() / ("bench-import-" + std::to_string(getpid()));
    try {
        fs::create_directories(folder);
        if (argc > 1 && std::string_view(argv[1]) == "imports-in-a-row") {
            RunImportsInARow(folder);
        } else {
            Run(folder);
        }
        fs::remove_all(folder);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fs::remove_all(folder);
        return 1;
    }
}
