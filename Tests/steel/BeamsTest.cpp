// Where girders, small beams and braces stand, and which profile or library part they get.
#include "steel/SteelTest.h"

#include <numbers>

using namespace sample;
using namespace support;

namespace {

using SteelBeamsTest = SteelTest;

// The section comes first, then the haunch length, all in millimetres. The checks below read
// metres: kDeep gives a height of 0.6, a web of 0.012 and a length of 0.9, kShallow 0.5, 0.01 and
// 0.7.
const Haunch kDeep = {{"BH", 600, 250, 12, 19, 0, SteelGrade::SN490B}, 900};
const Haunch kShallow = {{"H", 500, 200, 10, 16, 20}, 700};

TEST_F(SteelBeamsTest, TurnedSlopedAndPinnedBeamsFollowTheirPlates) {
    settings[Setting::SteelEndGap] = 15;
    // The row says 10 while the setting says 15. The axes expected below are cut by 15, so the
    // setting wins.
    model.Insert("BLDSTD", {{0, "Kutai.PinAki"}, {1, "10"}});
    // The member list's own axis is a little off, so that only the plates give the right place.
    const auto shiftAxis = [](Member& member) {
        member.start = member.start + Point3{20, 30, 0};
        member.end = member.end + Point3{-20, 30, 0};
    };
    // Pin 1 adds the gap to the inset at the start, 200 + 15 = 215; pin 2 adds none at the end,
    // 6000 - 300 = 5700.
    AddBeam({.name = "inset"}, {.startInset = 200, .endInset = 300, .pins = {1, 2}}, shiftAxis);
    AddBeam({.name = "falling"}, {.start = {2, 2, 3}, .end = {1, 1, 2}, .pins = {0, 1}});
    // The offset moves the axis to x 6000 + 1000 and z 4000 - 50. Both pinned ends step back by 5,
    // from 5000 to 4995 and from 0 to 5, not by the setting's 15.
    AddBeam({.kind = "BBB", .name = "small"},
            {.start = {2, 2, 2}, .end = {2, 1, 2}, .offset = {1000, 0, -50}, .pins = {1, 1}}, shiftAxis);
    AddBeam({.kind = "BBB", .name = "pipe", .centre = {"P", 300, 0, 10}}, {}, shiftAxis);
    AddBrace({.name = "brace"}, {}, shiftAxis);
    AddBrace({.name = "rod", .type = "R", .dimensions = {20}}, {}, shiftAxis);
    AddBrace({.name = "three", .type = "FB", .dimensions = {100, 9}}, {}, [](Member& member) {
        const auto bar = [](double from, double to) {
            return Solid{BeamBox({{from, 0, 5050}, {to, 0, 5050}}, 9, 100)};
        };
        // The middle piece comes first, so the order of the solids does not give the axis: it must
        // run from the smallest end to the largest, 100 to 5900.
        member.solids = {bar(1000, 5000), bar(100, 1000), bar(5000, 5900)};
    });
    ImportInFull();

    ExpectAxis("inset", {215, 0, 4000}, {5700, 0, 4000});
    // The gap is measured along the slope, not in plan. The run is about 8558.6 long, so the end
    // moves back by 15 / 8558.6 of it, to about (10.5, 8.8, 4006.1).
    const Point3 run = {-6000, -5000, -3500};
    ExpectAxis("falling", {6000, 5000, 7500}, Point3{0, 0, 4000} - run * (15 / Length(run)));
    ExpectAxis("small", {7000, 4995, 3950}, {7000, 5, 3950});
    ExpectAxis("pipe", {0, 0, 4000}, {6000, 0, 4000});
    ExpectAxis("brace", {0, 0, 4000}, {6000, 0, 7500});
    ExpectAxis("rod", {0, 0, 4000}, {6000, 0, 7500});
    ExpectAxis("three", {100, 0, 5000}, {5900, 0, 5000});
    EXPECT_EQ(ElementNamed("falling").record.floorInd, 2);
}

// The same shape text can differ by kind: CT is カットT形鋼 for BBB but H形鋼 for GGG. For a GGG channel,
// cells 3 and 62 settle the hand together: 1 with R gives L, and changing either of them gives R.
// A trailing blank does not stop "L " from matching, and CX, which has no word of its own, ends as
// H形鋼.
TEST_F(SteelBeamsTest, TheShapeTextChoosesTheProfile) {
    const struct {
        const char* kind;
        const char* shape;
        Cells placement;
        const char* word;
    } cases[] = {
        {"GGG", "C", {{3, 1}, {62, "R"}}, "溝形鋼L"},
        {"GGG", "C", {{3, 1}, {62, "L"}}, "溝形鋼R"},
        {"GGG", "C", {{3, 0}, {62, "R"}}, "溝形鋼R"},
        {"CGG", "C", {{3, 0}}, "溝形鋼L"},
        {"GGG", "7", {}, "角型鋼管"},
        {"GGG", "8", {}, "鋼管"},
        {"GGG", "CT", {}, "H形鋼"},
        {"BBB", "CT", {}, "カットT形鋼"},
        {"BBB", "C", {}, "リップ溝形鋼"},
        {"BBB", "2C", {}, "ダブルリップ溝形鋼"},
        {"BBB", "M", {{16, 90.0}}, "溝形鋼(横)"},
        {"BBB", "2M", {{16, 90.0001}}, "ダブル溝形鋼"},
        {"CBB", "L ", {}, "山形鋼"},
        {"BBB", "2L", {}, "ダブル山形鋼"},
        {"BBB", "B", {}, "角型鋼管"},
        {"BBB", "CX", {}, "H形鋼"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        AddBeam({.kind = cases[i].kind, .name = std::to_string(i), .centre = {cases[i].shape, 300, 90, 12, 9}},
                {.more = cases[i].placement});
    }
    AddBrace({.name = "lying", .type = "B", .dimensions = {100, 50, 3.2}}, {{14, 90.0}});
    ImportInFull();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The height 300 must follow the word directly, so 溝形鋼 cannot pass for 溝形鋼(横), nor the
        // other way round.
        EXPECT_THAT(ProfileOf(std::to_string(i)),
                    testing::StartsWith(std::string("ZRK鉄骨梁-") + cases[i].word + "300"));
    }
    EXPECT_EQ(ProfileOf("lying"), "ZRK鉄骨ブレース-BOX(横)100* 50* 3.2");
}

TEST_F(SteelBeamsTest, AHaunchedGirderIsAnObjectWithEveryParameter) {
    settings[Setting::SteelEndGap] = 20;
    WriteSteelGrades(model);
    // Cell 63 with 30 becomes eL -0.03 and cell 64 with -40 becomes eR 0.04, so the sign turns;
    // cell 65 with 250 becomes DeLeng 0.25.
    AddBeam({.type = "O", .start = kDeep, .end = kShallow}, {.start = {2, 1, 2},
                                                             .end = {2, 2, 3},
                                                             .offset = {0, 0, -100},
                                                             .pins = {0, 1},
                                                             .more = {{63, 30.0}, {64, -40.0}, {65, 250.0}}});
    ImportInFull();

    const Element& girder = ElementNamed("SG1");
    EXPECT_THAT(ObjectPosition(host.project, girder), IsAt({6000, 0, 3900}));
    EXPECT_NEAR(girder.record.As<host::HostObject>().angle, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(girder.record.As<host::HostObject>().surface.material, 12);
    // Length is the plan distance, 5, although the girder also rises by Rlvl 3.5 and is about 6.1
    // long on the slope. The end gap does not shorten it either, but goes into RAki, 0.02 at the
    // pinned end.
    ExpectNumbers("SG1", {{"Length", 5},  {"DeLeng", 0.25}, {"MAT", 12},   {"LH", 0.6},   {"LB", 0.25},
                          {"Ltw", 0.012}, {"Ltf", 0.019},   {"Lr", 0},     {"CH", 0.4},   {"CB", 0.2},
                          {"Ctw", 0.008}, {"Ctf", 0.013},   {"RH", 0.5},   {"RB", 0.2},   {"Rtw", 0.01},
                          {"Rtf", 0.016}, {"Rr", 0.02},     {"Llen", 0.9}, {"Rlen", 0.7}, {"eL", -0.03},
                          {"eR", 0.04},   {"Llvl", 0},      {"Rlvl", 3.5}, {"LAki", 0},   {"RAki", 0.02}});
    // EXPECT_EQ compares exactly, and 0.016F widened to double is about 0.01600000076, so a plain
    // 0.016 would not match.
    EXPECT_EQ(Number(girder, "Cr"), double{0.016F});
    const std::map<std::string, std::string> texts = {
        {"Type", "O"}, {"LTP", "BH"}, {"LM", "SN490B"}, {"CTP", "H"}, {"CM", "SS400"}, {"RTP", "H"}, {"RM", "SS400"},
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(Text(girder, name), text) << name;
    }
}

TEST_F(SteelBeamsTest, TheEndsOfAnObjectGirderAreCompleted) {
    const auto addWithCodes = [&](const char* name, const char* start, const char* end) {
        AddBeam({.name = name, .type = "O", .start = kDeep, .end = kShallow}, {.more = {{18, start}, {19, end}}});
    };
    addWithCodes("OO", "O", "O");
    addWithCodes("II", "I", "I");
    addWithCodes("IO", "I", "O");
    addWithCodes("I-", "I", "");
    // The 0 leaves the start haunch its own 900, while 300 replaces the 700 of the end.
    AddBeam({.name = "measured", .type = "3", .start = kDeep, .end = kShallow, .more = {{96, 0.0}, {97, 300.0}}});
    // The zeros in cells 76 and 78 lead to the marks 9.999 and 0.099 at the start. The end has no
    // haunch, so it takes the centre's height, 0.4, but the start's length, 0.9.
    AddBeam({.name = "marked", .type = "3", .start = kDeep, .more = {{76, 0.0}, {78, 0.0}}});
    AddBeam({.name = "plain", .type = "3"});
    ImportInFull();

    ExpectNumbers("OO", {{"LH", 0.6}, {"RH", 0.6}, {"Llen", 0.9}, {"Rlen", 0.9}});
    ExpectNumbers("II", {{"LH", 0.5}, {"RH", 0.5}, {"Llen", 0.7}, {"Rlen", 0.7}});
    ExpectNumbers("IO", {{"LH", 0.5}, {"RH", 0.6}, {"Llen", 0.7}, {"Rlen", 0.9}});
    ExpectNumbers("I-", {{"LH", 0.6}, {"RH", 0.5}});
    ExpectNumbers("measured", {{"Llen", 0.9}, {"Rlen", 0.3}});
    ExpectNumbers("marked", {{"LH", 9.999}, {"Ltw", 0.099}, {"RH", 0.4}, {"Rlen", 0.9}});
    ExpectNumbers("plain", {{"LH", 0.4}, {"RH", 0.4}, {"Llen", 0}, {"Rlen", 0}});
}

TEST_F(SteelBeamsTest, ACantileverFromItsEndStandsThereAndATubeIsTurnedRound) {
    const struct {
        const char* type;
        const char* shape;
        const char* part;
        double angle;
    } cases[] = {
        {"O", "H", "ZRK標準 S梁_2.gsm", 0},
        {"D", "H", "ZRK標準 S梁_2_DH.gsm", 0},
        {"O", "P", "ZRK標準 S梁_Pipe.gsm", std::numbers::pi},
        {"O", "B", "ZRK標準 S梁_Box.gsm", std::numbers::pi},
    };
    for (const auto& c : cases) {
        AddBeam({.kind = "CGG", .name = c.part, .type = c.type, .centre = {c.shape, 300, 200, 9, 12}},
                {.more = {{63, 30.0}, {65, -300.0}}});
    }
    ImportInFull();
    // All four stand at the far end, x 6000, and the Pipe and Box parts are turned by half a
    // circle as well. Cell 63 keeps its sign here: 30 gives eL 0.03, where the haunched girder
    // above has -0.03.
    for (const auto& c : cases) {
        const Element& girder = ElementNamed(c.part);
        EXPECT_THAT(ObjectPosition(host.project, girder), IsAt({6000, 0, 4000})) << c.part;
        EXPECT_NEAR(girder.record.As<host::HostObject>().angle, c.angle, 1e-12) << c.part;
        EXPECT_EQ(girder.part->Name(), c.part);
        EXPECT_EQ(Ifc(girder, "片持梁"), standin::Value(std::int64_t{1}));
        ExpectNumbers(c.part, {{"eL", 0.03}, {"CH", 0.3}});
    }
}

TEST_F(SteelBeamsTest, JointLengthsCountFromTheFacesInStepsOfFive) {
    // From the faces the distances are 500 - 12.4 = 487.6 and 500 + 12.6 = 512.6, which become 490
    // and 515; cutting down to a multiple of five would give 485 and 510.
    AddBeam({.name = "spliced", .type = "3", .start = kDeep, .end = kDeep},
            {.startInset = 12.4, .endInset = -12.6, .jointDistance = 500});
    AddBeam({.name = "whole"}, {.jointDistance = 500});
    ImportInFull();
    EXPECT_EQ(Ifc(ElementNamed("spliced"), "Joint_Length_L2"), standin::Value(490.0));
    EXPECT_EQ(Ifc(ElementNamed("spliced"), "Joint_Length_R2"), standin::Value(515.0));
    EXPECT_EQ(Ifc(ElementNamed("whole"), "Joint_Length_L2"), standin::Value(0.0));
}

TEST_F(SteelBeamsTest, AHaunchedSmallBeamRunsOverAllItsPieces) {
    settings[Setting::SteelEndGap] = 20;
    // Starts at 6000 - 100 = 5900 and runs towards 0, hence the half circle and the Length of 5.9.
    // The gap of 20 at the pinned end goes to RAki and does not shorten it.
    AddBeam({.kind = "BBB", .name = "both", .type = "O", .start = kDeep, .end = kShallow},
            {.start = {2, 1, 2}, .end = {1, 1, 2}, .startInset = 100, .pins = {0, 1}});
    // Without a start haunch this small beam reports 0 for LH, where a girder takes the centre's
    // height, as "plain" does above.
    AddBeam({.kind = "BBB", .name = "end", .type = "O", .centre = {"B", 300, 200, 9, 9}, .end = kShallow});
    ImportInFull();

    const Element& beam = ElementNamed("both");
    EXPECT_THAT(ObjectPosition(host.project, beam), IsAt({5900, 0, 4000}));
    EXPECT_NEAR(beam.record.As<host::HostObject>().angle, std::numbers::pi, 1e-12);
    ExpectNumbers("both", {{"Length", 5.9},
                           {"MAT", 12},
                           {"LH", 0.6},
                           {"CH", 0.4},
                           {"RH", 0.5},
                           {"Llen", 0.9},
                           {"Rlen", 0.7},
                           {"LAki", 0},
                           {"RAki", 0.02}});
    ExpectNumbers("end", {{"Length", 6}, {"LH", 0}, {"Llen", 0}});
}

TEST_F(SteelBeamsTest, TheRangeTakesABraceOnAnyOfItsStoriesAndABeamOnItsFirst) {
    using enum Setting;
    for (const auto& [line, value] : std::map<Setting, double>{{RangeFilter, 1},
                                                               {MinGridX, 2},
                                                               {MaxGridX, 2},
                                                               {MinGridY, 1},
                                                               {MaxGridY, 1},
                                                               {MinStory, 3},
                                                               {MaxStory, 3}}) {
        settings[line] = value;
    }
    AddBrace({.name = "brace"});
    // Meets the range's one grid point, X 2 on Y 1, between its ends, which is enough.
    AddBeam({.name = "passing"}, {.start = {1, 1, 3}, .end = {3, 1, 3}});
    // Ends inside the range but starts on story 2, so it is left out.
    AddBeam({.name = "rising"}, {.start = {1, 1, 2}, .end = {2, 1, 3}});
    AddBeam({.kind = "BBB", .name = "beside"}, {.start = {1, 2, 3}, .end = {3, 2, 3}});
    AddColumn({.name = "below"}, {.foot = {2, 1, 2}});
    ImportInFull();
    EXPECT_EQ(ElementsNamed("brace").size() + ElementsNamed("passing").size(), 2);
    // The total shows that nothing came of the other three members.
    EXPECT_EQ(host.project.Elements().size(), 2);
}

} // namespace
