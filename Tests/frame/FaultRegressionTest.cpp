// The faults that the fault runs have found, one row each: the damage, and what the import must make of it.
#include "sample/Building.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

using namespace standin;
using namespace support;

namespace {

struct Fault {
    std::string what;
    std::string damage; ///< SQL
    int failures;       ///< elements that the closing message counts, and that are missing
};

/// An RC girder of the sample whose length is that of its own axis.
const std::string kRcGirder = "(SELECT RecID FROM Polygon3DArray WHERE c1=2402 LIMIT 1 OFFSET 10)";

const std::vector<Fault> kFaults = {
    // Its length squared was beyond a double, and went to the host as a parameter that is not finite; the host's
    // refusal of it then ended the whole import.
    {"an RC girder whose end lies beyond any building", "UPDATE Polygon3DArray SET c18=1e300 WHERE RecID=" + kRcGirder,
     1},
    {"an RC girder whose end lies beyond any building the other way",
     "UPDATE Polygon3DArray SET c19=-1e300 WHERE RecID=" + kRcGirder, 1},
};

class FaultRegressionTest : public testing::Test, public Workbench {
protected:
    FaultRegressionTest() {
        settings[Setting::Rebar] = 1;
        settings[Setting::Grids] = 1;
    }
};

TEST_F(FaultRegressionTest, EachFoundFaultEndsAsItShould) {
    sample::Model undamaged = sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2});
    ASSERT_TRUE(Import(undamaged).CompletedInFull());
    const std::size_t elementsOfUndamaged = host.project.Elements().size();

    for (const Fault& fault : kFaults) {
        host.project = MakeTemplateProject();
        sample::Model model = sample::MakeSampleBuilding({.spansX = 1, .spansY = 1, .stories = 2});
        model.Execute(fault.damage);
        const CommandReport report = Import(model);

        EXPECT_THAT(report.refusals, testing::IsEmpty()) << fault.what;
        EXPECT_FALSE(WasInterrupted(report)) << fault.what << ": " << ClosingMessage(report);
        EXPECT_EQ(FailureCount(report), fault.failures) << fault.what;
        EXPECT_EQ(host.project.Elements().size() + fault.failures, elementsOfUndamaged) << fault.what;
    }
}

} // namespace
