#pragma once

#include <cstdint>

namespace host {

/// The host's own codes pass up unchanged; `OperationFailed` is the module's.
enum class HostError : std::int32_t {
    None = 0,
    OperationFailed = -7003,
    MissingImports = static_cast<std::int32_t>(0x81060001),
    MissingData = static_cast<std::int32_t>(0x81060003),
    NoDetails = static_cast<std::int32_t>(0x81060065),
    MissingFunction = static_cast<std::int32_t>(0x81060387),
    // The values of the following are this layer's own.
    NameInUse = static_cast<std::int32_t>(0x81070001),
    NotFound,
    Refused,
};

using HostStatus = HostError;

constexpr bool Failed(HostStatus status) {
    return status != HostError::None;
}

/// Stands for memory that the host has lent and wants back; 0 is none.
using HostHandle = std::uint64_t;

} // namespace host
