// Every cell holds its column's number and a half, so a field tells where it came from and whether it kept its type.
#include "data/BasePlates.h"
#include "data/BeamPlacements.h"
#include "data/Braces.h"
#include "data/ColumnPlacements.h"
#include "data/Details.h"
#include "data/Foundations.h"
#include "data/Joints.h"
#include "data/Members.h"
#include "data/ReaderTest.h"
#include "data/Slabs.h"
#include "data/Walls.h"
#include "sample/Schema.h"

#include <cmath>

namespace data {
namespace {

/// A field's column, marked "i" for an integer, "r" for a real, "t" for a text, and "g" for the steel grade of the
/// number in it. A field that was not filled is "-".
std::string Source(std::int32_t field) {
    // An integer field drops the half, so a cell of 3.5 gives "i3". Zero counts as not filled,
    // which means an integer read from column 0 (0.5, cut to 0) would show as "-" too.
    return field != 0 ? "i" + std::to_string(field) : "-";
}

std::string Source(double field) {
    // A real that kept its type still has the half, so 3.5 gives "r3". A whole number here means
    // the value passed through an integer on its way, and 3.0 gives "cut3", which matches no
    // expected mark and fails the comparison.
    return field != 0 ? (field == std::floor(field) ? "cut" : "r") + std::to_string(static_cast<int>(field)) : "-";
}

std::string Source(const std::string& field) {
    // Only text ending in ".5" is taken for a column, so "12.5" gives "t12". Other text comes back
    // unchanged, which lets grades such as "g81" and words such as "web" or "WWW" stand in the
    // expected strings as they are.
    return field.ends_with(".5") ? "t" + field.substr(0, field.size() - 2) : field.empty() ? "-" : field;
}

template <typename Value, std::size_t Count>
std::string Source(const std::array<Value, Count>& fields);

template <typename... Values>
std::string Source(const std::tuple<Values...>& fields);

// Declared ahead of its body because the struct overloads below already call it, while the body in
// turn calls them.
template <typename First, typename... Rest>
std::string Sources(const First& first, const Rest&... rest);

// The order left, down, right, up, all is the order of the expected strings. A table with no
// column for the last one ends in "-", as in "r20 r21 r22 r23 -".
std::string Source(const Faces& f) {
    return Sources(f.left, f.down, f.right, f.up, f.all);
}
// Count comes before diameter, so a pair from columns 19 and 20 reads "i19 t20".
std::string Source(const CountedBars& b) {
    return Sources(b.count, b.diameter);
}
std::string Source(const SpacedBars& b) {
    return Sources(b.diameter, b.pitch);
}
std::string Source(const BarGroup& b) {
    return Sources(b.diameter1, b.diameter2, b.pitch);
}
// The order here must match kSteel mark for mark, with the grade last.
std::string Source(const SteelPiece& s) {
    return Sources(s.shape, s.h, s.b, s.tw, s.tf, s.r, s.grade);
}
std::string Source(const SplicePlate& p) {
    return Sources(p.thickness, p.width, p.length);
}
// Eight fields of its own and two plates of three sizes make 14 entries, the length of kFlange.
// Changing the order here means changing that string as well.
std::string Source(const FlangeSplice& f) {
    return Sources(f.isZigzag, f.nf, f.mf, f.kubiL, f.g1, f.g2, f.pitch, f.e1, f.outside, f.inside);
}
// Six fields and one plate of three sizes make nine entries, the length of kWeb.
std::string Source(const WebSplice& w) {
    return Sources(w.mw, w.nw, w.kubiL, w.pitchDepth, w.pitch, w.e1, w.plate);
}

template <typename Value, std::size_t Count>
std::string Source(const std::array<Value, Count>& fields) {
    // The elements are unpacked into one Sources call, and each goes through Source again, so
    // arrays of structs or of tuples flatten into one line. An array of no elements would not
    // compile, since Sources needs a first argument.
    return std::apply([](const auto&... field) { return Sources(field...); }, fields);
}

template <typename... Values>
std::string Source(const std::tuple<Values...>& fields) {
    return std::apply([](const auto&... field) { return Sources(field...); }, fields);
}

template <typename First, typename... Rest>
std::string Sources(const First& first, const Rest&... rest) {
    // The fold starts with the first text and puts a space before each later one, so a single
    // argument gets no space. Source overloads must be declared above this body: for standard and
    // built-in types, lookup by argument type does not reach this unnamed namespace.
    return (Source(first) + ... + (" " + Source(rest)));
}

/// Neighbouring columns from `first` on, one per mark; a "_" is a column that no field takes.
std::string From(int first, std::string_view marks) {
    // Builds the expected text in the form that Sources gives for the real fields. From(1,
    // "it_rr") becomes "i1 t2 r4 r5".
    std::string sources;
    for (const char mark : marks) {
        if (mark != '_') {
            // The inner parentheses matter: they join the mark to a std::string first. Without
            // them the mark would be added to a char pointer and move it instead of adding a
            // letter.
            sources += (sources.empty() ? "" : " ") + (mark + std::to_string(first));
        }
        // The number advances for "_" as well, so the marks after a gap keep their true columns.
        ++first;
    }
    return sources;
}

// Seven neighbouring columns of one steel piece: From(75, kSteel) runs from "t75" to "g81".
constexpr std::string_view kSteel = "trrrrrg";
constexpr std::string_view kFlange = "iiirrrrrrrrrrr";
constexpr std::string_view kWeb = "iirrrrrrr";
// Six groups of two diameters and a pitch take 18 columns, so a block starting at 27 ends at 44
// and the next one starts at 45.
constexpr std::string_view kSixBarGroups = "ttrttrttrttrttrttr";
// Row id put into column 0 of the placement tables and passed to the Select calls, so both sides
// must use the same number.
constexpr int kId = 77;

class ColumnMapsTest : public ReaderTest {
protected:
    // Material row n holds "g" and n as text, so a grade cell of 81.5, looked up as material 81,
    // reads back as "g81". The rows end at 99 and the highest grade column compared is 95; a grade
    // column beyond 99 would need more rows.
    ColumnMapsTest() {
        for (int number = 1; number < 100; ++number) {
            model.Insert("KOZAI", {{0, number}, {1, "g"}, {2, std::to_string(number)}});
        }
    }

