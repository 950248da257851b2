#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"
#include "platform/os/win32/Handle.h"
#include "support/ScratchFolder.h"

#include <thread>

#include <gtest/gtest.h>
#include <windows.h>

using support::ReadFile;
using support::ScratchFolder;
using support::WriteFile;

namespace os {
namespace {

/// Opens the file as a virus scanner or an indexer does: to read it, without leave to rename or delete it meanwhile.
Handle Hold(const std::filesystem::path& path) {
    return Own(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST(RenameFile, WaitsOutABriefHoldButNotALongOne) {
    struct Case {
        double heldFor; ///< seconds
        bool renamed;
    };
    for (const Case hold : {Case{0.2, true}, Case{3, false}}) {
        const ScratchFolder folder;
        WriteFile(folder / u"表 new", "new");
        WriteFile(folder / u"表 old", "old");
        const std::string top = FromNativePath(folder.Path());

        Handle held = Hold(folder / u"表 new");
        ASSERT_TRUE(held);
        std::thread release([&held, &hold] {
            Pause(hold.heldFor);
            held.reset();
        });
        const Stopwatch took;
        const bool result = RenameFile(top + "\\表 new", top + "\\表 old");
        const double seconds = took.Seconds();
        release.join();

        SCOPED_TRACE(testing::Message() << "held for " << hold.heldFor << " s");
        EXPECT_EQ(result, hold.renamed);
        EXPECT_LT(seconds, 2.5);
        EXPECT_EQ(ReadFile(folder / u"表 old"), hold.renamed ? "new" : "old");
        EXPECT_EQ(PathExists(top + "\\表 new"), !hold.renamed);
    }
}

} // namespace
} // namespace os
