#pragma once

#include "host/Host.h"
#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"

#include <gmock/gmock.h>

namespace support {

/// For unit tests: connects the module's code that is linked into the test to the stand-in host.
class HostedTest : public testing::Test {
protected:
    HostedTest() {
        host::gHostFunctionTable = standin::GetFunctionTable();
        host::gHostAddOnToken = &host;
    }
    ~HostedTest() override { host::gHostFunctionTable = {}; }

    /// Runs the body as a menu command with one undo step, and expects it to leave nothing open.
    standin::CommandReport RunCommand(const std::function<void()>& body) {
        ++toolkit::gCommandNumber;
        standin::CommandReport report = host.RunCommand([&] {
            host.project.BeginUndoStep();
            body();
            host.project.EndUndoStep();
        });
        EXPECT_THAT(report.leaks, testing::IsEmpty());
        return report;
    }

    standin::Host host;
};

} // namespace support
