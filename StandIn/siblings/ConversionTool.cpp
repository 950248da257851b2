// Stands in for the conversion tool. Its structural data is a database that is in the form of Temp.db already.
#include "siblings/Choices.h"
#include "siblings/Sibling.h"
#include "system/Files.h"
#include "system/System.h"

namespace fs = std::filesystem;
using namespace standin;

namespace {

constexpr std::string_view kDefaultSettings = "1\n"                            // accepted
                                              "0\n0\n0\n0\n0\n0\n0\n"          // no range
                                              "1\n1\n0\n"                      // foundations, piles, ungrouped
                                              "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n" // every other class of member
                                              "0\n"                            // steel end gap
                                              "0\n1\n1\n"                      // delete nothing; stories, grids
                                              "0\n0\n0\n"                      // no origin offset
                                              "1\n0\n0\n0\n0\n0\n0\n0\n"       // bars, no range
                                              "1\n1\n1\n1\n8\n8\n8\n8\n8\n";   // of every class; their "rn"

/// False when there is nothing to copy.
bool CopyData(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_regular_file(from, error)) {
        return false;
    }
    if (!os::IsSameFile(os::FromNativePath(from), os::FromNativePath(to))) {
        fs::remove(to);
        fs::copy_file(from, to);
    }
    return true;
}

void ChooseJob(const fs::path& jobFile) {
    if (const std::string job = GetVariable(kJobVariable); !job.empty()) {
        WriteFile(jobFile, ToAnsi("\"" + job + "\"\r\n"));
    }
}

void ChooseSettings(const fs::path& settingsFile, const fs::path& job) {
    const std::string chosen = GetVariable(kSettingsVariable);
    const std::string settings = chosen.empty() ? std::string(kDefaultSettings) : ReadFile(PathFromText(chosen));
    if (std::atof(settings.c_str()) != 0) {
        // The module expects a copy of the job in the temporary folder; one left by a failed run must not serve.
        const fs::path copy = settingsFile.parent_path() / job.filename();
        if (!CopyData(job, copy) && fs::is_regular_file(copy)) {
            fs::remove(copy);
        }
    }
    WriteFile(settingsFile, settings);
}

void Convert(const fs::path& data, const fs::path& workFolder) {
    fs::create_directories(workFolder);
    WriteFile(workFolder / "ReadResult", CopyData(data, workFolder / "Temp.db") ? "OK\r\n" : "NG\r\n");
}

void CleanUp(const fs::path& workFolder) {
    fs::remove(workFolder / "Temp.db");
}

void Run(const std::vector<std::string>& arguments) {
    const auto is = [&](std::string_view mode, std::size_t count) {
        return arguments.size() == count && arguments[0] == mode;
    };
    const auto path = [&](std::size_t position) { return PathFromModuleText(arguments[position]); };
    if (is("S1", 3)) {
        ChooseJob(path(1));
    } else if (is("S2", 4)) {
        ChooseSettings(path(1), path(2));
    } else if (is("S3", 3)) {
        Convert(path(1), path(2));
    } else if (is("S4", 2)) {
        CleanUp(path(1));
    } else {
        throw std::runtime_error("unknown command line");
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunSibling(argc, argv, Run);
}
