/*
 * Checks the text form of GUIDs, and what the host wrappers return when a function is absent or a
 * command's body throws.
 */
#include "platform/host/Operations.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(Guid, HasOneTextFormAndRejectsAnyOther) {
    const API_Guid guid = {0x0123456789ABCDEF, 0xFEDCBA9876543210};
    EXPECT_EQ(GuidToText(guid), "01234567-89AB-CDEF-FEDC-BA9876543210");
    EXPECT_EQ(GuidFromText("01234567-89ab-cdef-fedc-ba9876543210"), guid);
    // In turn: empty, a digit short, a letter beyond F, a digit in place of a hyphen, a sign.
    for (const char* text : {"", "01234567-89AB-CDEF-FEDC-BA987654321", "01234567-89AB-CDEF-FEDC-BA987654321G",
                             "01234567089AB-CDEF-FEDC-BA9876543210", "-1234567-89AB-CDEF-FEDC-BA9876543210"}) {
        EXPECT_TRUE(GuidFromText(text).IsNull()) << text;
    }
}

TEST(HostOperations, AnEmptyEntryIsAMissingFunction) {
    EXPECT_EQ(HostDeselectAll(), HostError::MissingFunction);
    EXPECT_EQ(HostGetMainWindow(), nullptr);
}

TEST(HostOperations, NoExceptionLeavesAnUndoableCommand) {
    gHostFunctionTable.runUndoableCommand = [](HostToken, const GS::UniString&, const HostCommandBody& body) noexcept {
        return body();
    };
    EXPECT_EQ(HostRunUndoableCommand("", []() -> HostStatus { throw std::bad_alloc(); }), HostError::OperationFailed);
    gHostFunctionTable = {};
}

} // namespace
} // namespace host
