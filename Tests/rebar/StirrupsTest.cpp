/*
 * Checks how the tie segments of a beam become one combined stirrup object, and how that object is
 * split into single stirrups. A test adds a beam, alters the zones, pitches or corners of its
 * detail, writes it and imports. ImportInFull shows the row after the split, by position and depth
 * of each stirrup; ImportUnsplit keeps the combined object, so that its own parameters can be
 * read. Expected rows are lists of offsets along the axis, in the order in which the stirrups are
 * created.
 */
#include "RebarTest.h"

using namespace support;
using sample::BeamSection;
using sample::Detail;
using sample::Node;

namespace {

const std::string kCombined = "梁スターラップ_4";
const std::string kStirrup = "梁スターラップ個別変換用_1";

constexpr Point3 kOrigin = {0, 0, 4000};
constexpr Point3 kAlongX = {1, 0, 0};

const Parameters kCovers = {{"L_Kaburi", 40}, {"R_Kaburi", 40}, {"U_Kaburi", 40}, {"D_Kaburi", 40}};

/// Of a girder of 6000 whose outer quarters have a pitch of 150 and whose centre has 200.
const std::vector<double> kOffsets = Join({Steps(0, 150, 11), Steps(1700, 200, 14), Steps(4500, 150, 11)});

/// The parameters of one zone of the combined object.
Parameters Zone(const std::string& prefix, double length, int size, int pitch, double depth = 700) {
    // Only sizes in this table can be asked for; at() throws for another one.
    const std::map<int, double> radii = {{10, 20.5}, {13, 26.5}, {16, 33}};
    return {
        {prefix + "Length", length},    {prefix + "Rkei", sample::Designation(size)},
        {prefix + "MATKind", "SD295"},  {prefix + "Pich", pitch},
        {prefix + "r", radii.at(size)}, {prefix + "BB", 400},
        {prefix + "DD", depth},
    };
}

class StirrupsTest : public RebarTest {
protected:
    /// 6000 long, from `kOrigin` along X.
    Detail AddFirstSpan(const BeamSection& section = {}, const sample::Cells& placement = {}) {
        return AddBeam({1, 1, 2}, {2, 1, 2}, section, placement);
    }

    /// Gives a parameter of the combined part another default.
    void SetDefault(const std::string& name, double number, const std::u16string& text = {}) {
        const standin::Part& part = *host.library.Find("ZRK標準 " + kCombined + ".gsm");
        auto defaults = part.Defaults();
        defaults[*part.FindParameter(name)].number = number;
        defaults[*part.FindParameter(name)].text = GS::UniString(text);
        host.library.Add(part.Name(), defaults);
    }

    std::vector<double> Depths() const {
        std::vector<double> depths;
        for (const Element* stirrup : Bars(kStirrup)) {
            // In the order of creation, which is the order ExpectRow uses for positions, so both
            // lists can be read side by side.
            depths.push_back(Number(*stirrup, "O_DD") * 1000);
        }
        return depths;
    }

