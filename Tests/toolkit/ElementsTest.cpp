#include "toolkit/Elements.h"
#include "support/HostedTest.h"
#include "support/Inspect.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Layers.h"
#include "toolkit/Objects.h"
#include "toolkit/Parameters.h"
#include "toolkit/Properties.h"
#include "toolkit/Segments.h"
#include "toolkit/Text.h"

#include <cmath>
#include <numbers>

using namespace host;
using standin::Value;
using testing::ElementsAre;

namespace toolkit {
namespace {

class ElementsTest : public support::HostedTest {
protected:
    ElementsTest() {
        using enum HostParameterType;
        // The types matter to the tests: "Reb" is text and "Reb2" a length, so the same diameter
        // can be written to both.
        host.library.Add("part.gsm", {{Length, "L"}, {Angle, "Turn"}, {Text, "Reb"}, {Length, "Reb2"}, {Text, "Name"}});
    }

    const standin::Element& Place(const NamedValues& parameters = {}) {
        PlacedObject placed;
        // Only the placement runs within the command. The element is looked up afterwards by its
        // GUID, so callers get what the project really holds.
        RunCommand([&] { placed = PlaceObject({.part = "part.gsm", .layer = "A"}, parameters); });
        if (!placed) {
            throw std::runtime_error("not placed");
        }
        return *host.project.Find(placed.guid);
    }
};

TEST_F(ElementsTest, PlacesAnObjectInTheHostsUnits) {
    const ObjectPlacement placement = {.part = "part.gsm",
                                       .layer = "表",
                                       .elementId = "P1",
                                       .floorInd = 1,
                                       .position = {1000, 2000, -500},
                                       .angle = 90,
                                       .material = 12};
    RunCommand([&] {
        // "l" has to find the parameter "L", and the text of 300 characters is longer than the 255
        // that are kept.
        EXPECT_TRUE(PlaceObject(placement, {{"l", 2.5}, {"Turn", 180}, {"Name", std::string(300, 'x')}}));
    });

    const standin::Element& element = *host.project.Elements().at(0);
    // Story 1 of the template project lies at 3000 mm, so a height of -500 from it comes to 2500.
    EXPECT_EQ(support::ObjectPosition(host.project, element), (Point3D{1000, 2000, 2500}));
    EXPECT_DOUBLE_EQ(element.record.As<HostObject>().angle, std::numbers::pi / 2);
    EXPECT_EQ(element.record.As<HostObject>().surface.material, 12);
    // Names go in as ANSI text and are kept as UTF-8, which the non-ASCII layer name brings to
    // light.
    EXPECT_EQ(element.id + host.project.LayerOf(element), ConvertAnsiToUtf8("P1表"));
    EXPECT_EQ(support::Number(element, "L"), 2.5);
    EXPECT_DOUBLE_EQ(support::Number(element, "Turn"), std::numbers::pi);
    EXPECT_EQ(support::Text(element, "Name").size(), 255U);
}

TEST_F(ElementsTest, ABarDiameterBecomesTheNameOfAStandardBar) {
    // The pairs lie close to the limits between sizes: 27 still gives D25, while 27.1 already
    // gives D29.
    const std::pair<double, const char*> cases[] = {{9.5, "D9"}, {10, "D10"}, {27, "D25"}, {27.1, "D29"}, {50, "D51"}};
    for (const auto& [diameter, name] : cases) {
        const standin::Element& bar = Place({{"Reb", diameter}, {"Reb2", diameter}});
        EXPECT_EQ(support::Text(bar, "Reb"), name);
        // A numeric parameter keeps the diameter as it is; only a text parameter gets the bar's
        // name.
        EXPECT_EQ(support::Number(bar, "Reb2"), diameter);
    }
}

TEST_F(ElementsTest, EveryFailedStepOfAPlacementClosesTheSessionAndCreatesNothing) {
    using enum PlacedObject::Outcome;
    // The outcome tells how far the placement came: a failure while the part and its parameters
    // are being readied gives NotPrepared, one while the layer or the element is created gives
    // Refused. Layer "A" is not in the project yet, so CreateAttribute is reached.
    const std::pair<std::string, PlacedObject::Outcome> cases[] = {
        {"FindLibraryPart", NotPrepared},
        {"GetLibraryPartParameters", NotPrepared},
        {"GetElementDefaults", NotPrepared},
        {"OPAR", NotPrepared},
        {"CHGP", NotPrepared},
        {"GPAR", NotPrepared},
        {"CPAR", NotPrepared},
        {"CreateAttribute", Refused},
        {"CreateElement", Refused},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.first);
        host.failCall = [&](std::string_view name, std::int64_t) { return name == failure.first; };
        // RunCommand itself checks that nothing leaked, which is how a session left open would
        // show.
        RunCommand([&] {
            EXPECT_EQ(PlaceObject({.part = "part.gsm", .layer = "A"}, {{"L", 1}}).outcome, failure.second);
        });
        EXPECT_THAT(host.project.Elements(), testing::IsEmpty());
    }
}

TEST_F(ElementsTest, ANumberThatIsNotFiniteNeverReachesTheHost) {
    constexpr double inf = HUGE_VAL;
    const std::pair<ObjectPlacement, NamedValues> cases[] = {
        {{.part = "part.gsm", .layer = "A"}, {{"L", 1.0}, {"Turn", std::nan("")}}},
        {{.part = "part.gsm", .layer = "A"}, MakeDispensable({{"L", -inf}})},
        {{.part = "part.gsm", .layer = "A", .position = {0, inf, 0}}, {}},
        {{.part = "part.gsm", .layer = "A", .angle = std::nan("")}, {}},
    };
    for (const auto& [placement, parameters] : cases) {
        const auto report =
            RunCommand([&] { EXPECT_EQ(PlaceObject(placement, parameters).outcome, PlacedObject::Outcome::Unfit); });
        // The numbers are checked before anything else, so not even the look-up of the part
        // reaches the host.
        EXPECT_EQ(report.callCount, 0);
    }

    const auto report = RunCommand([] {
        // The lower layers have to hold numbers back as well, since they can be called without
        // PlaceObject.
        HostParameterList edited;
        const std::int32_t part = FindLibraryPart("part.gsm").value().index;
        EXPECT_FALSE(EditParameters({.libraryPart = part}, MakeDispensable({{"L", 1.0}, {"Reb2", inf}}), edited));
        const ParameterSession session({.libraryPart = part});
        EXPECT_TRUE(Failed(ChangeLibPartNumberParameter("L", -inf)));
        // "Reb" is a text parameter, for which a number would become a bar name; NaN has to be
        // turned away there too.
        EXPECT_TRUE(Failed(ChangeLibPartNumberParameter("Reb", std::nan(""))));
    });
    // An empty list shows that the toolkit stopped the values itself, rather than the host
    // refusing them.
    EXPECT_THAT(report.refusals, testing::IsEmpty());
    EXPECT_THAT(host.project.Elements(), testing::IsEmpty());
}

TEST_F(ElementsTest, ANewLayerIsShownEverywhereAndAnExistingOneIsLeftAsItIs) {
    const std::int32_t existing = host.project.AddAttribute(HostAttributeType::Layer, {"Old"});
    std::int32_t created = 0;
    RunCommand([&] {
        EXPECT_EQ(FindOrCreateLayer("Old"), existing);
        created = FindOrCreateLayer("New");
    });
    const auto& states = host.project.Attributes(HostAttributeType::LayerCombination).Find(1)->layers;
    // The template's own layer comes first, then "Old" and "New".
    ASSERT_EQ(states.size(), 3U);
    EXPECT_EQ(states[1].flags, kLayerHiddenFlag);
    EXPECT_EQ(states[2].layer, created);
    EXPECT_EQ(states[2].flags, 0);
}

TEST_F(ElementsTest, LookupsLastForOneCommand) {
    RunCommand([&] {
        // The template project has one layer, so the new one gets index 2.
        EXPECT_EQ(FindOrCreateLayer("A"), 2);
        const std::int64_t calls = host.report.callCount;
        FindOrCreateLayer("A");
        // The second look-up is answered from memory, without a host call.
        EXPECT_EQ(host.report.callCount, calls);
    });
    host.project = standin::MakeTemplateProject();
    // "B" takes index 2 in the new project, so "A" must now become 3. An answer remembered from
    // the first command would still be 2.
    host.project.AddAttribute(HostAttributeType::Layer, {"B"});
    RunCommand([] { EXPECT_EQ(FindOrCreateLayer("A"), 3); });
}

TEST_F(ElementsTest, ClassificationTakesTheFirstSystemAndAParentBeforeItsChildren) {
    // Each entry is an ID, a system and the 1-based number of its parent, 0 for none. Five entries
    // match "x" or lead to it in system 1: the search goes from root (2) through y (3) to the x
    // numbered 4. It comes before its own child 5 and before the later top-level 6; entry 1
    // belongs to system 2.
    host.project.classificationItems = {{"x", 2, 0}, {"root", 1, 0}, {"y", 1, 2},
                                        {"x", 1, 3}, {"x", 1, 4},    {"x", 1, 0}};
    RunCommand([] {
        EXPECT_EQ(FindClassificationItemById("x").value().guid.low, 4U);
        // IDs are compared with regard to case.
        EXPECT_FALSE(FindClassificationItemById("X"));
    });
}

// The look-up asks for the children of every item, and takes a failure for a branch it could not see: a leaf must
// answer with none.
TEST_F(ElementsTest, ALeafClassificationItemHasNoChildrenAndNoFailure) {
    host.project.classificationItems = {{"root"}, {"leaf", 1, 1}};
    RunCommand([] {
        // Starts with one entry, so that the test also shows the call emptying the list.
        std::vector<API_ClassificationItem> children = {{}};
        EXPECT_FALSE(
            Failed(HostGetClassificationItemChildren(FindClassificationItemById("leaf").value().guid, children)));
        EXPECT_TRUE(children.empty());
    });
}

TEST_F(ElementsTest, IfcValuesKeepTheirTypeAndOrderAndARejectedOneStopsNothing) {
    const standin::Element& element = Place();
    RunCommand([&] {
        // NaN is the rejected value: it is missing from the names below, while those after it are
        // still written.
        WriteIfc(element.record.guid, {{"i", -3}, {"nan", std::nan("")}, {"r", 3.0}, {"b", true}, {"t", "text"}});
        // The empty third name leaves out Grid_End_X alone. The Fukashi values, in contrast, are
        // written for all four sides, including the two left at zero.
        WriteGridIfcProperties(element.record.guid, {"X1", "Y1", "", "Y2"});
        WriteFukashiIfcProperties(element.record.guid, {.up = 10, .right = 40});
    });
    EXPECT_THAT(support::IfcNames(element),
                ElementsAre("i", "r", "b", "t", "Grid_Start_X", "Grid_Start_Y", "Grid_End_Y", "Fukashi_U", "Fukashi_D",
                            "Fukashi_L", "Fukashi_R"));
    EXPECT_EQ(support::Ifc(element, "i"), Value(std::int64_t{-3}));
    EXPECT_EQ(support::Ifc(element, "b"), Value(true));
    EXPECT_EQ(support::Ifc(element, "t"), Value("text"));
    EXPECT_EQ(support::Ifc(element, "Fukashi_R"), Value(40.0));
}

TEST_F(ElementsTest, UserPropertiesGoOnlyWhereTheProjectDefinesThem) {
    const standin::Element& element = Place();
    const auto write = [&] {
        PropertyList list;
        SetFukashiProperties(list, {.up = 10, .down = 20});
        SetGridLineProperties(list, {});
        SetProperties(list, {{"Own", "text"}});
        HostSetElementProperties(element.record.guid, list);
    };
    // The toolkit looks for "Own" under the name "ZRK_Own", so the bare definition does not match.
    // The value for `down` has no definition either, which leaves only the one for `up`.
    host.project.propertyDefinitions = {ConvertAnsiToUtf8("ZRK_ふかし厚さ上"), "Own"};
    RunCommand(write);
    EXPECT_THAT(element.properties, ElementsAre(testing::Pair(ConvertAnsiToUtf8("ZRK_ふかし厚さ上"), Value(10.0))));

    // With the prefixed definition in place, the same list now delivers the text.
    host.project.propertyDefinitions.emplace_back("ZRK_Own");
    RunCommand(write);
    EXPECT_EQ(element.properties.at("ZRK_Own"), Value("text"));
}

TEST(Segments, BecomeARectangleACircleOrAProfile) {
    const auto make = [](const CrossSection& section) {
        // Starts with leftovers of a column of two segments, which a new section has to replace.
        HostElementExtras extras{.columnSegments = {{.width = 9}, {}}, .segmentCuts = {{}}, .segmentSchemes = {{}, {}}};
        MakeColumnSegments(extras, kSingleSegment, section);
        return extras;
    };
    const HostElementExtras rectangle = make({300, 600});
    ASSERT_EQ(rectangle.columnSegments.size(), 1U);
    // One segment has two ends, and so needs two cuts.
    EXPECT_EQ(rectangle.segmentCuts.size(), 2U);
    EXPECT_EQ(rectangle.segmentSchemes.at(0).lengthType, HostLengthType::Proportional);
    const HostSegment& segment = rectangle.columnSegments[0];
    // The 300 by 600 mm section becomes 0.3 by 0.6 m, the same at both ends, so the column does
    // not taper.
    EXPECT_THAT((std::array{segment.width, segment.height, segment.endWidth, segment.endHeight}),
                ElementsAre(0.3, 0.6, 0.3, 0.6));
    EXPECT_EQ(segment.buildingMaterial, 3);
    EXPECT_FALSE(segment.circular);

    // A width of zero marks a circle, with the other measure given as 500.
    EXPECT_TRUE(make({0, 500}).columnSegments[0].circular);
    EXPECT_EQ(make({.profile = 7}).columnSegments[0].structure, HostStructure::Profile);
    EXPECT_EQ(make({}).columnSegments.size(), 2U) << "an empty section changes nothing";
}

} // namespace
} // namespace toolkit
