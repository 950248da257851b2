// The project's loaded library: parts that have parameters and draw nothing.
#pragma once

#include "platform/host/LibraryParts.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <unordered_map>

namespace standin {

class Part {
public:
    Part(std::int32_t index, std::string name, std::vector<host::HostParameter> defaults);

    std::int32_t Index() const { return index_; }
    const std::string& Name() const { return name_; }
    const std::vector<host::HostParameter>& Defaults() const { return defaults_; }

    /// The position of a parameter, by its CP932 name in any letter case; an exact match comes first.
    std::optional<std::size_t> FindParameter(const std::string& name) const;

private:
    std::int32_t index_;
    std::string name_;
    std::vector<host::HostParameter> defaults_;
    std::unordered_map<std::string, std::size_t> byName_;
    std::unordered_map<std::string, std::size_t> byFoldedName_;
};

class Library {
public:
    /// From the folder "Library" beside the running program.
    static Library Load();

    const Part& Add(const std::string& name, std::vector<host::HostParameter> defaults);

    /// The part can no longer be found by its name; objects already placed keep it.
    void Unload(const std::string& name) { indices_.erase(name); }

    // Null when there is no such part.
    const Part* Find(const std::string& name) const;
    const Part* Find(std::int32_t index) const;

private:
    std::deque<Part> parts_; ///< elements point at these
    std::unordered_map<std::string, std::int32_t> indices_;
};

} // namespace standin