    // Fills a whole row of the table, with column + 0.5 in each column that the schema counts. The
    // table name must be spelled exactly as in the schema, as "BSIGsta" is, because the found
    // entry is used at once.
    void Write(const std::string& table, const sample::Cells& keys = {}) {
        sample::Cells cells;
        const auto schema = std::ranges::find(sample::GetSchema(), table, &sample::TableSchema::name);
        for (int column = 0; column < schema->columnCount; ++column) {
            cells.push_back({column, column + 0.5});
        }
        // Keys go behind the default cells, so a column can appear twice, first as 0.5 and then as
        // 77. The tests count on the later cell being the one stored.
        cells.insert(cells.end(), keys.begin(), keys.end());
        model.Insert(table, cells);
    }

    /// Nodes 1 and 2 are the first two along X.
    static void ExpectHead(const TwoNodePlacement& placement) {
        // The default cells 1.5 and 2.5 in columns 1 and 2 become node numbers 1 and 2, so a
        // placement needs no key for its nodes. The grid and position checks then show that the
        // nodes themselves were looked up.
        EXPECT_EQ(Sources(placement.startNodeId, placement.endNodeId), "i1 i2");
        EXPECT_EQ(placement.start.gridX, 1);
        EXPECT_EQ(placement.end.gridX, 2);
        EXPECT_EQ(placement.end.position, (Point3D{6000, 0, 0}));
    }

    // A placement on one node uses only column 1, so its section name comes from column 2, where a
    // placement on two nodes has it in column 3. The type of the record picks the overload.
    static void ExpectHead(const OneNodePlacement& placement) {
        EXPECT_EQ(placement.nodeId, 1);
        EXPECT_EQ(placement.node.gridX, 1);
    }

