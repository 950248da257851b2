#pragma once

#include "host/Host.h"

namespace standin {

constexpr host::ResourceId kCommandMenu = 32502;
constexpr host::HostMenuParameters kBulkImport = {kCommandMenu, 1};
constexpr host::HostMenuParameters kDifferentialImport = {kCommandMenu, 2};
constexpr host::HostMenuParameters kVersionInfo = {kCommandMenu, 4};
constexpr host::HostMenuParameters kOperationGuide = {kCommandMenu, 5};

/// The built module, in its folder beside the running program.
std::filesystem::path GetAddOnFile();

/// The module, loaded and started through its two exported functions, and released and unloaded again at the end.
class AddOn {
public:
    /// Throws when the module does not start.
    explicit AddOn(Host& host);
    AddOn(const AddOn&) = delete;
    AddOn& operator=(const AddOn&) = delete;
    ~AddOn();

    CommandReport Run(const host::HostMenuParameters& command);

private:
    Host& host_;
    SharedLibrary library_;
    host::HostAddOnExports exports_{};
};

} // namespace standin
