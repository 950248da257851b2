/*
 * Checks how long a rename keeps trying while something else holds the source file: a hold of 0.2
 * s is waited out, one of 3 s makes it give up with both files unchanged.
 */
#include "support/HeldFile.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

using support::ReadFile;
using support::ScratchFolder;
using support::WriteFile;

namespace os {
namespace {

TEST(RenameFile, WaitsOutABriefHoldButNotALongOne) {
    struct Case {
        double heldFor; ///< seconds
        bool renamed;
    };
    for (const Case hold : {Case{0.2, true}, Case{3, false}}) {
        SCOPED_TRACE(testing::Message() << "held for " << hold.heldFor << " s");
        const ScratchFolder folder;
        WriteFile(folder / u"表 new", "new");
        WriteFile(folder / u"表 old", "old");
        const std::string top = FromNativePath(folder.Path());

        // Declared after the folder, so the hold ends before the folder is cleaned up.
        const support::HeldFile held(folder / u"表 new", hold.heldFor);
        const Stopwatch took;
        EXPECT_EQ(RenameFile(top + "\\表 new", top + "\\表 old"), hold.renamed);
        // Less than the long hold, which proves that the rename gave up by itself.
        EXPECT_LT(took.Seconds(), 2.5);
        EXPECT_EQ(ReadFile(folder / u"表 old"), hold.renamed ? "new" : "old");
        EXPECT_EQ(PathExists(top + "\\表 new"), !hold.renamed);
    }
}

} // namespace
} // namespace os