    static void ExpectOutline(const Table<PlacementVertexRecord>& vertices) {
        // A failed assertion leaves only this helper, before vertex 1 is read; the calling test
        // goes on.
        ASSERT_EQ(vertices.Count(), 4);
        EXPECT_EQ(vertices[1].nodeId, 2);
        EXPECT_EQ(vertices[1].node.gridX, 2);
        // The callers write the point row with number 1 in its column 1, so vertex 1 shows that
        // row's default cells: node from 2, offset from 3 to 5 with the halves kept, and column 6
        // as a whole number.
        EXPECT_EQ(vertices[1].offset, (Point3D{3.5, 4.5, 5.5}));
        EXPECT_EQ(vertices[1].value6, 6);
    }
};

// Both kinds of section go through one set of checks, because their columns follow the same layout
// at a fixed distance.
TEST_F(ColumnMapsTest, GirderAndBeamSections) {
    Write("GGGSTA", {{0, "GGG"}});
    Write("BBBSTA", {{0, "BBB"}});
    ASSERT_EQ(Read(), std::nullopt);

    const BeamSectionRecord& girder = gGirderSectionsGGG[1];
    const BeamSectionRecord& beam = gBeamSectionsBBB[1];
    // Only the girder row has a story range. The joint name is checked apart from the loop because
    // it does not keep the distance of the other columns: 105 against 104.
    EXPECT_EQ(Sources(girder.stories.from, girder.stories.to, girder.jointName), "i1 i2 t105");
    EXPECT_EQ(Sources(beam.stories.from, beam.stories.to, beam.jointName), "- - t104");
    for (const auto& [s, name] : {std::pair(girder, 3), std::pair(beam, 1)}) {
        // The section name sits in column 3 for girders and 1 for beams, so beam columns lie two
        // lower: the start bars begin at 15 for a girder and at 13 for a beam.
        const int shift = name - 3;
        const auto& [start, center, end] = s.concrete;
        EXPECT_EQ(Sources(s.sectionName, s.rcType, start.width, start.depth, center.width, center.depth, end.width,
                          end.depth, start.length, end.length),
                  From(name, "t__trrrrrrrr"));
        EXPECT_EQ(Sources(s.webBars, start.cutOff, end.cutOff, s.steelType), From(69 + shift, "it_rrt"));
        EXPECT_EQ(Sources(s.steel.start.haunchLength, s.steel.end.haunchLength, s.steel.start.extraPair,
                          s.steel.center.extraPair, s.steel.end.extraPair, s.stored.tailCode),
                  From(96 + shift, "rrrrrrrri"));
        EXPECT_EQ(Sources(s.stored.extraText, s.stored.extraCode), From(4 + shift, "ti"));
        // First columns per zone, in girder numbering. The blocks join up: 14 bar columns from 15
        // lead to 29, 43 and then 57, four stirrup columns each lead to 69, and seven steel
        // columns from 75 lead to 82, 89 and 96. The zone is reached by its enum value here, while
        // the sizes above go by name.
        for (const auto& [zone, bars, stirrups, steel] :
             {std::tuple(BeamZone::Start, 15, 57, 75), std::tuple(BeamZone::Center, 29, 61, 82),
              std::tuple(BeamZone::End, 43, 65, 89)}) {
            const ConcreteZone& z = s.concrete[zone];
            EXPECT_EQ(Sources(z.thickBarDiameter, z.thinBarDiameter, z.barCounts),
                      From(bars + shift, "ttiiiiiiiiiiii"));
            EXPECT_EQ(Sources(z.stirrups.diameter, z.stirrups.count, z.stirrups.suffix, z.stirrups.pitch),
                      From(stirrups + shift, "titr"));
            EXPECT_EQ(Source(s.steel[zone]), From(steel + shift, kSteel));
            // The material number and the grade come from the same cell, the seventh of the piece:
            // for the girder's start, 75 + 6 = 81 gives both 81 and "g81".
            EXPECT_EQ(s.steel[zone].materialNo, steel + shift + 6);
        }
    }
}

TEST_F(ColumnMapsTest, ColumnSections) {
    for (const char* table : {"CCCSTA", "PPPSTA", "FCCSTA", "NNNSTA"}) {
        Write(table);
    }
    ASSERT_EQ(Read(), std::nullopt);

    const ColumnSectionRecord& column = gColumnSections[1];
    const ColumnSectionRecord& post = gPostSections[1];
    const ColumnSectionRecord& footing = gFoundationColumnSections[1];
    // Columns and posts share one layout. Foundation columns have no story range and no kind code,
    // so from the type code on their columns lie three lower: 5 becomes 2, and the top bars start
    // at 6 instead of 9.
    for (const auto& [s, shift] : {std::pair(column, 0), std::pair(post, 0), std::pair(footing, -3)}) {
        EXPECT_EQ(Sources(s.typeCode, s.sizeX, s.sizeY, s.rcKind), From(5 + shift, "trrt"));
        for (const auto& [end, bars, hoops, axial, spacers] :
             {std::tuple(ColumnEnd::Top, 9, 29, 39, 55), std::tuple(ColumnEnd::Base, 19, 34, 47, 57)}) {
            const ColumnBars& b = s.bars[end];
            EXPECT_EQ(Sources(b.thickBarDiameter, b.thinBarDiameter, b.barCounts), From(bars + shift, "ttiiiiiiii"));
            EXPECT_EQ(Sources(b.hoops.diameter, b.hoops.countX, b.hoops.countY, b.hoops.type, b.hoops.pitch),
                      From(hoops + shift, "tiitr"));
            EXPECT_EQ(
                Sources(b.axial.thickDiameter, b.axial.thinDiameter, b.axial.counts, b.axial.centerX, b.axial.centerY),
                From(axial + shift, "ttiiiirr"));
            EXPECT_EQ(Source(b.spacers), From(spacers + shift, "tr"));
        }
    }
    // Foundation columns stay out of this loop: their row ends at the tail code in column 56,
    // before the steel begins.
    for (const ColumnSectionRecord& s : {column, post}) {
        const auto& [top, base] = s.steel;
        EXPECT_EQ(Sources(s.stories.from, s.stories.to, s.sectionName, s.kindCode), "i1 i2 t3 i4");
        EXPECT_EQ(Sources(s.stored.steelType, s.stored.baseFillCode, s.stored.steelCode92, s.stored.tailCode),
                  "t59 t77 t92 i101");
        // The fill code stands between the top type and the top steel, so it is listed there to
        // keep the columns in a row. At the base the same place, column 77, belongs to a stored
        // field and is left as a gap.
        EXPECT_EQ(Sources(top.type, s.fillCode, top.x, top.y), From(60, "tttrrrrrgtrrrrrg"));
        EXPECT_EQ(Sources(base.type, base.x, base.y), From(76, "t_trrrrrgtrrrrrg"));
        EXPECT_EQ(Sources(top.offsets.wx, top.offsets.fx, top.offsets.wy, top.offsets.fy, base.offsets.wx,
                          base.offsets.fx, base.offsets.wy, base.offsets.fy),
                  From(93, "rrrrrrrr"));
    }
    for (const auto& [h, first] :
         {std::pair(column.bars.top.jointHoops, 102), std::pair(column.bars.base.jointHoops, 107)}) {
        EXPECT_EQ(Sources(h.diameter, h.countX, h.countY, h.pitch, h.grade), From(first, "tiirt"));
    }
    // The joint hoops and the joint name are filled for columns only; a post leaves them empty
    // although its other columns match.
    EXPECT_EQ(Sources(column.jointName, post.jointName, post.bars.top.jointHoops.pitch), "t112 - -");
    EXPECT_EQ(Sources(footing.sectionName, footing.stories.to, footing.kindCode, footing.stored.tailCode),
              "t1 - - i56");

    const ColumnBaseSectionRecord& w = gColumnBaseSections[1];
    EXPECT_EQ(
        Sources(w.story, w.sectionName, w.sizeX, w.sizeY, w.mainBarDiameter, w.mainBarCountX, w.mainBarCountY, w.bands),
        From(1, "it_rr_tiitr"));
    EXPECT_EQ(Sources(w.stored.code3, w.stored.value6, w.stored.values12To18, w.stored.values19To25, w.stored.value26),
              "t3 r6 " + From(12, "iririrriririrri"));
}

TEST_F(ColumnMapsTest, Joints) {
    for (const char* table : {"GJTSTA", "CJTSTA", "BSIGsta"}) {
        Write(table);
    }
    // Besides the default row, whose codes 2.5 and 3.5 read as 2 and 3, these two rows try the
    // ends of the code ranges: 1 and 0 in the first, 3 and 4 in the second.
    Write("BSIGsta", {{1, "low"}, {2, 1}, {3, 0}});
    Write("BSIGsta", {{1, "high"}, {2, 3}, {3, 4}});
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_TRUE(SelectGirderJointSection("1.5") && SelectColumnJointSection("1.5") && SelectBeamJointSection("1.5"));

    const GirderJointSectionRecord& g = gCurrentGirderJointSection;
    EXPECT_EQ(Sources(g.name, g.nameBolt, g.strengthBolt, g.strengthPlate, g.clearance), From(1, "tttgr"));
    EXPECT_EQ(Sources(g.flange, g.web), From(6, kFlange) + " " + From(20, kWeb));

    const ColumnJointSectionRecord& c = gCurrentColumnJointSection;
    EXPECT_EQ(Sources(c.name, c.type, c.nameBolt, c.strengthBolt, c.strengthPlate, c.offsetHX, c.offsetHY, c.clearance),
              From(1, "ttttgrrr"));
    // Each direction takes 14 + 9 + 9 = 32 columns, so x runs from 9 to 40 and y from 41 to 72,
    // with the tail code next at 73.
    EXPECT_EQ(Sources(c.x.flange, c.x.webLong, c.x.webShort),
              From(9, kFlange) + " " + From(23, kWeb) + " " + From(32, kWeb));
    EXPECT_EQ(Sources(c.y.flange, c.y.webLong, c.y.webShort),
              From(41, kFlange) + " " + From(55, kWeb) + " " + From(64, kWeb));

    const BeamJointSectionRecord& b = gCurrentBeamJointSection;
    EXPECT_EQ(Sources(b.name, b.gussetStrengthPlate, b.gussetThickness, b.nameBolt, b.strengthBolt, b.m, b.pitchDepth,
                      b.n, b.pitch, b.kubiL, b.clearance, b.flangeCut),
              From(1, "t__grttirirrrr"));
    EXPECT_EQ(Sources(b.e1, b.e2, b.e3, b.e4, b.h1, b.h2, b.ey, b.ez, b.r, b.ribStrengthPlate, b.ribThickness),
              From(15, "rrrrrrrrrgr"));
    EXPECT_EQ(Sources(g.plateMaterialNo, g.tailCode, c.plateMaterialNo, c.tailCode), "i4 i29 i5 i73");
    EXPECT_EQ(Sources(b.connectionCode, b.flangeCode, b.gussetMaterialNo, b.ribMaterialNo, b.tailCode),
              "i2 i3 i4 i24 i26");
    // Connection codes 1, 2 and 3 give "gap", "web" and "splice". Flange code 3 gives
    // "both_sides", while 0 and 4 leave the type empty. The record is held by reference to the
    // current selection, so each Select changes what is compared; a copy would keep showing the
    // first row.
    for (const auto& [name, types] :
         {std::pair("1.5", "web both_sides"), std::pair("low", "gap -"), std::pair("high", "splice -")}) {
        ASSERT_TRUE(SelectBeamJointSection(name));
        EXPECT_EQ(Sources(b.connectionType, b.flangeType), types);
    }
}

TEST_F(ColumnMapsTest, GirderBeamAndBracePlacements) {
    for (const char* table : {"GGGHAI", "KOBTHAI", "BRATHAI", "BRACSTA"}) {
        Write(table, {{0, kId}});
    }
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_TRUE(SelectGirderPlacement(kId) && SelectBeamPlacement(kId) && SelectBracePlacement(kId));

    const GirderPlacementRecord& g = gCurrentGirderPlacement;
    ExpectHead(g);
    EXPECT_EQ(Sources(g.channelFlag, g.sectionName, g.eccentricityLeft, g.eccentricityRight, g.cantilever, g.startCode,
                      g.endCode, g.guid),
              "i3 t4 r7 r8 r9 t18 t19 t84");
    // Neither group of a girder has a column for all faces, hence the closing "-" in both.
    EXPECT_EQ(Sources(g.fukashi, g.kaburi), "r20 r21 r22 r23 - r42 r43 r44 r45 -");
    EXPECT_EQ(Sources(g.channelSide, g.steelEccentricityLeft, g.steelEccentricityRight, g.deLength, g.startJoint.flag,
                      g.startJoint.distance, g.endJoint.flag, g.endJoint.distance, g.startPin, g.endPin),
              From(62, "trrriririi"));
    // The gap of six covers columns 18 to 23, checked above as end codes and face thicknesses. The
    // groups after it each hold a text, an integer and a real.
    EXPECT_EQ(Sources(g.stored.values10To17, g.stored.groups24To41), From(10, "rrrrrrrr______tirtirtirtirtirtir"));
    // The array is not in column order: column 47 comes ninth, between 54 and 55, so the expected
    // text is put together from three parts.
    EXPECT_EQ(Sources(g.stored.ints46To61, g.stored.ints85To86),
              From(46, "i_iiiiiii") + " i47 " + From(55, "iiiiiii") + " i85 i86");
    // Truncation must give integers and not just whole reals: 20.5 has to come out as "i20", where
    // a real 20.0 would show as "cut20".
    const toolkit::FaceThicknesses whole = g.fukashi.Truncated();
    EXPECT_EQ(Sources(whole.left, whole.down, whole.right, whole.up), From(20, "iiii"));

    const BeamPlacementRecord& b = gCurrentBeamPlacement;
    ExpectHead(b);
    EXPECT_EQ(Sources(b.sectionName, b.fukashi, b.startPin, b.endPin, b.axisRotation, b.guid),
              "t3 r10 r11 r12 r13 - i14 i15 r16 t24");
    EXPECT_EQ(Sources(b.stored.values4To9, b.stored.text17, b.stored.ints25To26), From(4, "rrrrrr") + " t17 i25 i26");

    const BracePlacementRecord& v = gCurrentBracePlacement;
    ExpectHead(v);
    // The kind is cast to a number so that Source can show its column, 32.
    EXPECT_EQ(Sources(v.sectionName, v.startPin, v.endPin, v.axisRotation, v.guid, static_cast<int>(v.braceKind),
                      v.braceType, v.groupId),
              "t9 i12 i13 r14 t29 i32 i33 i34");
    EXPECT_EQ(Sources(v.stored.values3To8, v.stored.values15To16, v.stored.ints30To31),
              From(3, "rrrrrr") + " r15 r16 i30 i31");
    const BraceSectionRecord& s = gBraceSections[1];
    EXPECT_EQ(Sources(s.sectionName, s.shapeCode, s.dimensions, s.steelGrade), From(1, "ttrrrrrg"));
    EXPECT_EQ(Sources(s.materialNo, s.tailCode), "i8 i9");
}

TEST_F(ColumnMapsTest, ColumnPlacements) {
    for (const char* table : {"CCCHAI", "FCCHAI", "PPTHAI", "NNNHAI"}) {
        Write(table, {{0, kId}});
    }
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_TRUE(SelectColumnPlacement(kId) && SelectFoundationColumnPlacement(kId) && SelectPostPlacement(kId) &&
                SelectColumnBasePlacement(kId));

    const ColumnPlacementRecord& c = gCurrentColumnPlacement;
    ExpectHead(c);
    EXPECT_EQ(Sources(c.sectionName, c.rotation, c.steelRotation, c.twoPartFlag, c.startPin, c.endPin, c.guid),
              "t3 r4 r57 i58 i60 i61 t74");
    EXPECT_EQ(Sources(c.fukashi, c.kaburi), "r11 r12 r13 r14 r15 r31 r32 r33 r34 r35");
    // The five skipped columns, 11 to 15, are the face thicknesses compared just above.
    EXPECT_EQ(Sources(c.stored.values5To10, c.stored.groups16To30), From(5, "rrrrrr_____tirtirtirtirtir"));
    EXPECT_EQ(Sources(c.stored.ints36To55, c.stored.rotationA, c.stored.value59, c.stored.ints75To76),
              From(36, std::string(20, 'i')) + " r56 r59 i75 i76");

    const FoundationColumnPlacementRecord& f = gCurrentFoundationColumnPlacement;
    ExpectHead(f);
    EXPECT_EQ(Sources(f.sectionName, f.rotation, f.levelStory, f.fukashi, f.kaburi, f.guid),
              "t2 r3 i4 r9 r10 r11 r12 r13 r49 r50 r51 r52 r53 t66");
    EXPECT_EQ(Sources(f.stored.values5To8, f.stored.groups14To28, f.stored.ints29To48, f.stored.int67),
              From(5, "rrrr_____tirtirtirtirtir" + std::string(20, 'i')) + " i67");

    const PostPlacementRecord& p = gCurrentPostPlacement;
    ExpectHead(p);
    EXPECT_EQ(Sources(p.sectionName, p.startPin, p.endPin, p.rotation, p.guid), "t3 i5 i6 r13 t27");
    // The gaps are the pins in columns 5 and 6 and the rotation in column 13, which have fields of
    // their own.
    EXPECT_EQ(Sources(p.stored.value4, p.stored.values7To12, p.stored.value14, p.stored.ints28To29),
              From(4, "r__rrrrrr_r") + " i28 i29");

    const ColumnBasePlacementRecord& w = gCurrentColumnBasePlacement;
    ExpectHead(w);
    EXPECT_EQ(Sources(w.sectionName, w.fukashi, w.guid), "t2 r7 r8 r9 r10 r11 t24");
    EXPECT_EQ(Sources(w.stored.values3To6, w.stored.int25), "r3 r4 r5 r6 i25");
}

TEST_F(ColumnMapsTest, FoundationsAndPiles) {
    for (const char* table : {"FFFSTA", "KUISTA", "FFFHAI"}) {
        Write(table, {{0, kId}});
    }
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_TRUE(SelectFoundationPlacement(kId) && SelectPileSection("1.5"));

    const FoundationSectionRecord& s = gFoundationSections[1];
    // The tie bars have the diameter in column 39 and the count in column 40, the reverse of the
    // other counted bars, so they read "i40 t39".
    EXPECT_EQ(Sources(s.shapeCode, s.pileDiameter, s.triangleOffset, s.pileLength, s.kt, s.direction, s.b1, s.b2, s.d1,
                      s.d2, s.tieBars),
              "i2 r4 r8 r9 r10 t12 r13 r14 r15 r16 i40 t39");
    EXPECT_EQ(Sources(s.bottomBars.first, s.bottomBars.second, s.bottomBars.diagonal, s.topBars.first, s.topBars.second,
                      s.topBars.diagonal, s.bb, s.dd),
              From(19, "ititititititrr"));
    EXPECT_EQ(Sources(s.sectionName, s.stored.value3, s.stored.values5To7, s.stored.value11, s.stored.values17To18),
              "t1 i3 r5 r6 r7 i11 r17 r18");
    EXPECT_EQ(Sources(s.stored.values33To34, s.stored.texts35To36, s.stored.value37, s.stored.value38),
              From(33, "rrttri"));

    const PileSectionRecord& p = gCurrentPileSection;
    EXPECT_EQ(Sources(p.sectionName, p.headBars, p.bodyBars, p.hoops, p.symbol),
              "t1 " + From(6, "itititittrtr") + " t23");
    EXPECT_EQ(Sources(p.stored.values2To5, p.stored.values18To22), "r2 r3 r4 r5 i18 t19 i20 t21 i22");

    const FoundationPlacementRecord& f = gCurrentFoundationPlacement;
    ExpectHead(f);
    EXPECT_EQ(Sources(f.sectionName, f.levelOffset, f.fukashi, f.kaburiCommon, f.kaburiTop, f.kaburiBottom, f.guid),
              "t2 r6 r7 r8 r9 r10 - r11 r12 r13 t26");
    EXPECT_EQ(Source(f.stored.values3To5), "r3 r4 r5");

    // A table without column 23 must still read without an error. The symbol is then empty, while
    // the hoops in columns 16 and 17 keep their places.
    model.Execute("ALTER TABLE KUISTA DROP COLUMN c23");
    ASSERT_EQ(Read(), std::nullopt);
    EXPECT_EQ(Sources(gPileSections[1].hoops[1], gPileSections[1].symbol), "t16 r17 -");
}

TEST_F(ColumnMapsTest, Walls) {
    // The kind in column 2 decides which list a section goes to, so each of the two rows is the
    // first in its own list.
    Write("WWWSTA", {{2, "OWW"}});
    Write("WWWSTA", {{2, "WWW"}});
    // Plain and X walls use separate tables with the same keys. Point rows name their wall in
    // column 0; opening rows have their own id there and the wall in column 1.
    for (const auto& [walls, points, openings, id] :
         {std::tuple("WWWHAI", "WWWPOINT", "WWKHAI", 1), std::tuple("XWWHAI", "XWWPOINT", "XWKHAI", 2)}) {
        Write(walls, {{0, id}, {1, sample::Frame::PlaneId(2)}, {2, sample::Frame::PlaneId(3)}});
        Write(points, {{0, id}, {1, 1}});
        Write(openings, {{0, kId}, {1, id}});
    }
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_TRUE(SelectWallPlacement(1) && SelectXWallPlacement(2));

    const WallSectionRecord& s = gWallSectionsWWW[1];
    EXPECT_EQ(Sources(s.sectionName, s.subKind, s.thickness, s.finishWeight, s.barArrangement, s.vertical, s.horizontal,
                      s.verticalInside, s.horizontalInside, s.openingVertical, s.openingHorizontal, s.openingDiagonal),
              From(1, "t_trrtttrttrttrttrititit"));
    const WallSectionRecord& o = gWallSectionsOWW[1];
    EXPECT_EQ(Sources(o.wallType, o.zoneBarGroups), "t26 " + From(27, kSixBarGroups) + " " + From(45, kSixBarGroups));
    EXPECT_EQ(Sources(s.kind, s.wallType, o.kind, o.thickness, o.vertical.pitch), "WWW - OWW r4 -");
    EXPECT_EQ(Sources(s.value25, o.value25), "i25 -");

    // A plain wall has no column for the upper slit, and an X wall has none for any slit. The two
    // face thicknesses therefore move from columns 12 and 13 to 5 and 6.
    for (const auto& [w, sources] :
         {std::pair(gCurrentWallPlacement, "t3 - i5 i6 i7 i8 i9 i10 i11 i12 i13 t26 i29 i30 i31"),
          std::pair(gCurrentXWallPlacement, "t3 - - - - - - - - i5 i6 t19 i20 i21 i22")}) {
        const toolkit::WallSlits& l = w.slits;
        EXPECT_EQ(Sources(w.sectionName, l.up, l.start, l.end, l.down, l.wingStart, l.wingEnd, l.openingStart,
                          l.openingEnd, l.fukashiLeft, l.fukashiRight, w.guid, static_cast<int>(w.wallKind),
                          w.sideTypeLeft, w.sideTypeRight),
                  sources);
        // The stories are not cells of the row; they follow from the two plane ids, here the
        // planes of stories 2 and 3.
        EXPECT_EQ((std::array{w.planeId, w.story, w.planeId2, w.story2}),
                  (std::array{sample::Frame::PlaneId(2), 2, sample::Frame::PlaneId(3), 3}));
        ExpectOutline(w.vertices);
        EXPECT_EQ(w.openings[1].id, kId);
        const WallOpeningRecord& k = w.openings[1];
        // The three groups from column 12 on run integer, text, integer, unlike the text, integer,
        // real groups of the girder and column placements.
        EXPECT_EQ(Sources(k.stored.text2, k.openingType, k.stored.value4, k.stored.values5To6, k.stored.texts7To8,
                          k.stored.values9To10, k.guid, k.stored.groups12To20),
                  From(2, "ttirrttrrtitiitiiti"));
    }
}

TEST_F(ColumnMapsTest, Slabs) {
    Write("SSSSTA");
    Write("SLBTHAI", {{0, kId}, {1, sample::Frame::PlaneId(2)}});
    Write("SLBTPOINT", {{0, kId}, {1, 1}});
    ASSERT_EQ(Read(), std::nullopt);
    ASSERT_TRUE(SelectSlabPlacement(kId));

    const SlabSectionRecord& s = gSlabSections[1];
    EXPECT_EQ(Sources(s.sectionName, s.typeCode, s.thickness, s.finishWeight, s.barArrangement, s.arrangementKind,
                      s.secondThickness, s.haunchLength),
              "t1 t2 r3 r4 t5 t6 r43 r44");
    EXPECT_EQ(Sources(s.stored.values45To46, s.stored.value47), "r45 r46 i47");
    // The two directions take 18 columns each, 7 to 24 and 25 to 42, which puts the second
    // thickness at 43.
    EXPECT_EQ(Sources(s.shortBars, s.longBars), From(7, kSixBarGroups) + " " + From(25, kSixBarGroups));

    const SlabPlacementRecord& p = gCurrentSlabPlacement;
    EXPECT_EQ(Sources(p.sectionName, p.fukashiUp, p.fukashiDown, p.guid, p.cantiEdgeBase1, p.cantiEdgeBase2,
                      p.cantiEdgeTip1, p.cantiEdgeTip2),
              "t2 r5 r6 t13 i14 i15 i16 i17");
    // The story comes from the plane id given as a key in column 1, not from a cell of its own.
    EXPECT_EQ(p.story, 2);
    EXPECT_EQ(p.planeId, sample::Frame::PlaneId(2));
    EXPECT_EQ(p.value3, 3);
    ExpectOutline(p.vertices);
}

TEST_F(ColumnMapsTest, BasePlates) {
    Write("BPLSTA");
    Write("CBPSTA");
    ASSERT_EQ(Read(), std::nullopt);

    const BasePlateSectionRecord& b = gBasePlateSections[1];
    // The 18 fields follow one another without a gap, so one mark too many or too few shifts all
    // those after it.
    EXPECT_EQ(Sources(b.value1, b.texts2To4, b.value5, b.value6, b.value7, b.ints8To10, b.values11To12, b.ints13To14,
                      b.values15To17, b.value18),
              From(1, "itttririiirriirrri"));
    const ColumnBasePlateSectionRecord& c = gColumnBasePlateSections[1];
    EXPECT_EQ(Sources(c.value1, c.texts2To4, c.value5, c.text6), From(1, "itttrt"));
}

TEST_F(ColumnMapsTest, StoredColumnsOfMembersAndDetails) {
    Write("Polygon3DArray");
    // The detail row and its child rows all carry id 77 and a 2, in columns that differ by table:
    // the 2 is in column 35 for hoops but in column 0 for solids, which have the id in column 1.
    // With these keys the rows are expected under the first girder detail.
    Write("Detail3DArray", {{0, kId}, {1, 2}});
    Write("Detail3DHoopStp", {{0, kId}, {1, 1}, {2, 1}, {35, 2}});
    Write("Detail3DSolid", {{0, 2}, {1, kId}, {2, 1}, {4, "Panels"}});
    Write("Detail3DShukin", {{0, kId}, {20, 2}});
    Write("Detail3DSubHoopStp", {{0, kId}, {6, 2}});
    Write("Detail3DKisoKuiSub", {{0, kId}, {1, 1}, {6, 2}});
    Write("Detail3DKisoKuiBlock", {{0, kId}, {1, 1}, {18, 2}});
    ASSERT_EQ(Read(), std::nullopt);

    const auto& m = gMembers[1].stored;
    EXPECT_EQ(Sources(m.ints3To5, m.value8, m.value11, m.value12, m.value14, m.text21, m.value22),
              "i3 i4 i5 i8 r11 i12 r14 t21 i22");

    const DetailRecord& detail = gGirderDetails[1];
    const auto& d = detail.stored;
    EXPECT_EQ(Sources(d.text2, d.value6, d.value9), "t2 i6 i9");
    // Columns 26 to 28 are a gap; the further section sizes start at 29.
    EXPECT_EQ(Sources(d.values16To21, d.texts22To24, d.value25, d.moreSectionDims), From(16, "rrrrrrttti___rrrr"));
    const DetailHoopStpRecord& h = detail.panelHoopStps[1];
    EXPECT_EQ(h.stored.value2, 1); // the kind of group, in this schema
    // The solid is reached through its hoop group, so this also checks that the two rows were
    // joined: "i34" is from the hoop row and "i7" from the solid's.
    EXPECT_EQ(Sources(h.stored.value34, h.solids[1].value7), "i34 i7");
    const auto& b = detail.mainBars[1].stored;
    EXPECT_EQ(Sources(b.barSeries, b.value6, b.value10, b.value11, b.value12, b.ints13To14, b.value19),
              "t2 r6 r10 i11 r12 i13 i14 i19");
    const auto& s = detail.subHoopStps[1].stored;
    EXPECT_EQ(Sources(detail.subHoopStps[1].setCount1, s.text3, s.setCount2, s.value5), From(2, "itii"));
    const DetailKisoKuiSubRecord& k = detail.kisoKuiSubs[1];
    // "i3" appears twice because two tables are compared: columns 2 and 3 of the pile row, then 3
    // to 5 of the block row joined to it.
    EXPECT_EQ(Sources(k.ints2To3, k.blocks[1].ints3To5), "i2 i3 i3 i4 i5");
}

} // namespace
} // namespace data
