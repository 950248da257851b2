// The IFC properties of steel members, in their order, and their user properties.
#include "sample/Materials.h"
#include "steel/SteelTest.h"

using namespace sample;
using namespace support;

namespace {

using Integer = std::int64_t;

/// A value and the names under which an element has it; either name may be empty.
struct Row {
    // Empty for a value that only the user properties have, such as the foot types of a post.
    std::string ifc;
    // Held in the type the IFC property must have; ExpectDescribed turns an Integer into a double
    // for the user property.
    standin::Value value;
    // Written without the prefix ZRK_, which ExpectDescribed adds; a row that leaves it out is
    // expected in the IFC data alone.
    std::string user;
};

using Rows = std::vector<Row>;

// Appends in the order given, which matters because ExpectDescribed compares the IFC names as a
// sequence. Taking the left rows by value leaves shared constants such as kBeamSection untouched.
Rows operator+(Rows rows, const Rows& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Each joint is named "1", and each column of its row but the codes holds its own number.

const Rows kGirderJoint = {
    {"JG_name", "1", "継手符号"},
    {"JG_name_bolt", "2", "ボルト_径"},
    {"JG_strength_bolt", "3", "ボルト_材種"},
    {"JG_strength_plate", "SN490B", "プレート_材種"},
    {"JG_clearance", 5.0, "母材_間隔"},
    {"JG_Flange_isZigzag", Integer(6), "フランジ_ボルト_配列"},
    {"JG_Flange_nf", Integer(7), "フランジ_ボルト_行数（nf）"},
    {"JG_Flange_mf", Integer(8), "フランジ_ボルト_行数（mf）"},
    {"JG_Flange_KubiL", 9.0, "フランジ_ボルト_首下長さ"},
    {"JG_Flange_g1", 10.0, "フランジ_ゲージ_g1"},
    {"JG_Flange_g2", 11.0, "フランジ_ゲージ_g2"},
    {"JG_Flange_pitch", 12.0, "フランジ_長手方向ボルトピッチ"},
    {"JG_Flange_e1", 13.0, "フランジ_縁端距離_e1"},
    {"JG_Flange_outside_thickness", 14.0, "フランジ_外添板_厚"},
    {"JG_Flange_outside_width", 15.0, "フランジ_外添板_幅"},
    {"JG_Flange_outside_length", 16.0, "フランジ_外添板_長さ"},
    {"JG_Flange_inside_thickness", 17.0, "フランジ_内添板_厚"},
    {"JG_Flange_inside_width", 18.0, "フランジ_内添板_幅"},
    {"JG_Flange_inside_length", 19.0, "フランジ_内添板_長さ"},
    {"JG_Web_mw", Integer(20), "ウェブ_ボルト_行数（mw）"},
    {"JG_Web_nw", Integer(21), "ウェブ_ボルト_行数（nw）"},
    {"JG_Web_KubiL", 22.0, "ウェブ_ボルト_首下長さ"},
    {"JG_Web_pitch_depth", 23.0, "ウェブ_ピッチ_pC"},
    {"JG_Web_pitch", 24.0, "ウェブ_ピッチ_pL"},
    {"JG_Web_e1", 25.0, "ウェブ_縁端距離_e1"},
    {"JG_Web_plate_thickness", 26.0, "ウェブ_添板_厚"},
    {"JG_Web_plate_width", 27.0, "ウェブ_添板_幅"},
    {"JG_Web_plate_length", 28.0, "ウェブ_添板_長さ"},
};

// Columns 2, 3, 4 and 24 hold the codes 2, 3, 2 and 3: the first two come out as the words web and
// both_sides, the grades as SN490B and BCR295. Names and bolts are texts, counts are Integer and
// measures are double, and the comparison tells these types apart.
const Rows kBeamJoint = {
    {"JB_name", "1", "仕口符号"},
    {"JB_connection_type", "web", "ガセットプレート_仕口タイプ"},
    {"JB_flange_type", "both_sides", "ガセットプレート_フランジ刃落としタイプ"},
    {"JB_Gusset_strength_plate", "SN490B", "ガセットプレート_材種"},
    {"JB_Gusset_thickness", 5.0, "ガセットプレート_厚さ"},
    {"JB_name_bolt", "6", "ガセットプレート_ボルト_径"},
    {"JB_strength_bolt", "7", "ガセットプレート_ボルト_材種"},
    {"JB_m", Integer(8), "ガセットプレート_ボルト_成方向_本数_m"},
    {"JB_pitch_depth", 9.0, "ガセットプレート_ボルト_成方向_ピッチ_pC"},
    {"JB_n", Integer(10), "ガセットプレート_ボルト_長手方向_本数_n"},
    {"JB_pitch", 11.0, "ガセットプレート_ボルト_長手方向_ピッチ_pL"},
    {"JB_KubiL", 12.0, "ガセットプレート_ボルト_首下長さ"},
    {"JB_clearance", 13.0, "ガセットプレート_母材との間隔"},
    {"JB_flange_cut", 14.0, "ガセットプレート_フランジ刃落としの長さ"},
    {"JB_e1", 15.0, "ガセットプレート_縁端距離_e1"},
    {"JB_e2", 16.0, "ガセットプレート_縁端距離_e2"},
    {"JB_e3", 17.0, "ガセットプレート_縁端距離_e3"},
    {"JB_e4", 18.0, "ガセットプレート_縁端距離_e4"},
    {"JB_h1", 19.0, "ガセットプレート_あき_h1"},
    {"JB_h2", 20.0, "ガセットプレート_あき_h2"},
    {"JB_ey", 21.0, "ガセットプレート_嵩上げ点_幅方向距離"},
    {"JB_ez", 22.0, "ガセットプレート_嵩上げ点_高さ方向距離"},
    {"JB_R", 23.0, "ガセットプレート_入隅半径"},
    {"JB_Rib_strength_plate", "BCR295", "リブプレート_材種"},
    {"JB_Rib_thickness", 25.0, "リブプレート_厚さ"},
};

// The order is that of the IFC properties, not of the table: the pattern in column 2 follows the
// plate grade in column 5. Column 5 holds grade code 2, which reads SN490B; the other values equal
// their column numbers, so a value read from a neighbouring column shows.
const Rows kColumnJoint = {
    {"JC_name", "1", "継手符号"},
    {"JC_name_bolt", "3", "ボルト_径"},
    {"JC_strength_bolt", "4", "ボルト_材種"},
    {"JC_strength_plate", "SN490B", "プレート_材種"},
    {"JC_Type", "2", "形状パターン"},
    {"JC_offset_HX", 6.0, "母材_偏心HX/T"},
    {"JC_offset_HY", 7.0, "母材_偏心HY"},
    {"JC_clearance", 8.0, "母材_間隔"},
    {"JC_XFlange_isZigzag", Integer(9), "X方向-フランジ_ボルト_配列"},
    {"JC_XFlange_nf", Integer(10), "X方向-フランジ_ボルト_行数（nf）"},
    {"JC_XFlange_mf", Integer(11), "X方向-フランジ_ボルト_行数（mf）"},
    {"JC_XFlange_KubiL", 12.0, "X方向-フランジ_ボルト_首下長さ"},
    {"JC_XFlange_g1", 13.0, "X方向-フランジ_ゲージ_g1"},
    {"JC_XFlange_g2", 14.0, "X方向-フランジ_ゲージ_g2"},
    {"JC_XFlange_pitch", 15.0, "X方向-フランジ_長手方向ボルトピッチ"},
    {"JC_XFlange_e1", 16.0, "X方向-フランジ_縁端距離_e1"},
    {"JC_XFlange_outside_thickness", 17.0, "X方向-フランジ_外添板_厚"},
    {"JC_XFlange_outside_width", 18.0, "X方向-フランジ_外添板_幅"},
    {"JC_XFlange_outside_length", 19.0, "X方向-フランジ_外添板_長さ"},
    {"JC_XFlange_inside_thickness", 20.0, "X方向-フランジ_内添板_厚"},
    {"JC_XFlange_inside_width", 21.0, "X方向-フランジ_内添板_幅"},
    {"JC_XFlange_inside_length", 22.0, "X方向-フランジ_内添板_長さ"},
    {"JC_XWebLong_mw", Integer(23), "X方向-h3-ウェブ_ボルト_行数（mw）"},
    {"JC_XWebLong_nw", Integer(24), "X方向-h3-ウェブ_ボルト_行数（nw）"},
    {"JC_XWebLong_KubiL", 25.0, "X方向-h3-ウェブ_ボルト_首下長さ"},
    {"JC_XWebLong_pitch_depth", 26.0, "X方向-h3-ウェブ_ピッチ_pC"},
    {"JC_XWebLong_pitch", 27.0, "X方向-h3-ウェブ_ピッチ_pL"},
    {"JC_XWebLong_e1", 28.0, "X方向-h3-ウェブ_縁端距離_e1"},
    {"JC_XWebLong_plate_thickness", 29.0, "X方向-h3-ウェブ_添板_厚"},
    {"JC_XWebLong_plate_width", 30.0, "X方向-h3-ウェブ_添板_幅"},
    {"JC_XWebLong_plate_length", 31.0, "X方向-h3-ウェブ_添板_長さ"},
    {"JC_XWebShort_mw", Integer(32), "X方向-h4-ウェブ_ボルト_行数（mw）"},
    {"JC_XWebShort_nw", Integer(33), "X方向-h4-ウェブ_ボルト_行数（nw）"},
    {"JC_XWebShort_KubiL", 34.0, "X方向-h4-ウェブ_ボルト_首下長さ"},
    {"JC_XWebShort_pitch_depth", 35.0, "X方向-h4-ウェブ_ピッチ_pC"},
    {"JC_XWebShort_pitch", 36.0, "X方向-h4-ウェブ_ピッチ_pL"},
    {"JC_XWebShort_e1", 37.0, "X方向-h4-ウェブ_縁端距離_e1"},
    {"JC_XWebShort_plate_thickness", 38.0, "X方向-h4-ウェブ_添板_厚"},
    {"JC_XWebShort_plate_width", 39.0, "X方向-h4-ウェブ_添板_幅"},
    {"JC_XWebShort_plate_length", 40.0, "X方向-h4-ウェブ_添板_長さ"},
    {"JC_YFlange_isZigzag", Integer(41), "Y方向-フランジ_ボルト_配列"},
    {"JC_YFlange_nf", Integer(42), "Y方向-フランジ_ボルト_行数（nf）"},
    {"JC_YFlange_mf", Integer(43), "Y方向-フランジ_ボルト_行数（mf）"},
    {"JC_YFlange_KubiL", 44.0, "Y方向-フランジ_ボルト_首下長さ"},
    {"JC_YFlange_g1", 45.0, "Y方向-フランジ_ゲージ_g1"},
    {"JC_YFlange_g2", 46.0, "Y方向-フランジ_ゲージ_g2"},
    {"JC_YFlange_pitch", 47.0, "Y方向-フランジ_長手方向ボルトピッチ"},
    {"JC_YFlange_e1", 48.0, "Y方向-フランジ_縁端距離_e1"},
    {"JC_YFlange_outside_thickness", 49.0, "Y方向-フランジ_外添板_厚"},
    {"JC_YFlange_outside_width", 50.0, "Y方向-フランジ_外添板_幅"},
    {"JC_YFlange_outside_length", 51.0, "Y方向-フランジ_外添板_長さ"},
    {"JC_YFlange_inside_thickness", 52.0, "Y方向-フランジ_内添板_厚"},
    {"JC_YFlange_inside_width", 53.0, "Y方向-フランジ_内添板_幅"},
    {"JC_YFlange_inside_length", 54.0, "Y方向-フランジ_内添板_長さ"},
    {"JC_YWebLong_mw", Integer(55), "Y方向-h3-ウェブ_ボルト_行数（mw）"},
    {"JC_YWebLong_nw", Integer(56), "Y方向-h3-ウェブ_ボルト_行数（nw）"},
    {"JC_YWebLong_KubiL", 57.0, "Y方向-h3-ウェブ_ボルト_首下長さ"},
    {"JC_YWebLong_pitch_depth", 58.0, "Y方向-h3-ウェブ_ピッチ_pC"},
    {"JC_YWebLong_pitch", 59.0, "Y方向-h3-ウェブ_ピッチ_pL"},
    {"JC_YWebLong_e1", 60.0, "Y方向-h3-ウェブ_縁端距離_e1"},
    {"JC_YWebLong_plate_thickness", 61.0, "Y方向-h3-ウェブ_添板_厚"},
    {"JC_YWebLong_plate_width", 62.0, "Y方向-h3-ウェブ_添板_幅"},
    {"JC_YWebLong_plate_length", 63.0, "Y方向-h3-ウェブ_添板_長さ"},
    {"JC_YWebShort_mw", Integer(64), "Y方向-h4-ウェブ_ボルト_行数（mw）"},
    {"JC_YWebShort_nw", Integer(65), "Y方向-h4-ウェブ_ボルト_行数（nw）"},
    {"JC_YWebShort_KubiL", 66.0, "Y方向-h4-ウェブ_ボルト_首下長さ"},
    {"JC_YWebShort_pitch_depth", 67.0, "Y方向-h4-ウェブ_ピッチ_pC"},
    {"JC_YWebShort_pitch", 68.0, "Y方向-h4-ウェブ_ピッチ_pL"},
    {"JC_YWebShort_e1", 69.0, "Y方向-h4-ウェブ_縁端距離_e1"},
    {"JC_YWebShort_plate_thickness", 70.0, "Y方向-h4-ウェブ_添板_厚"},
    {"JC_YWebShort_plate_width", 71.0, "Y方向-h4-ウェブ_添板_幅"},
    {"JC_YWebShort_plate_length", 72.0, "Y方向-h4-ウェブ_添板_長さ"},
};

// Sizes stay in millimetres while the two pin gaps are in metres: with pins {0, 1} and a gap
// setting of 15, the start has 0 and the end 0.015.
const Rows kBeamSection = {
    {"Type", "H", "鋼材タイプ"},       {"B", 200.0, "鋼材サイズB"},    {"tf", 13.0, "鋼材サイズtf"},
    {"H", 400.0, "鋼材サイズH"},       {"tw", 8.0, "鋼材サイズtw"},    {"r", 16.0, "鋼材サイズR"},
    {"Material", "SS400", "鋼材種別"}, {"LAki", 0.0, "始端_ピンアキ"}, {"RAki", 0.015, "終端_ピンアキ"},
};

// Follows from pins {0, 1}: 0 is rigid (剛) and 1 is pinned (ピン). A 2 is pinned too, as the small
// beam placed as an object shows.
const Rows kBeamEnds = {{"始端材端条件", "剛"}, {"終端材端条件", "ピン"}, {"片持梁", Integer(0)}};
// Column pins are given head first, so {2, 0} and {1, 0} both mean a pinned head and a rigid foot.
const Rows kColumnEnds = {{"柱頭材端条件", "ピン"}, {"柱脚材端条件", "剛"}};

Rows Identity(const char* part, const char* guid) {
    return {{"構造種別", "S", "構造種別"}, {"部位", part, "部位"}, {"guid", guid}};
}

// A girder or small beam placed as a library object has its joint in the IFC data but not as user
// properties. Working on a copy keeps the full rows for the beams.
Rows IfcOnly(Rows rows) {
    for (Row& row : rows) {
        row.user.clear();
    }
    return rows;
}

// The Y piece is described although the pattern is a box, and its run of 1 to 5 exposes swapped
// fields. It names no grade and is expected as SS400.
const ColumnSteel kTop = {"B", {"B", 400, 350, 16, 19, 40, SteelGrade::BCR295}, {"BH", 1, 2, 3, 4, 5}};
const ColumnSteel kBase = {
    "B", {"B", 11, 12, 13, 14, 15, SteelGrade::SN490B}, {"SH", 21, 22, 23, 24, 25, SteelGrade::BCR295}};

// Lists Y before X and the width B before the depth H, although a SteelPiece is written depth
// first: the X piece of kTop, 400 then 350, gives B 350 and H 400. The two prefixes let one
// function serve head and foot: Top_ with B and the axis y makes Top_By.
Rows Sizes(const std::string& ifc, const std::string& user, const ColumnSteel& steel) {
    // The explicit return type is needed, as a lambda cannot deduce one from a braced list.
    const auto piece = [&](const std::string& axis, const std::string& prefix, const SteelPiece& p) -> Rows {
        return {{ifc + "B" + axis, p.b, prefix + "B"},
                {ifc + "H" + axis, p.h, prefix + "H"},
                {ifc + "tw" + axis, p.tw, prefix + "tw"},
                {ifc + "tf" + axis, p.tf, prefix + "tf"},
                {ifc + "r" + axis, p.r, prefix + "R"}};
    };
    return piece("y", user + "Y方向鋼材サイズ", steel.y) + piece("x", user + "X方向鋼材サイズ", steel.x);
}

// Fills the model with what the tests share, namely grades, materials and one joint of each kind,
// before a test adds members. ExpectDescribed then runs the import and compares, so a test must
// add its members before that call.
class SteelDescriptionsTest : public SteelTest {
protected:
    SteelDescriptionsTest() {
        settings[Setting::SteelEndGap] = 15;
        WriteSteelGrades(model);
        WriteMaterials(model);
        InsertJoint("GJTSTA", 28, {{4, 2}});
        InsertJoint("BSIGsta", 25, {{2, 2}, {3, 3}, {4, 2}, {24, 3}});
        InsertJoint("CJTSTA", 72, {{5, 2}});
    }

    // Builds a row whose column n holds n and adds the codes last, because they must win over the
    // number already set for the same column. Column 1 thus holds 1, the name by which a member
    // refers to its joint.
    void InsertJoint(const std::string& table, int lastColumn, const Cells& codes) {
        Cells row;
        for (int column = 1; column <= lastColumn; ++column) {
            row = row + Cells{{column, column}};
        }
        model.Insert(table, row + codes);
    }

    /// Imports into a project that defines every user property named here, and expects each element to have exactly
    /// its rows.
    void ExpectDescribed(const std::map<std::string, Rows>& elements, const std::string& classification) {
        // A set, since the elements of one test share many user names. Rows without a user name
        // add the bare prefix, which the comparison below does not expect on an element.
        std::set<std::string> definitions;
        for (const auto& [id, rows] : elements) {
            for (const Row& row : rows) {
                definitions.insert("ZRK_" + row.user);
            }
        }
        host.project.propertyDefinitions = {definitions.begin(), definitions.end()};
        ImportInFull();

        for (const auto& [id, rows] : elements) {
            SCOPED_TRACE(id);
            const Element& element = ElementNamed(id);
            std::vector<std::string> ifcNames;
            std::map<std::string, standin::Value> properties;
            for (const Row& row : rows) {
                if (!row.ifc.empty()) {
                    ifcNames.push_back(row.ifc);
                    // Compares type as well as value, so a count stored as a double fails against
                    // an Integer.
                    EXPECT_EQ(Ifc(element, row.ifc), row.value) << row.ifc;
                }
                if (!row.user.empty()) {
                    const auto* integer = std::get_if<Integer>(&row.value);
                    properties["ZRK_" + row.user] = integer ? standin::Value(static_cast<double>(*integer)) : row.value;
                }
            }
            // The whole sequence is compared, so an extra, missing or misplaced property fails
            // even if the values above match.
            EXPECT_EQ(IfcNames(element), ifcNames);
            EXPECT_THAT(element.properties, testing::ContainerEq(properties));
            EXPECT_EQ(element.classification, classification);
        }
    }
};

TEST_F(SteelDescriptionsTest, Girders) {
    // The blanks around the guid must be trimmed, as the rows expect a bare G; columns 67 and 69
    // are the joint distances 500 and 600.
    const SteelBeam girder = {
        .start = {1, 1, 2}, .end = {2, 2, 2}, .pins = {0, 1}, .guid = " G ", .more = {{67, 500.0}, {69, 600.0}}};
    AddBeam({.name = "beam", .joint = "1"}, girder);
    AddBeam({.name = "object", .type = "O", .joint = "1"}, girder);
    // No joint row is named 2, so this girder must be described without joint properties.
    AddBeam({.name = "unjointed", .joint = "2"}, girder);
    const Rows place = {
        {"ZKAI", Integer(2)},
        {"Grid_Start_X", "X1", "所属通芯始点X"},
        {"Grid_Start_Y", "Y1", "所属通芯始点Y"},
        {"Grid_End_X", "X2", "所属通芯終点X"},
        {"Grid_End_Y", "Y2", "所属通芯終点Y"},
        {"Joint_Length_L", 500.0, "始端_ジョイント距離"},
        {"Joint_Length_R", 600.0, "終端_ジョイント距離"},
        {"Joint_Length_L2", 0.0},
        {"Joint_Length_R2", 0.0},
    };
    const Rows tail = Identity("大梁", "G") + kBeamEnds;
    ExpectDescribed({{"beam", kBeamSection + kGirderJoint + place + tail},
                     {"object", place + IfcOnly(kGirderJoint) + tail},
                     {"unjointed", kBeamSection + place + tail}},
                    "梁");
}

TEST_F(SteelDescriptionsTest, SmallBeams) {
    AddBeam({.kind = "BBB", .name = "beam", .joint = "1"}, {.pins = {0, 1}, .guid = "B"});
    // Pin value 2 has to read as pinned just as 1 does. For this object the joint comes after the
    // identity, not before it.
    AddBeam({.kind = "BBB", .name = "object", .type = "O", .joint = "1"}, {.pins = {0, 2}, .guid = "B"});
    ExpectDescribed({{"beam", kBeamSection + kBeamJoint + Identity("小梁", "B") + kBeamEnds},
                     {"object", Identity("小梁", "B") + IfcOnly(kBeamJoint) + kBeamEnds}},
                    "梁");
}

TEST_F(SteelDescriptionsTest, Braces) {
    // Column 33 is expected as Type and column 34 as GroupID.
    const Cells group = {{33, 4}, {34, 7}};
    // The radii are not taken from the fifth dimension: 100 x 50 x 5 x 7.5 is expected with R1 8
    // and R2 4, while the angle 51 x 50 x 6 gets zeros. A channel lists four sizes as P
    // properties, an angle three, and a flat bar all five without radii.
    AddBrace({.name = "channel", .type = "M", .dimensions = {100, 50, 5, 7.5, 1}}, group);
    AddBrace({.name = "angle", .type = "L", .dimensions = {51, 50, 6}}, group);
    AddBrace({.name = "flat", .dimensions = {100, 9, 9, 9, 9}}, group);
    const auto expect = [](const std::vector<double>& dimensions, const Rows& radii, const char* type) {
        Rows rows = {{"GroupID", Integer(7)}};
        for (const double dimension : dimensions) {
            // The GroupID row is already there, so the size is 1 for the first dimension and gives
            // P1; another row added before the loop would shift the numbering.
            const std::string name = "P" + std::to_string(rows.size());
            rows.push_back({name, dimension, "鋼材寸法_" + name});
        }
        const Rows place = {
            {"Type", Integer(4)}, {"Z_End", "RF"},      {"Z_Start", "2F"},      {"SType", type},
            {"Grid_End_X", "X2"}, {"Grid_End_Y", "Y1"}, {"Grid_Start_X", "X1"}, {"Grid_Start_Y", "Y1"},
        };
        const Rows tail = {{"Material", "SS400"}, {"始端材端条件", "ピン"}, {"種別", "V"}, {"終端材端条件", "剛"}};
        return rows + radii + place + Identity("ブレース", "brace-1-1-2") + tail;
    };
    ExpectDescribed({{"channel", expect({100, 50, 5, 7.5}, {{"R1", 8.0}, {"R2", 4.0}}, "M")},
                     {"angle", expect({51, 50, 6}, {{"R1", 0.0}, {"R2", 0.0}}, "L")},
                     {"flat", expect({100, 9, 9, 9, 9}, {}, "FB")}},
                    "梁");
}

TEST_F(SteelDescriptionsTest, Columns) {
    const SteelColumn column = {.foot = {3, 2, 2}, .pins = {2, 0}, .guid = "C"};
    AddColumn({.name = "filled", .top = kTop, .base = kBase, .filled = true, .joint = "1"}, column);
    AddColumn({.name = "hollow", .top = kTop, .base = kBase}, column);
    const Rows top = {
        {"SType", "Box", "鋼材タイプ"},
        {"Top_Typey", "BH", "柱頭_Y方向鋼材タイプ"},
        {"Top_Typex", "B", "柱頭_X方向鋼材タイプ"},
        {"Top_Materialy", "SS400", "柱頭_Y方向鋼材種別"},
        {"Top_Materialx", "BCR295", "柱頭_X方向鋼材種別"},
    };
    const Rows base = {
        {"BASE_Typey", "SH", "柱脚_Y方向鋼材タイプ"},
        {"BASE_Typex", "B", "柱脚_X方向鋼材タイプ"},
        {"BASE_Materialy", "BCR295", "柱脚_Y方向鋼材種別"},
        {"BASE_Materialx", "SN490B", "柱脚_X方向鋼材種別"},
    };
    const Rows section = top + Sizes("Top_", "柱頭_", kTop) + base + Sizes("BASE_", "柱脚_", kBase);
    const Rows place = {
        {"ZKAI", Integer(2)}, {"Grid_Start_X", "X3", "所属通芯始点X"}, {"Grid_Start_Y", "Y2", "所属通芯始点Y"}};
    const Rows tail = place + Identity("柱", "C") + kColumnEnds;
    // Concrete strength appears only for the filled column, right after the section; the hollow
    // one names no joint and so has no joint rows.
    ExpectDescribed({{"filled", section + Rows{{"FC", "Fc24", "コンクリート強度"}} + kColumnJoint + tail},
                     {"hollow", section + tail}},
                    "柱");
}

// A post of box steel is described like a column but without grid and storey rows; one of the LX
// pattern becomes an object with identity and end conditions alone.
TEST_F(SteelDescriptionsTest, Posts) {
    const SteelColumn post = {.pins = {1, 0}, .guid = "P"};
    AddColumn({.name = "column", .isPost = true, .top = kTop, .base = kBase, .filled = true}, post);
    AddColumn({.name = "object", .isPost = true, .top = {"LX", kTop.x, kTop.x}}, post);
    // The rows with an empty IFC name repeat the head's type and grade for the foot, as user
    // properties only.
    const Rows y = {
        {"SType", "Box", "鋼材タイプ"},
        {"Typey", "BH", "柱頭_Y方向鋼材タイプ"},
        {"Materialy", "SS400", "柱頭_Y方向鋼材種別"},
        {"", "BH", "柱脚_Y方向鋼材タイプ"},
        {"", "SS400", "柱脚_Y方向鋼材種別"},
    };
    // Here the X shape B is expected as BOX, where a column keeps B.
    const Rows x = {
        {"Typex", "BOX", "柱頭_X方向鋼材タイプ"},
        {"Materialx", "BCR295", "柱頭_X方向鋼材種別"},
        {"", "BOX", "柱脚_X方向鋼材タイプ"},
        {"", "BCR295", "柱脚_X方向鋼材種別"},
    };
    // The foot sizes come from kBase, unlike the foot types and grades above.
    const Rows section = y + Sizes("Top_", "柱頭_", kTop) + x + Sizes("BASE_", "柱脚_", kBase);
    const Rows tail = Identity("間柱", "P") + kColumnEnds;
    ExpectDescribed({{"column", section + Rows{{"FC", "Fc24", "コンクリート強度"}} + tail}, {"object", tail}}, "柱");
}

} // namespace
