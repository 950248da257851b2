// Stands in for the program that shows the version dialog.
#include "siblings/Sibling.h"

#include <iostream>

int main(int argc, char** argv) {
    return standin::RunSibling(argc, argv, [](const std::vector<std::string>& arguments) {
        const std::string& parameters = arguments.at(0);
        std::cout << parameters.substr(0, parameters.find(' ')) << " バージョン 1.0 (stand-in)\n";
    });
}
