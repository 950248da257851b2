/*
 * Runs a sibling's work on its command line, cut at the slashes, and turns an exception into a
 * message and exit code 1.
 */
#include "siblings/Sibling.h"

#include "siblings/Choices.h"
#include "system/Files.h"
#include "system/System.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace standin {

int RunSibling(int argc, char** argv, void (*run)(const std::vector<std::string>& arguments)) {
    try {
        const std::string parameters = GetParameterText(argc, argv);
        // Logged before the run, so that a command line that fails is recorded too.
        if (const std::string log = GetVariable(kLogVariable); !log.empty()) {
            std::ofstream(PathFromText(log), std::ios::app | std::ios::binary) << parameters << '\n';
        }
        std::vector<std::string> arguments;
        std::istringstream stream(parameters);
        // "S1/26/x" gives three pieces. Two slashes in a row give an empty one, a slash at the end
        // none.
        for (std::string argument; std::getline(stream, argument, '/');) {
            arguments.push_back(argument);
        }
        run(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace standin
