// The stand-in host's command line.
#include "host/AddOn.h"
#include "host/ProjectFile.h"
#include "siblings/Choices.h"
#include "system/Files.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iomanip>
#include <iostream>

namespace fs = std::filesystem;
using namespace standin;

namespace {

// The process exit codes. Leaks alone are enough for NotCompleted, and so is an exception that
// reaches main; BadUsage is kept for command lines that CLI11 refuses.
enum ExitStatus { Completed = 0, NotCompleted = 1, BadUsage = 2 };

/// UTF-8.
struct Options {
    std::string data;
    std::string project;
    // Empty unless import was given --settings. Like placement, it is passed on in either state.
    std::string settings;
    std::string placement;
};

/// Draws the progress dialog on one line of the terminal.
class ProgressBar {
public:
    // The fill is a whole number of cells, so 50 percent gives 50 * 30 / 100 = 15 and 7 percent
    // gives 2. The clamp also keeps kWidth - filled from going negative, which std::string would
    // take as a huge length. A new main text alone does not cause a redraw.
    void Draw(const Progress& progress) {
        constexpr int kWidth = 30;
        const int filled = std::clamp(progress.bar, 0, 100) * kWidth / 100;
        if (filled != filled_ || progress.subText != subText_) {
            // The carriage return goes back over the old line, and the escape sequence clears what
            // a longer text left behind it.
            std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] "
                      << progress.mainText << ' ' << progress.subText << "\x1b[K" << std::flush;
        }
        filled_ = filled;
        subText_ = progress.subText;
    }

    void Erase() {
        // Emptying the text makes a second call do nothing and lets the next Draw that has a sub
        // text paint again, even at the same fill.
        if (!std::exchange(subText_, "").empty()) {
            std::cerr << "\r\x1b[K" << std::flush;
        }
    }

private:
    int filled_ = 0;
    std::string subText_;
};

void ShowOnConsole(Host& host) {
    // Both callbacks share the bar, which must outlive this function because the host calls them
    // later.
    const auto bar = std::make_shared<ProgressBar>();
    // Without a terminal no progress handler is set, so redirected output gets no control
    // sequences.
    if (IsErrorStreamATerminal()) {
        host.onProgress = [bar](const Progress& progress) { bar->Draw(progress); };
    }
    host.onMessage = [bar](const Message& message) {
        // The bar stands on an unfinished line, so it has to go before the message is printed.
        bar->Erase();
        std::string text = message.text;
        std::erase(text, '\r');
        std::cout << '[' << message.caption << "]\n" << text << '\n' << std::endl;
        // Nobody is asked: a question is answered with Yes so that the command carries on
        // unattended.
        return message.style == os::MessageStyle::Question ? os::Answer::Yes : os::Answer::Ok;
    };
}

void PrintComplaints(const CommandReport& report) {
    // Equal complaints are merged, also across the two lists: two refusals and one leak with the
    // same text print one line ending in (3x).
    std::map<std::string, int> counts;
    for (const auto* list : {&report.refusals, &report.leaks}) {
        for (const std::string& complaint : *list) {
            ++counts[complaint];
        }
    }
    for (const auto& [complaint, count] : counts) {
        std::cerr << "host: " << complaint << " (" << count << "x)\n";
    }
}

void PrintElementsByLayer(const Project& project) {
    const std::vector<const Element*> elements = project.Elements();
    std::map<std::string, int> counts;
    for (const Element* element : elements) {
        ++counts[project.LayerOf(*element)];
    }
    for (const auto& [layer, count] : counts) {
        std::cout << std::setw(8) << count << "  " << layer << '\n';
    }
    std::cout << std::setw(8) << elements.size() << "  elements in all\n";
}

