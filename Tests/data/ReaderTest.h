#pragma once

#include "data/Database.h"
#include "data/Import.h"
#include "platform/os/System.h"
#include "sample/Frame.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace data {

/// Starts with a bare frame: X spans of 6000, 7000 and 6000, a Y span of 5000, stories of 4000 and 3500.
class ReaderTest : public testing::Test {
protected:
    ReaderTest() { StartAfresh(); }

    void StartAfresh() {
        model = sample::Model();
        sample::WriteFrame(model, frame);
    }

    /// Reads the model into the module's tables; gives the message of a failed read.
    std::optional<std::string> Read() {
        model.SaveAs(folder / "Temp.db");
        return ReadAllTables(Database::Open(os::FromNativePath(folder / "Temp.db")).value());
    }

    const support::ScratchFolder folder;
    sample::Frame frame{.name = "B", .spansX = {6000, 7000, 6000}, .spansY = {5000}, .storyHeights = {4000, 3500}};
    sample::Model model;
};

} // namespace data
