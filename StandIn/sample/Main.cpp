#include "sample/Building.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int Run(int argc, char** argv) {
    CLI::App app("Writes the sample building as a structural database.");
    std::string file;
    sample::BuildingSize size;
    app.option_defaults()->always_capture_default();
    app.add_option("file", file, "The database to write")->required();
    app.add_option("--spans-x", size.spansX, "Spans in X")->check(CLI::Range(3, 97));
    app.add_option("--spans-y", size.spansY, "Spans in Y")->check(CLI::Range(2, 97));
    app.add_option("--stories", size.stories, "Stories")->check(CLI::Range(2, 97));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    sample::MakeSampleBuilding(size).SaveAs(file);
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
