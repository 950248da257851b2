#pragma once

#include "sample/Frame.h"
#include "support/Inspect.h"
#include "support/Matchers.h"
#include "support/Workbench.h"

namespace support {

/// A workbench and a model that holds a bare frame: grid lines at x = 0, 6000 and 13000 and at y = 0 and 5000, levels
/// at 0, 4000 and 7500. Level 1 is the project's zero, so the model's coordinates are the world's.
class SystemTest : public testing::Test, public Workbench {
protected:
    SystemTest() { StartAfresh(); }

    /// A new model and a new project; the module stays loaded.
    void StartAfresh() {
        model = sample::Model();
        sample::WriteFrame(model, frame);
        host.project = standin::MakeTemplateProject();
    }

    CommandReport Import() { return Workbench::Import(model); }

    /// Expects the import to complete with nothing failed and no call refused.
    void ImportInFull() { ExpectCompletedInFull(Import()); }

    static void ExpectCompletedInFull(const CommandReport& report) {
        EXPECT_TRUE(report.CompletedInFull()) << ClosingMessage(report);
        EXPECT_THAT(report.refusals, testing::IsEmpty());
    }

    sample::Frame frame{.spansX = {6000, 7000}, .spansY = {5000}, .storyHeights = {4000, 3500}};
    sample::Model model;
};

} // namespace support
