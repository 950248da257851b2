#include "ConcreteTest.h"

using namespace host;
using namespace sample;
using namespace support;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

namespace {

const Names kEdges = Words("START_egge_bottom START_egge_Top End_egge_bottom END_egge_top");

class ConcreteBeamsTest : public ConcreteTest {
protected:
    /// On level 2, from X1 to X2 on Y1.
    RcBeam Beam(const BeamSection& section, const std::string& guid) {
        return {.section = WriteBeamSection(model, section), .start = {1, 1, 2}, .end = {2, 1, 2}, .guid = guid};
    }

    void WriteHaunched(RcBeam beam) {
        beam.solids = HaunchedSolids(beam.Axis(frame), beam.section, 900, 1000);
        WriteRcBeam(model, frame, beam);
    }

    std::string EdgeFlags(const std::string& guid) const {
        std::string flags;
        for (const std::string& name : kEdges) {
            flags += std::to_string(std::get<std::int64_t>(Ifc(ElementWithGuid(guid), name).value()));
        }
        return flags;
    }
};

TEST_F(ConcreteBeamsTest, AUniformBeamLiesOnTheTopOfItsSolidWhetherTurnedOrSloped) {
    std::vector<RcBeam> beams;
    for (const char* kind : {"GGG", "BBB"}) {
        for (const Point3& endOffset : {Point3{}, {-9000, 2500, 0}, {0, 0, 800}, {-6000, -4000, -700}}) {
            RcBeam& beam = beams.emplace_back(Beam({.kind = kind}, std::to_string(beams.size())));
            beam.offset = {100, 200, -50};
            beam.endOffset = endOffset;
            const Line axis = beam.Axis(frame);
            beam.solids = {{BeamBox(beam.section.IsGirder() ? axis : axis.Shortened(200, 300), 400, 700)}};
            WriteRcBeam(model, frame, beam);
        }
    }
    ImportInFull();
    for (const RcBeam& beam : beams) {
        const Element& element = ElementWithGuid(beam.guid);
        const auto& p = beam.solids[0].points;
        EXPECT_THAT(BeamAxis(host.project, element).start, IsAt((p[2] + p[3]) / 2)) << beam.guid;
        EXPECT_THAT(BeamAxis(host.project, element).end, IsAt((p[6] + p[7]) / 2)) << beam.guid;
        EXPECT_EQ(element.record.floorInd, 1);
        EXPECT_EQ(element.Shape().beamSegments.at(0).width, 0.4);
        EXPECT_EQ(element.Shape().beamSegments.at(0).height, 0.7);
        EXPECT_EQ(host.project.LayerOf(element), beam.section.IsGirder() ? "ZRK-RC大梁" : "ZRK-RC小梁");
    }
}

TEST_F(ConcreteBeamsTest, AHaunchedGirderIsAnObjectWithItsBarsAsParameters) {
    const Cells haunches = {{6, "D"}, {8, 900}, {11, 0}, {13, 1000}, {14, 1200}, {58, 3}, {59, "S"}};
    RcBeam beam = Beam({.more = Numbered(17, 28) + Numbered(31, 42) + Numbered(45, 56) + haunches}, "g");
    beam.end = {2, 2, 2};
    beam.endOffset = {-10000, -2000, 500}; // 4000 back and 3000 across
    beam.offset = {0, 0, -100};
    beam.more = {{7, 30}, {8, -20}};
    WriteHaunched(beam);
    ImportInFull();

    const Element& object = ElementWithGuid("g");
    EXPECT_EQ(object.part->Name(), "ZRK標準 RC梁_2_DH.gsm");
    EXPECT_THAT(ObjectPosition(host.project, object), IsAt({0, 0, 3900}));
    EXPECT_NEAR(object.record.As<HostObject>().angle, std::atan2(3, -4), 1e-9);
    ExpectNumbers(object, {{"Length", 5}, {"DeLeng", 0}, {"Rlvl", 0.5}, {"eL", -0.03}, {"eR", 0.02}, {"MAT", 3}});
    ExpectNumbers(object, {{"LDD", 0.9}, {"CDD", 0.7}, {"CBB", 0.4}, {"RBB", 9.999}, {"Llen", 1}, {"Rlen", 1.2}});
    ExpectNumbers(object, {{"LSTPPit", 0.15}, {"CSTPPit", 0.2}, {"HaraNum", 2}});
    const Names counts = Words("FU1 HU1 FU2 HU2 FU3 HU3 FD1 HD1 FD2 HD2 FD3 HD3", {"L", "C", "R"});
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(Number(object, counts[i]), static_cast<double>(17 + i / 12 * 14 + i % 12)) << counts[i];
    }
    EXPECT_EQ(Text(object, "LSTPType"), "3S");
    EXPECT_EQ(Text(object, "CFutoKind"), "SD345");
    EXPECT_EQ(Text(object, "RSObiAbaraKind"), "SD295");
    EXPECT_THAT(IfcNames(object), ElementsAreArray(Join({Words("ZKAI Grid_Start_X Grid_Start_Y Grid_End_X Grid_End_Y"),
                                                         Words("U D L R", {"Fukashi_", "Kaburi_"}),
                                                         Words("構造種別 部位 guid strength_concrete"), kEdges,
                                                         Words("START_CutOff END_CutOff 片持梁")})));
}

