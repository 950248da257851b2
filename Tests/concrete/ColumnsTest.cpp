/*
 * Writes uprights into a sample model, imports them and checks what reaches the host project:
 * where they stand, whether they become host columns or library objects, and which user properties
 * and IFC values they carry. Make writes the section at once but only returns the upright, so a
 * test can still change it until WriteUpright puts it into the model. After the import an element
 * is found by the guid passed to Make, which therefore has to be unique within a test. Property
 * definitions that a test needs go into the project before the import.
 */
#include "ConcreteTest.h"

using namespace host;
using namespace sample;
using namespace support;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

namespace {

class ConcreteColumnsTest : public ConcreteTest {
protected:
    /// On story 2, a little off X2, Y1.
    Upright Make(const UprightSection& section, const std::string& guid, Point3 lean = {}, double rotation = 0) {
        // The lean moves only the top of the axis: {300, -400, 0} ends it at (6400, -350, 7400),
        // while the foot stays where it is and the rise stays 3200.
        const Line axis = {{6100, 50, 4200}, Point3{6100, 50, 7400} + lean};
        return {WriteUprightSection(model, section), {2, 1, 2}, axis, rotation, guid};
    }
};

TEST_F(ConcreteColumnsTest, StandsOnTheAxisOfItsSolidOnEitherRoute) {
    using enum UprightKind;
    struct Case {
        UprightSection section;
        Point3 lean;
        double rotation;
        std::optional<double> hostRotation; ///< nothing for an object
    };
    // For the Column kind a lean along one of the section's own axes still gives a host column:
    // along Y the angle stays as given, along X it becomes 90. Turned({0, 400}, 30) with rotation
    // 30 is such a lean too, while Turned({400, 0}, 359.5) with rotation 0 misses the axis by half
    // a degree and gives an object. A post is not held to this and stays a column with {300, -400,
    // 0}.
    const std::vector<Case> cases = {
        {{Column}, {}, 30, 30},
        {{Column, "round", {0, 600}}, {}, 0, 0},
        {{Column}, {0, -400, 0}, 0, 0},
        {{Column}, {500, 0, 0}, 0, 90},
        {{Column}, Turned({0, 400}, 30), 30, 30},
        {{Column}, {300, -400, 0}, 0, {}},
        {{Column}, Turned({400, 0}, 359.5), 0, {}},
        {{FoundationColumn}, {}, 200, 200},
        {{Post}, {300, -400, 0}, 10, 10},
        {{Wrap}, {}, 45, 45},
        {{Wrap, "round", {0, 600}}, {}, 0, 0},
    };
    std::vector<Upright> uprights;
    for (const Case& c : cases) {
        // The guid is the number of uprights made so far, "0" for the first case, which keeps
        // cases[i], uprights[i] and the element found by guid in step.
        uprights.push_back(Make(c.section, std::to_string(uprights.size()), c.lean, c.rotation));
        WriteUpright(model, frame, uprights.back());
    }
    ImportInFull();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const Element& element = ElementWithGuid(uprights[i].guid);
        // Story indices count from 0, so story 2 is floorInd 1.
        EXPECT_EQ(element.record.floorInd, 1);
        // An object has no column record, so its checks end with the continue, before
        // As<HostColumn> is reached.
        if (!c.hostRotation) {
            EXPECT_EQ(element.part->Name(), "ZRK標準 RC柱 斜め傾斜_2.gsm");
            EXPECT_THAT(ObjectPosition(host.project, element), IsAt(uprights[i].axis.start));
            // The lean becomes parameters in metres: {300, -400, 0} gives DH 0.3 and DV -0.4. H is
            // the vertical rise, 7400 - 4200 = 3200, not the longer distance along the leaning
            // axis.
            ExpectNumbers(element, {{"DH", c.lean.x / 1000}, {"DV", c.lean.y / 1000}, {"H", 3.2}, {"DD", 0.4}});
            continue;
        }
        const auto& column = element.record.As<HostColumn>();
        EXPECT_THAT(ColumnAxis(host.project, element).start, IsAt(uprights[i].axis.start));
        EXPECT_THAT(ColumnAxis(host.project, element).end, IsAt(uprights[i].axis.end));
        EXPECT_NEAR(column.axisRotationAngle, *c.hostRotation * kDegree, 1e-9);
        // Apart from posts, the top is tied to the next story up and lies 0.1 m under it. A post
        // has zero in both fields, yet its axis has to end at the same point.
        EXPECT_EQ(column.relativeTopStory, c.section.kind == Post ? 0 : 1);
        EXPECT_NEAR(column.topOffset, c.section.kind == Post ? 0 : -0.1, 1e-9);
        // A size with x = 0 stands for a round section with y as its one dimension: {0, 600} gives
        // a circular segment of 0.6.
        EXPECT_EQ(element.Shape().columnSegments.at(0).circular, c.section.size.x == 0);
        EXPECT_EQ(element.Shape().columnSegments.at(0).height, c.section.size.y / 1000);
    }
}

