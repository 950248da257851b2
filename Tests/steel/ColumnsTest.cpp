// Where steel columns and posts stand, and which profile or library part they get.
#include "steel/SteelTest.h"

#include <numbers>

using namespace sample;
using namespace support;
using testing::EndsWith;
using testing::StartsWith;

namespace {

using SteelColumnsTest = SteelTest;

// The numbers are depth, width, web and flange thickness in millimetres, so this H reads 400*200*
// 8.0*13.0 in a profile name; the fifth, left out here, is the radius, which a library part
// reports as Rx 0.
const SteelPiece kH = {"BH", 400, 200, 8, 13};
const SteelPiece kTee = {"CT", 300, 150, 7, 9, 10};

// The X piece comes before the Y piece. An H or box with an empty X piece is named by its Y piece,
// T and L name the H first whichever axis it lies on, and the unknown pattern Q comes out as two
// tees. Filling shows as CFT for a box or pipe.
TEST_F(SteelColumnsTest, EveryPatternStandsOnItsAxisWithItsProfile) {
    const struct {
        ColumnSteel steel;
        bool filled;
        const char* name;
    } cases[] = {
        {{"H", kH}, false, "H形鋼(X)400"},
        {{"H", {}, kH}, false, "H形鋼(Y)400"},
        {{}, false, "角型鋼管(X)400"},
        {{}, true, "角型鋼管(CFT)(X)400"},
        {{"B", {}, ColumnSteel().x}, false, "角型鋼管(Y)400"},
        {{"B", {}, ColumnSteel().x}, true, "角型鋼管(CFT)(Y)400"},
        {{"P", {"P", 400, 0, 12}}, false, "鋼管400"},
        {{"P", {"P", 400, 0, 12}}, true, "鋼管(CFT)400"},
        {{"C", kH, kH}, false, "クロスH"},
        {{"T", kH, kTee}, false, "XH+UT"},
        {{"T", kTee, kH}, false, "YH+RT"},
        {{"L", kH, kTee}, false, "XHR+UT"},
        {{"L", kTee, kH}, false, "YHU+RT"},
        {{"LYA", kTee, kTee}, false, "UT+RT"},
        {{"Q", kTee, kTee}, false, "RT+UT"},
    };
    for (const auto& c : cases) {
        // The name serves both as the element's id and as the start of its expected profile, so no
        // two cases may share one.
        AddColumn({.name = c.name, .top = c.steel, .filled = c.filled},
                  {.foot = {2, 2, 2}, .offset = {100, -50, 30}, .rotation = 30});
    }
    ImportInFull();
    for (const auto& c : cases) {
        EXPECT_THAT(ProfileOf(c.name), StartsWith(std::string("ZRK鉄骨柱-") + c.name));
        // Grid point 2, 2 on storey 2 is at 6000, 5000, 4000 and the storey is 3500 high; adding
        // 100, -50, 30 gives the foot, and the head rises by the same 30 to 7530.
        ExpectAxis(c.name, {6100, 4950, 4030}, {6100, 4950, 7530});
        const auto& column = ElementNamed(c.name).record.As<host::HostColumn>();
        EXPECT_NEAR(column.axisRotationAngle, std::numbers::pi / 6, 1e-12);
        EXPECT_EQ(column.relativeTopStory, 1);
        EXPECT_NEAR(column.topOffset, 0.03, 1e-12);
    }
}

TEST_F(SteelColumnsTest, OffsetsChooseTheSidesAndAreMeasuredFromTheAxis) {
    // With 3 in column 4 the web offsets count from the concrete faces: WX 300 becomes 300 - 800 /
    // 2 = -100 and WY -300 becomes -300 + 1000 / 2 = +200. Without it WX stays +300.
    const Cells fromFaces = {{4, 3}};
    const struct {
        ColumnSteel steel;
        // The sign of FX or FY picks the side a piece points to. An offset of exactly 1 or -1 adds
        // no distance, while 1.5 counts: 1.5 + 400 / 2 - 1000 / 2 = -298.50, but FY -1 gives 800 /
        // 2 - 400 / 2 = +200.
        Cells offsets; ///< from column 93 on: WX, FX, WY, FY
        const char* word;
        const char* ending;
    } cases[] = {
        {{"H", kH}, fromFaces + Cells{{93, 300.0}, {95, -300.0}}, "H形鋼", "13.0 (WX)-100.00 (WY)+200.00"},
        {{"H", kH}, {{93, 300.0}, {94, 1.0}}, "H形鋼", "13.0 (WX)+300.00"},
        {{"C", kH, kH}, {{94, 1.0}, {96, -50.0}}, "クロスH", "13.0 (FX)-300.00 (FY)+150.00"},
        {{"T", kH, kTee}, fromFaces + Cells{{94, 1.5}, {96, -1.0}}, "XH+DT", " 9.0 (WX)+100.00 (FX)-298.50"},
        {{"T", kTee, kH}, fromFaces + Cells{{94, 1.0}, {96, -1.0}}, "YH+RT", "13.0 (WY)-100.00 (FY)+200.00"},
        {{"T", kTee, kH}, {{94, -1.0}}, "YH+LT", "13.0"},
        {{"L", kH, kTee}, {{94, -1.0}}, "XHL+UT", " 9.0"},
        {{"L", kTee, kH}, {{96, -1.0}}, "YHD+RT", "13.0"},
        {{"LY", kTee, kTee}, {{94, -1.0}}, "UT+LT", " 9.0"},
        {{"LX", kTee, kTee}, {{94, -1.0}, {96, -1.0}}, "LT+DT", " 9.0"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Cells concrete = {{6, 1000.0}, {7, 800.0}};
        AddColumn({.name = std::to_string(i), .top = cases[i].steel, .more = concrete + cases[i].offsets});
    }
    ImportInFull();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Thicknesses are padded to four characters, hence the space before 9.0 in the endings.
        EXPECT_THAT(ProfileOf(std::to_string(i)),
                    AllOf(StartsWith(std::string("ZRK鉄骨柱-") + cases[i].word), EndsWith(cases[i].ending)));
    }
    // An H that points the other way has its corner on the other flange.
    ExpectAxis("6", {400, 0, 0}, {400, 0, 4000});
    // Case 7 has its H in Y, so the axis shifts by the H's depth of 400 along Y, where case 6
    // shifts along X.
    ExpectAxis("7", {0, 400, 0}, {0, 400, 4000});
}

TEST_F(SteelColumnsTest, ALeaningColumnEndsAtItsHeadWhicheverWayItsPlatesRun) {
    AddColumn({.name = "up"}, {.headOffset = {-600, 300, 0}});
    AddColumn({.name = "down"}, {.headOffset = {500, 0, 0}}, [](Member& member) {
        for (Solid& plate : member.solids) {
            // Moving the first four points to the back lists the plate from its other end without
            // moving any point; the axis must still run from foot to head.
            std::rotate(plate.points.begin(), plate.points.begin() + 4, plate.points.end());
        }
    });
    ImportInFull();
    ExpectAxis("up", {0, 0, 0}, {-600, 300, 4000});
    ExpectAxis("down", {0, 0, 0}, {500, 0, 4000});
}

TEST_F(SteelColumnsTest, OnlyABoxOnACrossIsTwoColumnsAndBothAreClassified) {
    AddColumn({.name = "two", .base = ColumnSteel{"C", kH, kH}});
    AddColumn({.name = "one", .base = ColumnSteel{"B", {"B", 500, 500, 22, 22}}});
    ImportInFull();

    const auto parts = ElementsNamed("two");
    ASSERT_EQ(parts.size(), 2);
    // The upper part comes first: the box from level 1000, where the steel changes, up to 4000,
    // then the cross below it.
    ExpectAxis(*parts[0], {0, 0, 1000}, {0, 0, 4000});
    ExpectAxis(*parts[1], {0, 0, 0}, {0, 0, 1000});
    EXPECT_THAT(ProfileOf(*parts[0]), StartsWith("ZRK鉄骨柱-角型鋼管(X)400"));
    EXPECT_THAT(ProfileOf(*parts[1]), StartsWith("ZRK鉄骨柱-クロスH"));
    EXPECT_EQ(parts[0]->classification, "柱");
    EXPECT_EQ(parts[1]->classification, "柱");
    // A box on a larger box stays one column over the full height and takes the profile of its top
    // steel.
    ExpectAxis("one", {0, 0, 0}, {0, 0, 4000});
    EXPECT_EQ(ProfileOf("one"), ProfileOf(*parts[0]));
}

TEST_F(SteelColumnsTest, APostStopsShortOfItsPinsAndHasNoOffsets) {
    settings[Setting::SteelEndGap] = 20;
    // Pins are given head first, and a 1 leaves the 20 mm gap while a 2 does not: {1, 2} lowers
    // the head from 7500 to 7480 and keeps the foot at 4000.
    AddColumn({.name = "head", .isPost = true}, {.foot = {2, 1, 2}, .rotation = 90, .pins = {1, 2}});
    // In a column these offsets would show as a WX distance and a downward tee; the post's profile
    // must carry neither.
    AddColumn({.name = "foot", .isPost = true, .top = {"T", kH, kTee}, .more = {{93, 50.0}, {96, -1.0}}},
              {.pins = {0, 1}});
    ImportInFull();

    ExpectAxis("head", {6000, 0, 4000}, {6000, 0, 7480});
    ExpectAxis("foot", {0, 0, 20}, {0, 0, 4000});
    const auto& post = ElementNamed("head").record.As<host::HostColumn>();
    EXPECT_NEAR(post.axisRotationAngle, std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(post.topOffset, -0.02, 1e-12);
    EXPECT_EQ(post.relativeTopStory, 0);
    EXPECT_EQ(ProfileOf("foot"), "ZRK鉄骨柱-XH+UT(X)400*200* 8.0*13.0 (Y)300*150* 7.0* 9.0");
}

TEST_F(SteelColumnsTest, APostOfTheLFamilyIsAnObjectThatIsNotTurned) {
    settings[Setting::SteelEndGap] = 20;
    // An L post gets the X or Y part by the axis of its H; LYA leads to LY and an empty pattern to
    // LX.
    const struct {
        ColumnSteel steel;
        const char* part;
        const char* pattern;
        std::array<const char*, 2> sides;
    } cases[] = {
        {{"L", kH, kTee}, "ZRK標準 S柱 L型X_2.gsm", "L", {"TMuki", "HMuki"}},
        {{"L", kTee, kH}, "ZRK標準 S柱 L型Y_2.gsm", "L", {"TMuki", "HMuki"}},
        {{"LYA", kTee, kH}, "ZRK標準 S柱 LY型_2.gsm", "LY", {"TxMuki", "TyMuki"}},
        {{"", kTee, kH}, "ZRK標準 S柱 LX型_2.gsm", "LX", {"TxMuki", "TyMuki"}},
    };
    for (const auto& c : cases) {
        AddColumn({.name = c.part, .isPost = true, .top = c.steel},
                  {.foot = {2, 2, 2}, .rotation = 45, .pins = {1, 1}});
    }
    ImportInFull();
    for (const auto& c : cases) {
        const Element& post = ElementNamed(c.part);
        EXPECT_EQ(post.part->Name(), c.part);
        EXPECT_THAT(ObjectPosition(host.project, post), IsAt({6000, 5000, 4020}));
        EXPECT_EQ(post.record.As<host::HostObject>().angle, 0);
        EXPECT_EQ(Text(post, "SCPat"), c.pattern);
        EXPECT_EQ(Text(post, c.sides[0]) + Text(post, c.sides[1]), "++");
        EXPECT_EQ(Text(post, "Typex") + Text(post, "Typey"), c.steel.x.shape + c.steel.y.shape);
    }
    // Lengths are in metres: the 3500 storey less a 20 mm gap at head and foot leaves 3.46.
    ExpectNumbers(cases[0].part, {{"MAT", 12},
                                  {"H", 3.46},
                                  {"Hx", 0.4F},
                                  {"Bx", 0.2F},
                                  {"twx", 0.008F},
                                  {"tfx", 0.013F},
                                  {"Rx", 0},
                                  {"Hy", 0.3F},
                                  {"By", 0.15F},
                                  {"twy", 0.007F},
                                  {"tfy", 0.009F},
                                  {"Ry", 0.01F}});
}

} // namespace
