// The project file: JSON Lines in UTF-8, one record per line. Loading and saving it again gives the same bytes.
#pragma once

#include "host/Project.h"

#include <iosfwd>

namespace standin {

/// Throws, naming the line, when the text is no project. The project's elements point into the library.
Project ReadProject(std::istream& stream, const Library& library);
void WriteProject(std::ostream& stream, const Project& project);

/// Replaces the file at one stroke, or throws and leaves it as it was.
void SaveProject(const std::filesystem::path& file, const Project& project);

/// The element's line.
std::string FormatElement(const Element& element, const Project& project);

} // namespace standin