TEST_F(ConcreteColumnsTest, AFoundationColumnMayBelongToALowerStoryThanItsNode) {
    Upright stub = Make({UprightKind::FoundationColumn}, "stub");
    // Cell 4 puts the column on story 1 although its node is on story 2. It then counts from
    // floorInd 0 and needs relativeTopStory 2 to reach the same story index as the usual 1 + 1.
    // The foot has to stay where it was.
    stub.more = {{4, 1}};
    WriteUpright(model, frame, stub);
    ImportInFull();
    const Element& element = ElementWithGuid("stub");
    EXPECT_EQ(element.record.floorInd, 0);
    EXPECT_EQ(element.record.As<HostColumn>().relativeTopStory, 2);
    EXPECT_THAT(ColumnAxis(host.project, element).start, IsAt(stub.axis.start));
    ExpectIfc(element, {{"ZKAI", 2}});
}

TEST_F(ConcreteColumnsTest, AWrapListedFromTheTopKeepsItsHeightAndOneWithoutSizeStopsTheImport) {
    Upright wrap = Make({UprightKind::Wrap}, "wrap");
    std::swap(wrap.axis.start, wrap.axis.end);
    // The order of writing matters: the wrap precedes the sizeless one and is kept, "later"
    // follows it and is not reached, which leaves one element. The wrap's ends were swapped above
    // and have to come back with the lower point, 4200, as the start.
    WriteUpright(model, frame, wrap);
    WriteUpright(model, frame, Make({UprightKind::Wrap, "sizeless", {0, 0}}, "sizeless"));
    WriteUpright(model, frame, Make({}, "later"));
    EXPECT_TRUE(WasInterrupted(Import()));
    EXPECT_EQ(host.project.Elements().size(), 1U);
    EXPECT_THAT(ColumnAxis(host.project, ElementWithGuid("wrap")).start, IsAt({6100, 50, 4200}));
    EXPECT_THAT(ColumnAxis(host.project, ElementWithGuid("wrap")).end, IsAt({6100, 50, 7400}));
}