    /// End zones of 900 deep and three gaps each, about a centre of 700 and two gaps.
    void ImportHaunchedGirder() {
        Write(AddFirstSpan({.endStirrups = {10, 500}, .centreStirrups = {10, 1500}, .more = {{8, 900}, {12, 900}}}));
        ImportInFull();
    }
};

// Pointwise also requires equal lengths, so a missing or additional stirrup fails here too.
auto AreNear(const std::vector<double>& expected) {
    return testing::Pointwise(testing::DoubleNear(0.01), expected);
}

TEST_F(StirrupsTest, TheyRunAlongTheGirderInEveryDirection) {
    struct Case {
        Node start;
        Node end;
        Point3 origin;
        Point3 direction;
        double angle;
    };
    // Each pair of nodes is 6000 apart, so one list of offsets fits them all. The last goes 4800
    // back in X and 3600 on in Y, which gives the direction of -0.8 and 0.6 and an angle of 180 -
    // 36.87 = 143.13.
    const Case cases[] = {
        {{1, 1, 2}, {2, 1, 2}, {0, 0, 4000}, {1, 0, 0}, 0},
        {{2, 1, 1}, {1, 1, 1}, {6000, 0, 0}, {-1, 0, 0}, 180},
        {{2, 2, 2}, {2, 3, 2}, {6000, 3600, 4000}, {0, 1, 0}, 90},
        {{2, 3, 3}, {2, 2, 3}, {6000, 9600, 7600}, {0, -1, 0}, 270},
        {{3, 1, 2}, {2, 2, 2}, {10800, 0, 4000}, {-0.8, 0.6, 0}, 143.13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        StartAfresh();
        Write(AddBeam(c.start, c.end));
        ImportInFull();
        ExpectRow(Positions(kStirrup), c.origin, c.direction, kOffsets);
        // The layer holds the single stirrups and nothing else, so the combined object must be
        // gone.
        EXPECT_EQ(ElementsOn("ZRK-肋筋").size(), kOffsets.size());
        EXPECT_NEAR(PlanAngle(*Bars(kStirrup).at(0)), c.angle, 0.005);
        ExpectAllParameters(
            *Bars(kStirrup).at(0),
            kCovers +
                Parameters{
                    {"rn", 2}, {"O_RKei", "D13"}, {"O_MATKind", "SD295"}, {"O_r", 26.5}, {"O_BB", 400}, {"O_DD", 700}});
    }
}

TEST_F(StirrupsTest, TheyClimbASlopedGirder) {
    Write(AddBeam({2, 1, 2}, {3, 1, 3}));
    ImportInFull();
    // The first stirrup's top is 46.5 under the girder's and so 6028 from the far end, at which distance the axis is at
    // 7600 - 0.6 * 6028. The end zones are measured square to their upright faces: 1200.
    ExpectRow(Positions(kStirrup), {6000, 0, 3983.2}, {0.8, 0, 0.6},
              Join({Steps(0, 150, 9), Steps(1400, 200, 17), Steps(4800, 150, 9)}), 0.2);
    // The climb is 36.87 degrees, and a girder that rises from its start has it with a negative
    // sign.
    ExpectParameters(*Bars(kStirrup).at(0), {{"SlantAngle", -36.87}});
}

TEST_F(StirrupsTest, ASmallBeamHasOneZoneAtItsTop) {
    Write(AddFirstSpan({.kind = "BBB"}));
    ImportInFull();
    // One pitch of 150 from end to end makes 40 gaps and 41 stirrups.
    ExpectRow(Positions(kStirrup), kOrigin, kAlongX, Steps(0, 150, 41));
    ExpectParameters(*Bars(kStirrup).at(0), {{"rn", 3}});
}

TEST_F(StirrupsTest, ABoundaryHasOneStirrupWhichIsTheThickerZones) {
    for (const auto& [endSize, centreSize] : {std::pair{13, 10}, {10, 13}, {13, 13}}) {
        StartAfresh();
        Write(AddFirstSpan({.endStirrups = {endSize, 150}, .centreStirrups = {centreSize, 200}}));
        ImportInFull();
        ExpectRow(Positions(kStirrup), kOrigin, kAlongX, kOffsets);
        // These are the indices of the stirrups at 1500 and 4500 in kOffsets. Whichever side has
        // the 13, the shared stirrup must have it as well.
        for (const int boundary : {10, 25}) {
            ExpectParameters(*Bars(kStirrup).at(boundary), {{"O_RKei", "D13"}});
        }
    }
}

TEST_F(StirrupsTest, EndZonesThatMeetShareAStirrup) {
    Detail detail = AddFirstSpan();
    // There is no centre zone here. The stirrup at 3000 ends the first zone and begins the other,
    // and it must come once: 0, 1000, 2000, 3000, then 3500 and on to 6000.
    detail.ties = {
        {.corners = sample::StirrupBox({kOrigin, {3000, 0, 4000}}, 300, 600), .pitch = 1000, .zone = 1},
        {.corners = sample::StirrupBox({{3000, 0, 4000}, {6000, 0, 4000}}, 300, 600), .pitch = 500, .zone = 3},
    };
    Write(detail);
    ImportInFull();
    ExpectRow(Positions(kStirrup), kOrigin, kAlongX, Join({Steps(0, 1000, 4), Steps(3500, 500, 6)}));
}

TEST_F(StirrupsTest, ARowRunsFromItsFirstZonesStartFaceToItsLastZonesEndFace) {
    // Lengths that the part would take for a zone that the object leaves out.
    SetDefault("L_Length", 1);
    SetDefault("R_Length", 1);
    // The centre zone's faces are at 1500 and 4500, the girder's ends at 0 and 6000.
    const std::pair<std::size_t, std::vector<double>> cases[] = {
        {0, Join({Steps(1500, 200, 15), Steps(4500, 150, 11)})},
        {2, Join({Steps(0, 150, 11), Steps(1700, 200, 15)})},
        {3, kOffsets}, // none missing
    };
    for (const auto& [missing, offsets] : cases) {
        SCOPED_TRACE(missing);
        StartAfresh();
        Detail detail = AddFirstSpan();
        // Index 3 is past the last segment, so that case erases nothing.
        if (missing < detail.ties.size()) {
            detail.ties.erase(detail.ties.begin() + static_cast<std::ptrdiff_t>(missing));
        }
        Write(detail);
        ImportInFull();
        ExpectRow(Positions(kStirrup), kOrigin, kAlongX, offsets);
    }
}

TEST_F(StirrupsTest, OddSegmentsLeaveTheOthersInPlace) {
    const std::pair<std::function<void(Detail&)>, std::vector<double>> cases[] = {
        {[](Detail& d) { d.ties[0].pitch = 0; }, Join({Steps(1500, 200, 15), Steps(4500, 150, 11)})},
        {[](Detail& d) { d.ties[1].pitch = -200; }, Join({Steps(0, 150, 11), Steps(4500, 150, 11)})},
        // No segment is the centre's, so that takes the first one's pitch.
        {[](Detail& d) { d.ties[1].zone = 7; }, Steps(0, 150, 41)},
        {[](Detail& d) { d.ties[0].zone = 11; }, kOffsets},
        {[](Detail& d) {
             d.ties.push_back({.corners = sample::StirrupBox({{6000, 0, 4000}, {6200, 0, 4000}}, 300, 600), .zone = 4});
         },
         Join({Steps(0, 150, 11), Steps(1700, 200, 15), Steps(4700, 150, 11)})},
    };
    for (const auto& [change, offsets] : cases) {
        SCOPED_TRACE(offsets.size());
        StartAfresh();
        Detail detail = AddFirstSpan();
        change(detail);
        Write(detail);
        ImportInFull();
        ExpectRow(Positions(kStirrup), kOrigin, kAlongX, offsets);
    }
}

TEST_F(StirrupsTest, StirrupsThatCannotBeLaidOutAreCounted) {
    // The second value is the number of combined objects that remain. Round ties and ties without
    // any pitch give no object at all. The other two cases give an object that cannot be split and
    // stays whole. Each case is one failure.
    const std::pair<std::function<void(Detail&)>, std::size_t> cases[] = {
        {[](Detail& d) { d.round = true; }, 0},
        {[](Detail& d) { d.ties[0].pitch = d.ties[1].pitch = d.ties[2].pitch = 0; }, 0},
        {[](Detail& d) { std::swap(d.ties[1].corners[0], d.ties[1].corners[1]); }, 1}, // a negative length
        {[](Detail& d) {
             // At a pitch of 150 this run would need more than 6e12 stirrups.
             d.ties[2].corners = sample::StirrupBox({kOrigin, {1e15, 0, 4000}}, 300, 600);
         },
         1},
    };
    for (const auto& [change, keptWhole] : cases) {
        StartAfresh();
        Detail detail = AddFirstSpan();
        change(detail);
        Write(detail);
        ImportWithFailures(1);
        EXPECT_EQ(Bars(kCombined).size(), keptWhole);
        // Nothing else may be on the layer, so a split that was given up has left no single
        // stirrups behind.
        EXPECT_EQ(ElementsOn("ZRK-肋筋").size(), keptWhole);
    }
}

TEST_F(StirrupsTest, ALoneStirrupTakesTheAxisDirection) {
    Detail detail = AddBeam({1, 2, 2}, {1, 3, 2});
    // Of the centre's three positions, 400 / 3 apart, the outer two belong to its neighbours.
    detail.ties[1].corners = sample::StirrupBox({{0, 5000, 4000}, {0, 5400, 4000}}, 300, 600);
    detail.ties[0].pitch = detail.ties[2].pitch = 2000;
    Write(detail);
    // The position and angle of the combined object are what is checked, and a split would remove
    // it.
    ImportUnsplit();
    EXPECT_THAT(Positions(kCombined), testing::ElementsAre(IsAt({0, 5000 + 400.0 / 3, 4000})));
    // A single position has no direction of its own; 90 is that of the axis, which runs along Y.
    EXPECT_NEAR(PlanAngle(*Bars(kCombined).at(0)), 90, 1e-9);
    ExpectParameters(*Bars(kCombined).at(0), {{"Rlvl", 0}});
}

TEST_F(StirrupsTest, ALoneStirrupOfASlopedSmallBeamStandsAtItsTopAsARowDoes) {
    Detail detail = AddBeam({2, 1, 2}, {3, 1, 3}, {.kind = "BBB"});
    // The axis runs through the middle, 350 under the top, and the stirrup is measured on it. Alone, it gives both
    // ends of the run one level, and is raised to the top all the same, as the outer stirrups of a row are.
    const auto onAxis = [](double along) { return Point3{6000 + 0.8 * along, 0, 3650 + 0.6 * along}; };
    detail.ties[1].corners = sample::StirrupBox({onAxis(2000), onAxis(2400)}, 300, 600);
    detail.ties[0].pitch = detail.ties[2].pitch = 2000;
    Write(detail);
    ImportUnsplit();
    // Of the centre's three positions, 400 / 3 apart, the outer two belong to its neighbours.
    EXPECT_THAT(Positions(kCombined), testing::ElementsAre(IsAt(onAxis(2000 + 400.0 / 3) + Point3{0, 0, 350})));
}

TEST_F(StirrupsTest, TheCombinedObjectHasTheZonesOfTheResolvedSection) {
    // An outer end of 900 deep and an inner one of 800, which the codes exchange.
    const BeamSection section = {.centreStirrups = {10, 200}, .more = {{6, "O"}, {8, 900}, {12, 800}}};
    const sample::Cells placement = {{7, 30.0}, {8, 50.0}, {18, "I"}, {19, "O"}};
    // The two girders share section and placement and differ in direction only. The small beam has
    // the same axis as the first girder and must still get its own section.
    Write(AddFirstSpan(section, placement));
    Write(AddBeam({1, 2, 2}, {1, 3, 2}, section, placement));
    Write(AddFirstSpan({.kind = "BBB", .more = {{4, "O"}, {6, 900}, {10, 800}}}));
    ImportUnsplit();

    const Elements objects = Bars(kCombined);
    ASSERT_EQ(objects.size(), 3U);
    const Parameters common = kCovers + Parameters{{"Length", 6000}, {"P_Length", 6000}};
    // The exchanged ends put the depth of 800 in the left zone and 900 in the right one.
    ExpectAllParameters(*objects[0],
                        common + Zone("L_", 1500, 13, 150, 800) + Zone("O_", 3000, 10, 200) +
                            Zone("R_", 1500, 13, 150, 900) +
                            Parameters{{"rn", 2}, {"Flag", 1}, {"L_Flag", 1}, {"R_Flag", 1}, {"eL", 30}, {"eR", 50}});
    // Along Y the same two placement values come out with the opposite sign.
    ExpectParameters(*objects[1], {{"eL", -30}, {"eR", -50}});
    // The girder's codes are not the small beam's, whose two free ends are outer ones.
    ExpectAllParameters(*objects[2], common + Zone("O_", 1500, 13, 150, 900) + Parameters{{"rn", 3}});
}

TEST_F(StirrupsTest, AHaunchFromEndToEndCarriesItsTaper) {
    // Code 11 puts the haunch in the left zone and 21 in the right one.
    for (const auto& [code, side] : {std::pair{11, std::string("L_")}, {21, "R_"}}) {
        StartAfresh();
        Detail detail = AddFirstSpan({.more = {{10, 600}, {12, 500}}});
        // The box is 807 deep at its start, which makes 900 of concrete, and 487 at its end.
        detail.ties = {
            {.corners = sample::StirrupBox({kOrigin, {6000, 0, 4000}}, 327, 807), .pitch = 650, .zone = code}};
        // Raising the two lower corners of the far end by 320 takes the depth there from 807 to
        // 487 and lifts the middle of the box by 160. That is why the total length below is the
        // hypotenuse of 6000 and 160, about 6002.13.
        detail.ties[0].corners[6].z += 320;
        detail.ties[0].corners[7].z += 320;
        Write(detail);
        ImportUnsplit();
        const double total = std::hypot(6000, 160);
        const double depth = code == 11 ? 600 : 500;
        // The concrete is the box plus 93, twice the cover of 40 and half a bar of 13. So 327
        // makes a width of 420, which is 20 over the section's 400, and 807 makes a depth of 900,
        // which is 300 or 400 over the haunch's own depth and 200 over the centre's 700.
        ExpectAllParameters(*Bars(kCombined).at(0), kCovers + Zone(side, 6000, 13, 650, depth) +
                                                        Zone("O_", total, 13, 650) +
                                                        Parameters{{"rn", 2},
                                                                   {"Length", total},
                                                                   {"P_Length", total},
                                                                   {"Flag", 1},
                                                                   {side + "Flag", 2},
                                                                   {side + "BB_Taper", 20},
                                                                   {side + "DD_Taper", 900 - depth},
                                                                   {"O_BB_Taper", 20},
                                                                   {"O_DD_Taper", 200}});
        // With code 21 the length is laid off backwards from the far end, so the object starts at
        // 6000 - 6002.13 = -2.13.
        EXPECT_THAT(Positions(kCombined).at(0), IsAt({code == 11 ? 0 : 6000 - total, 0, 4000}));
    }

    // A part of another make may take no taper, and the stirrups are as they should be without it. One that has the
    // tapers and refuses them leaves the combined object short of them, which is counted, beside the object that is not
    // split; once the split has replaced it by single stirrups, which carry no taper, nothing is lacking.
    const std::string part = "ZRK標準 " + kCombined + ".gsm";
    std::vector<std::string> tapers;
    for (const auto& parameter : host.library.Find(part)->Defaults()) {
        if (parameter.name.ends_with("_Taper")) {
            tapers.push_back(parameter.name);
        }
    }
    // Without any taper parameter both makes would be the same part and the loop below would prove
    // nothing.
    ASSERT_FALSE(tapers.empty());
    for (const auto& [make, lacking] : {std::pair{PartMake::Without, 0}, {PartMake::Refusing, 1}}) {
        SCOPED_TRACE(make == PartMake::Without ? "without" : "refusing");
        // Loaded anew for each make, so that the second does not build on the part as the first
        // left it. The model still holds the haunch of the last case above.
        host.library = standin::Library::Load();
        RemakePart(host.library, part, tapers, make);
        host.project = standin::MakeTemplateProject();
        FailCalls("GetSelection");
        const CommandReport unsplit = Import();
        host.failCall = nullptr;
        // Each combined object counts once for not being split, and the refused tapers add one
        // more.
        EXPECT_EQ(FailureCount(unsplit), static_cast<int>(Bars(kCombined).size()) + lacking);

        // A new project, so that only stirrups of the second import are found.
        host.project = standin::MakeTemplateProject();
        const CommandReport split = Import();
        EXPECT_TRUE(split.CompletedInFull()) << ClosingMessage(split);
        EXPECT_FALSE(Bars(kStirrup).empty());
    }
}

TEST_F(StirrupsTest, AHaunchThatLeavesTheRunTakesNoPart) {
    Detail detail = AddFirstSpan();
    // The first segment falls from 4300 to 4000 while the second runs level. Only the second is
    // laid out: the object is 5000 long instead of 6000, and the haunch with its pitch of 2000
    // does not appear.
    detail.ties = {
        {.corners = sample::StirrupBox({{0, 0, 4300}, {1000, 0, 4000}}, 300, 600), .pitch = 2000, .zone = 11},
        {.corners = sample::StirrupBox({{1000, 0, 4000}, {6000, 0, 4000}}, 300, 600), .pitch = 1000, .zone = 13},
    };
    Write(detail);
    ImportUnsplit();
    ExpectParameters(*Bars(kCombined).at(0),
                     Zone("L_", 5000, 13, 1000) + Parameters{{"Length", 5000}, {"L_Flag", 2}, {"R_Flag", 0}});
}

TEST_F(StirrupsTest, SingleLegStirrupsStayOneObject) {
    Write(AddFirstSpan({.centreStirrups = {10, 200}, .more = {{58, 1}, {11, 350}, {12, 600}}}));
    ImportInFull();
    // The import is complete and still leaves one object, so a single-leg row is not split and
    // that is no failure.
    ASSERT_EQ(ElementsOn("ZRK-肋筋").size(), 1U);
    // This part has one size and pitch for the whole row but a section for each end: the girder's
    // 400 by 700 on the left and 350 by 600 on the right.
    ExpectAllParameters(*Bars("梁スターラップ単").at(0), kCovers + Parameters{{"rn", 2},
                                                                              {"Length", 6000},
                                                                              {"P_Length", 6000},
                                                                              {"RKei", "D10"},
                                                                              {"MATKind", "SD295"},
                                                                              {"Pich", 200},
                                                                              {"r", 20.5},
                                                                              {"L_BB", 400},
                                                                              {"L_DD", 700},
                                                                              {"R_BB", 350},
                                                                              {"R_DD", 600},
                                                                              {"type", "左"}});
}

TEST_F(StirrupsTest, AHaunchTapersToTheCentreAndItsLastStirrupStandsAside) {
    ImportHaunchedGirder();
    // The haunch ends with a stirrup of its own at 1525, 25 beside the centre's at 1500, and the
    // other haunch begins at 4525 beside 4500. The list follows creation, so 1525 comes before
    // 1500.
    ExpectRow(Positions(kStirrup), kOrigin, kAlongX, {0, 500, 1000, 1525, 1500, 3000, 4500, 4525, 5000, 5500, 6000});
    // The depth falls by 200 / 3 = 66.67 with each of the three gaps. Both stirrups at a boundary
    // are 700 deep.
    EXPECT_THAT(Depths(), AreNear({900, 833.33, 766.67, 700, 700, 700, 700, 700, 766.67, 833.33, 900}));
}

TEST_F(StirrupsTest, ThePartsOwnSettingsShapeAHaunch) {
    SetDefault("HType", 0, u"DH");
    ImportHaunchedGirder();
    // With this text the end zones keep 900 throughout, and the depth changes at once at the
    // centre.
    EXPECT_THAT(Depths(), AreNear({900, 900, 900, 900, 700, 700, 700, 900, 900, 900, 900}));
    // The default is restored, number and text, so that the next setting is tested alone.
    SetDefault("HType", 0);

    StartAfresh();
    SetDefault("TFlag", 1);
    ImportHaunchedGirder();
    // Eight stirrups instead of eleven.
    EXPECT_THAT(Depths(), AreNear({900, 910, 853.33, 700, 700, 710, 786.67, 900}));
    SetDefault("TFlag", 0);

    // In four steps of 50, and 0.354 more for a cover of 40 under a slope of 200 in 1500.
    const std::vector<double> cantilevers[] = {
        {900, 850.35, 805.35, 760.35, 700, 700, 750.35, 805.35, 860.35},
        {865.35, 810.35, 755.35, 700, 700, 765.35, 810.35, 855.35, 900},
    };
    for (const int flag : {1, 2}) {
        StartAfresh();
        SetDefault("CGFlag", flag);
        ImportHaunchedGirder();
        // With either flag a boundary has a single stirrup, which makes nine in all. Flag 1 gives
        // the first stirrup the full 900, flag 2 the last one.
        ExpectRow(Positions(kStirrup), kOrigin, kAlongX, {0, 500, 1000, 1500, 3000, 4500, 5000, 5500, 6000});
        EXPECT_THAT(Depths(), AreNear(cantilevers[flag - 1]));
    }
}

TEST_F(StirrupsTest, ADetailFindsItsOwnMemberWhateverTheRangeAndTheOrder) {
    // Each beam has its own depth, so the depth of a stirrup tells which member its detail was
    // matched with. A pitch of 1500 over 6000 gives five stirrups for each.
    const auto addSmallBeam = [&](Node start, const std::string& name, double depth) {
        return AddBeam(start, {2, start.y, start.level},
                       {.kind = "BBB", .name = name, .depth = depth, .endStirrups = {13, 1500}});
    };
    // This beam shares its axis with B2 and has no detail; its 300 must not turn up anywhere.
    addSmallBeam({1, 1, 2}, "B999", 300);
    const Detail aside = addSmallBeam({1, 2, 3}, "B1", 400);
    // B2 is on story 2 and outside the range set below, so its stirrups of 500 are left out.
    Write(addSmallBeam({1, 1, 2}, "B2", 500));
    Write(addSmallBeam({1, 1, 3}, "B3", 600));
    Write(aside);
    Write(aside); // its member is taken
    using enum Setting;
    settings[RebarRangeFilter] = 1;
    settings[RebarMinStory] = settings[RebarMaxStory] = settings[RebarMaxGridX] = settings[RebarMaxGridY] = 3;
    ImportInFull();
    // The stirrups follow the order in which the details were written, B3 before B1, not that of
    // the members. The repeated detail adds none and is not counted as a failure.
    EXPECT_THAT(Depths(), AreNear(Join({Steps(600, 0, 5), Steps(400, 0, 5)})));
}

} // namespace
