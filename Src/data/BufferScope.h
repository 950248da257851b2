#pragma once

#include <tuple>

namespace data {

/// Zeroes current-row buffers when it is made and when it goes, so that no member inherits a row from another:
///
///     const BufferScope scope(gCurrentGirderPlacement, gCurrentBeamSection);
template <typename... Records>
class BufferScope {
public:
    [[nodiscard]] explicit BufferScope(Records&... buffers) : buffers_(buffers...) { Zero(); }
    ~BufferScope() { Zero(); }

    BufferScope(const BufferScope&) = delete;
    BufferScope& operator=(const BufferScope&) = delete;

private:
    void Zero() { buffers_ = std::tuple<Records...>(); }

    std::tuple<Records&...> buffers_;
};

} // namespace data
