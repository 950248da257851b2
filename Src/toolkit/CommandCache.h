#pragma once

#include <cstdint>

namespace toolkit {

/// Counts the menu commands since the module was loaded.
inline std::uint64_t gCommandNumber = 0;

/// Holds what was looked up in the project for as long as one menu command runs. Between commands the user may change
/// anything, or open another project, so each command finds the value as newly constructed.
template <typename Value>
class CommandCache {
public:
    Value& Get() {
        if (commandNumber_ != gCommandNumber) {
            value_ = Value();
            commandNumber_ = gCommandNumber;
        }
        return value_;
    }

private:
    Value value_{};
    std::uint64_t commandNumber_ = 0;
};

} // namespace toolkit
