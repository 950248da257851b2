/*
 * Reads the command line, builds the sample model in memory, revises it if asked to, and saves it
 * as a database. The exit code is 0 on success or after the help text, 2 for a wrong command line
 * and 1 for any other exception.
 */
#include "sample/Building.h"
#include "sample/Revision.h"
#include "system/Files.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int Run(int argc, char** argv) {
    CLI::App app("Writes the sample building as a structural database.");
    std::string file;
    sample::BuildingSize size;
    // Applies only to options added after it, so it has to come first for the help to show their
    // defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("file", file, "The database to write")->required();
    app.add_option("--spans-x", size.spansX, "Spans in X")->check(CLI::Range(3, 97));
    app.add_option("--spans-y", size.spansY, "Spans in Y")->check(CLI::Range(2, 97));
    app.add_option("--stories", size.stories, "Stories")->check(CLI::Range(2, 97));
    std::string placement;
    app.add_option("--revised", placement,
                   "Write the building's newer state instead, and into this file what the comparison hands over");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    sample::Model model = sample::MakeSampleBuilding(size);
    // The revision works on the same model before it is saved, so the database holds the newer
    // state. If writing the placement file throws, no database is saved.
    if (!placement.empty()) {
        const auto records = sample::ReviseSampleBuilding(model, sample::MakeSampleFrame(size));
        standin::WriteFile(standin::PathFromText(placement), sample::FormatPlacement(records));
    }
    model.SaveAs(file);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
