// The faults that the fault runs have found, one row each: the damage, and what the import must make of it.
#include "sample/Building.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

using namespace standin;
using namespace support;

namespace {

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
}

} // namespace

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

// An element that differs after a failed host call must be owned up to, unless it differs only in what a sound project
// or host may refuse it too.
TEST(FaultRunCheck, PassesOnlyWhatASoundSetupMayRefuse) {
    const auto slab = [](const std::string& polygon, const std::string& attributes, const std::string& properties,
                         const std::string& classification = "スラブ") {
        return R"({"record":"element","guid":"G1","type":"slab","id":"S1","polygon":)" + polygon +
               R"(,"ifc":{"ZRKPropertySet":{"guid":"S1"}},"ifcAttributes":)" + attributes + R"(,"properties":)" +
               properties + R"(,"classification":")" + classification + "\"}\n";
    };
    const std::string square = "[[0.0,0.0],[6.0,0.0],[6.0,4.0],[0.0,4.0]]";
    const std::string attributes = R"({"Name":"S1","PredefinedType":"BASESLAB"})";
    const std::string properties = R"({"ZRK_符号":"S1"})";
    const std::string clean = slab(square, attributes, properties);
    const struct {
        const char* what;
        std::string later;
        int differing;
    } cases[] = {
        {"the same", clean, 0},
        {"without its user properties", slab(square, attributes, "{}"), 0},
        {"without its IFC type", slab(square, R"({"Name":"S1"})", properties), 0},
        {"with its contour as given",
         slab("[[0.0,0.0],[0.0,4.0],[6.0,4.0],[6.0,0.0],[0.0,0.0]]", attributes, properties), 0},
        {"with a corner elsewhere", slab("[[0.0,0.0],[6.0,0.0],[6.0,5.0],[0.0,4.0]]", attributes, properties), 1},
        {"with another attribute", slab(square, R"({"Name":"S2","PredefinedType":"BASESLAB"})", properties), 1},
        {"without its classification", slab(square, attributes, properties, ""), 1},
        {"without its IFC guid", Replace(clean, R"({"guid":"S1"})", "{}"), 1},
        {"missing", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountDifferingElements(clean, c.later), c.differing) << c.what;
    }
    // The project file leaves out the attributes of an element that has none.
    const std::string typed = slab(square, R"({"PredefinedType":"BASESLAB"})", properties);
    EXPECT_EQ(CountDifferingElements(typed, Replace(typed, R"(,"ifcAttributes":{"PredefinedType":"BASESLAB"})", "")),
              0);
}

} // namespace
