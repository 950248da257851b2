#pragma once

#include <stdexcept>
#include <string>

namespace standin {

/// The host refuses a call. It reaches the module as a status, and the command's report keeps the reason.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* reason) {
    if (!condition) {
        throw Refusal(reason);
    }
}

} // namespace standin