TEST_F(ConcreteColumnsTest, EachKindCarriesItsOwnLists) {
    // These are cells of the section. Most hold their own column number, so an expected number
    // names its source; of the cells given here only 108 holds 5, which is how
    // BASE_count_siguband_dir_X is traced.
    const Cells bars = Numbered(9, 58) + Cells{{8, "B"}, {19, "D29"}, {107, "D16"}, {108, 5}};
    Upright column = Make({.more = bars}, "column");
    // These cells belong to the upright itself, and their numbers overlap the section's: 14 is
    // Fukashi_U when read from the upright, but THosoX2 when read from the section.
    column.more = Numbered(11, 15) + Numbered(31, 35);
    WriteUpright(model, frame, column);
    Upright round = Make({.size = {0, 600}}, "round");
    round.more = column.more;
    WriteUpright(model, frame, round);
    WriteUpright(model, frame, Make({.more = bars}, "object", {300, 300, 0}));
    WriteUpright(model, frame, Make({UprightKind::Post}, "post"));
    WriteUpright(model, frame, Make({.kind = UprightKind::Wrap, .more = Numbered(8, 11)}, "wrap"));
    // The row supplies the light concrete expected for the wrap further down, where 'L1' and 21
    // read "Fc21(軽量1)".
    model.Execute("INSERT INTO MATESTD VALUES (3, 'L1', 21)");
    const std::string endBars =
        "主筋太径 主筋細径 主筋太径強度 主筋細径強度 主筋X方向1段筋太径本数 主筋X方向1段筋細径本数 "
        "主筋X方向2段筋太径本数 主筋X方向2段筋細径本数 主筋Y方向1段筋太径本数 主筋Y方向1段筋細径本数 "
        "主筋Y方向2段筋太径本数 主筋Y方向2段筋細径本数 帯筋径 帯筋強度 帯筋ピッチ 帯筋X方向本数 帯筋Y方向本数 "
        "芯鉄筋太径 芯鉄筋細径 芯鉄筋X方向太径本数 芯鉄筋X方向細径本数 芯鉄筋Y方向太径本数 芯鉄筋Y方向細径本数 "
        "芯鉄筋X方向かぶり 芯鉄筋Y方向かぶり 幅止筋径 幅止筋強度 幅止筋ピッチ";
    // The leading blank is needed. Words splits at blanks and endBars ends without one, so the two
    // neighbouring names would otherwise merge into one.
    const std::string jointHoops =
        " 仕口部帯筋径 仕口部帯筋強度 仕口部帯筋ピッチ 仕口部帯筋X方向本数 仕口部帯筋Y方向本数";
    const Names concrete = Words("コンクリート強度 断面数");
    const Names kind = Words("構造種別 部位");
    const Names site = Join({kBuildOutsAndCovers, Words("所属通芯始点X 所属通芯始点Y"), kind});
    const Names wrapBars = Words("主筋径 主筋強度 主筋X方向本数 主筋Y方向本数 帯筋径 帯筋強度 帯筋ピッチ");
    // The object has just the site data here, as its bars are checked as library parameters
    // instead. A post has neither joint hoops nor site data, and a wrap takes the first five of
    // kBuildOutsAndCovers, which are the build-outs without the covers.
    const std::map<std::string, Names> properties = {
        {"column", Join({concrete, Words(endBars + jointHoops, {"柱頭_", "柱脚_"}), site})},
        {"round", Join({concrete, Words(endBars + jointHoops, {"柱頭_", "柱脚_"}), site})},
        {"object", site},
        {"post", Join({concrete, Words(endBars, {"柱頭_", "柱脚_"}), kind})},
        {"wrap", Join({concrete, wrapBars, Names(kBuildOutsAndCovers.begin(), kBuildOutsAndCovers.begin() + 5),
                       Words("所属通芯始点X 所属通芯始点Y"), kind})},
    };
    // The lists of every kind are defined before the one import, so a property that strays onto an
    // element of another kind makes the exact comparison below fail.
    for (const auto& [guid, names] : properties) {
        Define(names);
    }
    ImportInFull();
    for (const auto& [guid, names] : properties) {
        EXPECT_THAT(PropertyNames(ElementWithGuid(guid)), UnorderedElementsAreArray(names)) << guid;
    }

    const std::string ofBoth =
        "D_reinforcement_main D_reinforcement_2nd_main strength_reinforcement_main strength_reinforcement_2nd_main "
        "count_main_X_1st count_2nd_main_X_1st count_main_X_2nd count_2nd_main_X_2nd count_main_Y_1st "
        "count_2nd_main_Y_1st count_main_Y_2nd count_2nd_main_Y_2nd D_reinforcement_band strength_reinforcement_band "
        "pitch_band count_band_dir_X count_band_dir_Y D_reinforcement_axial D_reinforcement_2nd_axial count_axial_X "
        "count_2nd_axial_X count_axial_Y count_2nd_axial_Y center_axial_X center_axial_Y D_bar_spacing "
        "strength_bar_spacing pitch_bar_spacing";
    const std::string joint = " D_reinforcement_siguband strength_reinforcement_siguband pitch_siguband "
                              "count_siguband_dir_X count_siguband_dir_Y";
    const Names head = Words("strength_concrete StbSectionNum_Column");
    const Names tail = Words("構造種別 部位 guid");
    const Names common =
        Join({Words("U D L R", {"Fukashi_", "Kaburi_"}), Words("ZKAI Grid_Start_X Grid_Start_Y"), tail});
    // IFC names are compared in order, unlike the user properties, so the parts have to be joined
    // in the order in which they are expected on the element.
    const std::map<std::string, Names> lists = {
        {"column", Join({head, Words(ofBoth + joint, {"TOP_", "BASE_"}), common})},
        {"object", common},
        {"post", Join({head, Words(ofBoth, {"TOP_", "BASE_"}), tail})},
        {"wrap", Join({head,
                       Words("D_reinforcement_main strength_reinforcement_main count_main_X count_main_Y "
                             "D_reinforcement_band strength_reinforcement_band pitch_band Fukashi_U Fukashi_D "
                             "Fukashi_L Fukashi_R Grid_Start_X Grid_Start_Y"),
                       tail})},
    };
    for (const auto& [guid, names] : lists) {
        EXPECT_THAT(IfcNames(ElementWithGuid(guid)), ElementsAreArray(names)) << guid;
    }

    const Element& element = ElementWithGuid("column");
    ExpectIfc(element, {{"TOP_count_main_Y_1st", 15}, {"BASE_pitch_band", 38.0}, {"BASE_count_axial_Y", 51}});
    ExpectIfc(element, {{"BASE_strength_reinforcement_main", "SD390"}, {"Fukashi_U", 14}, {"Kaburi_L", 31}});
    ExpectIfc(element, {{"TOP_D_reinforcement_siguband", "29"}, {"BASE_D_reinforcement_siguband", "D16"}});
    ExpectIfc(element, {{"BASE_count_siguband_dir_X", 5}, {"BASE_count_siguband_dir_Y", 36}});
    ExpectIfc(element, {{"TOP_pitch_siguband", 150.0}, {"Grid_Start_X", "X2"}, {"部位", "柱"}});
    ExpectProperties(element, {{"断面数", 2.0}, {"柱頭_主筋Y方向2段筋細径本数", 18.0}, {"柱脚_幅止筋ピッチ", 58.0}});
    ExpectProperties(element, {{"柱脚_芯鉄筋Y方向かぶり", 54.0}, {"柱頭_仕口部帯筋強度", "SD295"}});
    ExpectIfc(ElementWithGuid("round"), {{"Fukashi", 15}, {"Kaburi_M", 35}, {"StbSectionNum_Column", 1}});
    // A round column has a single build-out, Fukashi from cell 15, so a value for one side must be
    // absent.
    EXPECT_EQ(Ifc(ElementWithGuid("round"), "Fukashi_U"), std::nullopt);
    ExpectIfc(ElementWithGuid("post"), {{"部位", "間柱"}});
    ExpectIfc(ElementWithGuid("wrap"), {{"strength_concrete", "Fc21(軽量1)"}, {"count_main_Y", 9}});

    const Element& object = ElementWithGuid("object");
    // The object takes its pitches and covers in metres: cell 38 is 38.0 as BASE_pitch_band of the
    // column above and 0.038 as BHoopPich here.
    ExpectNumbers(object, {{"THosoX2", 14}, {"BFutoY1", 25}, {"THoopNumY", 31}, {"BHoopPich", 0.038}});
    ExpectNumbers(object, {{"TShinHosoY", 44}, {"BShinXKaburi", 0.053}, {"THabaPich", 0.056}});
    EXPECT_EQ(Text(object, "BHoopType"), "37");
    EXPECT_EQ(Text(object, "BFutoKind"), "SD390");
}

} // namespace