TEST_F(ConcreteBeamsTest, ACantileverGoesByItsSupportedEnd) {
    const auto write = [&](const std::string& guid, double cantilever, const Cells& sizes) {
        RcBeam beam = Beam({.kind = "CGG", .more = sizes}, guid);
        beam.more = {{9, cantilever}};
        WriteRcBeam(model, frame, beam);
    };
    write("uniform", 1500, {{12, 300}});
    write("forwards", 1500, {{8, 900}, {13, 1000}});
    write("backwards", -1500, {{12, 900}, {14, 2000}});
    write("zoneless", 1500, {{8, 900}});
    ImportInFull();

    EXPECT_EQ(ElementWithGuid("uniform").record.type, HostElementType::Beam);
    ExpectIfc(ElementWithGuid("uniform"), {{"片持梁", 1}});
    ExpectNumbers(ElementWithGuid("forwards"), {{"DeLeng", 6}, {"Llen", 6}, {"LDD", 0.9}});
    ExpectNumbers(ElementWithGuid("backwards"), {{"DeLeng", -6}, {"Rlen", 2}, {"RDD", 0.9}});
    ExpectNumbers(ElementWithGuid("zoneless"), {{"LDD", 0.7}});
    EXPECT_THAT(ObjectPosition(host.project, ElementWithGuid("forwards")), IsAt({0, 0, 4000}));
    EXPECT_THAT(ObjectPosition(host.project, ElementWithGuid("backwards")), IsAt({6000, 0, 4000}));
}

TEST_F(ConcreteBeamsTest, AHostBeamCarriesItsBarsAsProperties) {
    const Names counts = Words("1段筋太径本数 1段筋細径本数 2段筋太径本数 2段筋細径本数 3段筋太径本数 3段筋細径本数",
                               {"中央_上端主筋", "中央_下端主筋"});
    // The third rows have no property for their thick bars.
    const Names zone = Words("主筋太径 主筋細径 主筋太径種別 主筋細径種別 上端主筋1段筋太径本数 上端主筋1段筋細径本数 "
                             "上端主筋2段筋太径本数 上端主筋2段筋細径本数 上端主筋3段筋細径本数 下端主筋1段筋太径本数 "
                             "下端主筋1段筋細径本数 下端主筋2段筋太径本数 下端主筋2段筋細径本数 下端主筋3段筋細径本数 "
                             "肋筋径 肋筋強度 肋筋ピッチ 肋筋本数",
                             {"始端_", "中央_", "終端_"});
    const Names properties =
        Join({Words("コンクリート強度 梁断面数"), zone, Words("腹筋径 腹筋本数"),
              Words("X Y", {"所属通芯始点", "所属通芯終点"}), kBuildOutsAndCovers, Words("構造種別 部位")});
    Define(Join({counts, properties}));
    model.Execute("INSERT INTO MATESTD VALUES (10, 'L1', 21);"
                  "UPDATE BLDSTD SET c1 = '55' WHERE c0 = 'Kaburi.FGStpY.U'");
    RcBeam girder = Beam({.more = Numbered(31, 42) + Cells{{72, 1234.5}}}, "girder");
    girder.more = Numbered(20, 23) + Numbered(42, 45);
    WriteRcBeam(model, frame, girder);
    RcBeam small = Beam({.kind = "CFB"}, "small");
    small.end = {1, 2, 2};
    WriteRcBeam(model, frame, small);
    ImportInFull();

    const Names bars =
        Words("D_reinforcement_main D_reinforcement_2nd_main strength_reinforcement_main "
              "strength_reinforcement_2nd_main count_main_top_1st count_2nd_main_top_1st count_main_top_2nd "
              "count_2nd_main_top_2nd count_main_top_3rd count_2nd_main_top_3rd count_main_bottom_1st "
              "count_2nd_main_bottom_1st count_main_bottom_2nd count_2nd_main_bottom_2nd count_main_bottom_3rd "
              "count_2nd_main_bottom_3rd D_stirrup strength_stirrup pitch_stirrup count_stirrup",
              {"START_", "CENTER_", "END_"});
    const Names head =
        Join({Words("strength_concrete StbSectionNum_Beam"), bars, Words("D_reinforcement_web count_web"), kEdges});
    const Names tail = Join({Words("X Y", {"Grid_Start_", "Grid_End_"}), Words("U D L R", {"Fukashi_", "Kaburi_"}),
                             Words("構造種別 部位 guid 片持梁")});
    const Element& element = ElementWithGuid("girder");
    EXPECT_THAT(IfcNames(element), ElementsAreArray(Join({head, Words("START_CutOff END_CutOff ZKAI"), tail})));
    EXPECT_THAT(IfcNames(ElementWithGuid("small")), ElementsAreArray(Join({head, tail})));

    ExpectIfc(element, {{"strength_concrete", "Fc21"}, {"CENTER_count_main_top_3rd", 35}, {"START_CutOff", 1234.5}});
    ExpectIfc(element, {{"ZKAI", 2}, {"Fukashi_U", 23.0}, {"Kaburi_L", 42}, {"Grid_End_X", "X2"}, {"片持梁", 0}});
    ExpectIfc(ElementWithGuid("small"), {{"部位", "基礎小梁"}, {"Kaburi_U", 55}, {"Kaburi_D", 70}, {"片持梁", 1}});
    EXPECT_THAT(PropertyNames(element), UnorderedElementsAreArray(properties));
    EXPECT_THAT(PropertyNames(ElementWithGuid("small")), UnorderedElementsAreArray(properties));
    ExpectProperties(element, {{"コンクリート強度", "Fc21(軽量1)"}, {"梁断面数", 3.0}, {"部位", "大梁"}});
    ExpectProperties(element, {{"終端_肋筋ピッチ", 150.0}, {"始端_主筋太径種別", "SD345"}, {"腹筋本数", 2.0}});
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i % 6 == 4) {
            EXPECT_FALSE(element.properties.contains("ZRK_" + counts[i]));
        } else {
            ExpectProperties(element, {{counts[i], 31.0 + static_cast<double>(i)}});
        }
    }
}