/// An import puts a copy of the data file into the temporary folder and deletes it afterwards. A file of that name
/// which is there already may be somebody's, so the import then gets a temporary folder of its own. So does a data
/// file that is the conversion tool's own Temp.db, which the tool replaces and then deletes.
void SpareNamesakeInTempFolder(const fs::path& data) {
    const fs::path temp = os::ToNativePath(os::GetTempFolder());
    const auto isData = [&](const fs::path& file) {
        return os::IsSameFile(os::FromNativePath(file), os::FromNativePath(data));
    };
    const fs::path copy = temp / data.filename();
    // With an error code, a lookup that fails counts as "not there" instead of throwing.
    std::error_code error;
    // A data file that lies in the temporary folder itself is not taken for a namesake.
    if ((fs::exists(copy, error) && !isData(copy)) || isData(temp / "ZRKKALDUR1" / "Temp.db")) {
        fs::create_directories(temp / "standin-host");
        SetTempFolder(temp / "standin-host");
    }
}

ExitStatus RunOnProject(const host::HostMenuParameters& command, const Options& options) {
    Host host;
    const fs::path projectFile = PathFromText(options.project);
    // A project file that does not exist is no error: the command then works on the project that a
    // new Host starts with, and SaveProject creates the file.
    if (fs::exists(projectFile)) {
        std::ifstream stream(projectFile, std::ios::binary);
        host.project = ReadProject(stream, host.library);
    }
    // The variables have to be set before the add-on runs. The data path is made absolute, so it
    // does not depend on the current folder.
    SetVariable(kJobVariable, PathToModuleText(fs::absolute(PathFromText(options.data))));
    SetVariable(kSettingsVariable, options.settings);
    SetVariable(kPlacementVariable, options.placement);
    ShowOnConsole(host);

    const CommandReport report = AddOn(host).Run(command);
    PrintComplaints(report);
    // The project is saved even when the report says that the command did not complete; an
    // exception before this point leaves the file as it was.
    SaveProject(projectFile, host.project);
    PrintElementsByLayer(host.project);
    return report.CompletedInFull() && report.leaks.empty() ? Completed : NotCompleted;
}

ExitStatus RunWithoutProject(const host::HostMenuParameters& command) {
    Host host;
    ShowOnConsole(host);
    // Here any entry in the report's messages means failure. No project is read or saved.
    return AddOn(host).Run(command).messages.empty() ? Completed : NotCompleted;
}

ExitStatus Run(std::vector<std::string> arguments) {
    CLI::App app("Loads the add-on and runs one of its menu commands.", "standin-host");
    app.require_subcommand(1);
    Options options;
    // A CLI11 validator accepts by returning an empty string; any other text is the error shown.
    const auto existingFile = [](const std::string& text) {
        return fs::is_regular_file(PathFromText(text)) ? std::string() : "no such file: " + text;
    };
    // Both import commands write into the same options. They cannot mix, because exactly one
    // subcommand is required.
    const auto addProjectCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("data", options.data, "The structural database")->required();
        command->add_option("--project", options.project, "The project file; made when it is missing")->required();
        return command;
    };
    CLI::App* bulkImport = addProjectCommand("import", "Build the whole structural model");
    bulkImport->add_option("--settings", options.settings, "The 45 conversion settings")->check(existingFile);
    CLI::App* update = addProjectCommand("update", "Bring the project up to date with newer structural data");
    update->add_option("--placement", options.placement, "What the comparison hands over")
        ->required()
        ->check(existingFile);
    const CLI::App* version = app.add_subcommand("version", "Show the version information");
    app.add_subcommand("guide", "Open the operation guide");

    try {
        // This overload of parse takes its arguments from the back of the vector, so the first one
        // must stand last.
        std::ranges::reverse(arguments); // as CLI11 wants them
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too; exit prints the text and returns 0 for
        // it, which makes it Completed.
        return app.exit(error) == 0 ? Completed : BadUsage;
    }

    if (bulkImport->parsed()) {
        // The folder has to be switched before the add-on starts and makes its copy.
        SpareNamesakeInTempFolder(PathFromText(options.data));
        return RunOnProject(kBulkImport, options);
    }
    if (update->parsed()) {
        SpareNamesakeInTempFolder(PathFromText(options.data));
        return RunOnProject(kDifferentialImport, options);
    }
    // One subcommand was certainly parsed, so what is neither an import, an update nor version
    // must be guide.
    return RunWithoutProject(version->parsed() ? kVersionInfo : kOperationGuide);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(GetArguments(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "standin-host: " << error.what() << '\n';
        return NotCompleted;
    }
}
