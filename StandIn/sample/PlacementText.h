// Writes placement files as the stand-in comparison program takes them: UTF-8, millimetres.
#pragma once

#include <string>
#include <vector>

namespace sample {

struct ChangeLine {
    std::string structure;
    std::string category;
    std::string name;
    std::string value;
    std::string type = "double";
    bool ignored = false;
};

/// The fields of a record's header that hold its flags.
enum class Flag {
    Symbol = 6,
    Position,
    Level,
    Rotation,
    Concrete,
    Cover,
    Joint,
    Add,
    Delete,
    Section,
    Reinforcement,
    SteelGrade,
};

struct PlacementRecord {
    std::string kind;
    std::string action;
    std::vector<ChangeLine> changes;
    std::vector<std::string> elements; ///< each a GUID, or "@" and the element's IFC "guid"
    std::vector<int> members;
    std::vector<Flag> off; ///< every other flag is on
};

std::string FormatPlacement(const std::vector<PlacementRecord>& records);

} // namespace sample
