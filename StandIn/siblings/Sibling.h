#pragma once

#include <string>
#include <vector>

namespace standin {

/// The whole of a sibling's `main`: hands `run` the pieces between the slashes of the command line, in UTF-8.
int RunSibling(int argc, char** argv, void (*run)(const std::vector<std::string>& arguments));

} // namespace standin
