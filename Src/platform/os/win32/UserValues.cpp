// A per-user value is a REG_DWORD below HKEY_CURRENT_USER.
#include "platform/os/System.h"
#include "platform/os/win32/Wide.h"

#include <windows.h>

namespace os {

std::uint32_t ReadUserValue(const std::string& key, const std::string& name) {
    std::uint32_t value = 0;
    DWORD size = sizeof value;
    // The flag refuses a value of any other type, so nothing but a DWORD is accepted.
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, AnsiToWide(key).c_str(), AnsiToWide(name).c_str(),
                                        RRF_RT_DWORD, nullptr, &value, &size);
    // A missing value reads as 0, just like a stored 0.
    return status == ERROR_SUCCESS ? value : 0;
}

void WriteUserValue(const std::string& key, const std::string& name, std::uint32_t value) {
    // Creates the key when it does not exist yet. The status is not passed on.
    RegSetKeyValueW(HKEY_CURRENT_USER, AnsiToWide(key).c_str(), AnsiToWide(name).c_str(), REG_DWORD, &value,
                    sizeof value);
}

} // namespace os