TEST_F(ConcreteBeamsTest, AnEdgeIsFreeUnlessANeighbourCarriesOnAtItsLevel) {
    struct Case {
        std::string name;
        std::string kind;
        BeamSection neighbour;
        Point3 offset;    ///< of the neighbour, which begins 600 beyond the end
        Point3 endOffset; ///< of the neighbour
        std::string flags;
    };
    const std::vector<Case> cases = {
        {"a sixth of the gap", "GGG", {}, {0, 0, 100}, {}, "1100"},
        {"a larger step", "GGG", {}, {0, 0, 101}, {}, "1111"},
        {"deeper", "GGG", {.depth = 900}, {}, {}, "1110"},
        {"across", "GGG", {}, {}, {-7000, 5000, 0}, "1111"},
        {"without length", "GGG", {}, {}, {-7000, 0, 0}, "1111"},
        {"another kind", "GGG", {.kind = "BBB"}, {}, {}, "1111"},
        {"flush", "BBB", {.kind = "BBB"}, {}, {}, "1100"},
        {"not quite flush", "BBB", {.kind = "BBB", .depth = 700.001}, {}, {}, "1110"},
    };
    for (const Case& c : cases) {
        RcBeam next = Beam(c.neighbour, "next");
        next.start = {2, 1, 2};
        next.end = {3, 1, 2};
        next.offset = c.offset + Point3{600, 0, 0};
        next.endOffset = c.endOffset;
        next.solids = {{BeamBox({{}, {1, 0, 0}}, 400, 700)}};
        RcBeam beam = Beam({.kind = c.kind}, c.name);
        const int neighbour = WriteRcBeam(model, frame, next);
        beam.connections = {{1, 9999}, {1, 0}, {7, neighbour}, {2, neighbour}};
        WriteRcBeam(model, frame, beam);
    }
    ImportInFull();
    for (const Case& c : cases) {
        EXPECT_EQ(EdgeFlags(c.name), c.flags) << c.name;
    }
}

TEST_F(ConcreteBeamsTest, EachEndTakesTheOuterOrInnerSectionThatFitsIt) {
    struct Case {
        std::string type;
        std::string codes;
        bool continuesAtStart;
        double startDepth;
        double endDepth;
        std::string flags;
    };
    const std::vector<Case> cases = {
        {"O", "OO", true, 0.8, 0.8, "1111"},  {"O", "II", false, 0.9, 0.9, "0000"},
        {"O", "IO", false, 0.9, 0.8, "0011"}, {"O", "OI", false, 0.8, 0.8, "1100"},
        {"O", "--", true, 0.9, 0.8, "1011"},  {"3", "II", false, 0.8, 0.9, "0000"},
    };
    RcBeam before = Beam({}, "before");
    before.offset = {-6000, 0, 0};
    const int neighbour = WriteRcBeam(model, frame, before);
    for (const Case& c : cases) {
        const Cells ends = {{6, c.type}, {8, 800}, {12, 900}, {43, "D29"}};
        RcBeam beam = Beam({.name = c.type + c.codes, .more = ends}, c.type + c.codes);
        beam.more = {{18, c.codes.substr(0, 1)}, {19, c.codes.substr(1)}};
        beam.connections = {{c.continuesAtStart ? 1 : 0, neighbour}};
        WriteHaunched(beam);
    }
    ImportInFull();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + c.codes);
        const Element& object = ElementWithGuid(c.type + c.codes);
        ExpectNumbers(object, {{"LDD", c.startDepth}, {"RDD", c.endDepth}});
        EXPECT_EQ(Text(object, "LFutoKind"), c.startDepth == 0.9 ? "SD390" : "SD345");
        EXPECT_EQ(EdgeFlags(c.type + c.codes), c.flags);
    }
}

} // namespace
