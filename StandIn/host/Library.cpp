#include "host/Library.h"

#include "platform/os/Unicode.h"
#include "system/Files.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace host;

namespace standin {
namespace {

std::string FoldCase(std::string name) {
    for (std::size_t i = 0; i < name.size(); i += os::IsLeadByte(name[i]) ? 2 : 1) {
        if (name[i] >= 'A' && name[i] <= 'Z') {
            name[i] = static_cast<char>(name[i] - 'A' + 'a');
        }
    }
    return name;
}

} // namespace

Part::Part(std::int32_t index, std::string name, std::vector<HostParameter> defaults)
    : index_(index), name_(std::move(name)), defaults_(std::move(defaults)) {
    for (std::size_t position = 0; position < defaults_.size(); ++position) {
        byName_.emplace(defaults_[position].name, position);
        byFoldedName_.emplace(FoldCase(defaults_[position].name), position);
    }
}

std::optional<std::size_t> Part::FindParameter(const std::string& name) const {
    if (const auto exact = byName_.find(name); exact != byName_.end()) {
        return exact->second;
    }
    const auto folded = byFoldedName_.find(FoldCase(name));
    return folded != byFoldedName_.end() ? std::optional(folded->second) : std::nullopt;
}

Library Library::Load() {
    const std::map<std::string, HostParameterType> types = {
        {"length", HostParameterType::Length},
        {"angle", HostParameterType::Angle},
        {"integer", HostParameterType::Integer},
        {"text", HostParameterType::Text},
    };
    const fs::directory_iterator folder(os::ToNativePath(os::GetProgramFolder()) / "Library");
    Library library;
    for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder))) {
        const auto parts = nlohmann::ordered_json::parse(ReadFile(file));
        for (const auto& part : parts.items()) {
            std::vector<HostParameter> defaults;
            for (const auto& parameter : part.value().items()) {
                defaults.push_back({.type = types.at(parameter.value()), .name = ToAnsi(parameter.key())});
            }
            library.Add(part.key(), std::move(defaults));
        }
    }
    return library;
}

const Part& Library::Add(const std::string& name, std::vector<HostParameter> defaults) {
    const auto index = static_cast<std::int32_t>(parts_.size()) + 1;
    indices_[name] = index;
    return parts_.emplace_back(index, name, std::move(defaults));
}

const Part* Library::Find(const std::string& name) const {
    const auto found = indices_.find(name);
    return found != indices_.end() ? Find(found->second) : nullptr;
}

const Part* Library::Find(std::int32_t index) const {
    return index >= 1 && index <= static_cast<std::int32_t>(parts_.size()) ? &parts_[index - 1] : nullptr;
}

} // namespace standin
