// The layer calls the wide functions of Windows and converts from CP932 itself. The narrow functions would use the
// system's code page, while the module's literals are CP932 wherever it runs.
#pragma once

#include <string>
#include <string_view>

namespace os {

std::wstring AnsiToWide(std::string_view text);
std::string WideToAnsi(std::wstring_view text);

} // namespace os
