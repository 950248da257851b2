#include "ExportTest.h"

#include <numbers>

using namespace host;
using standin::FromAnsi;
using support::Lines;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using enum HostElementType;

constexpr double kDegree = std::numbers::pi / 180;
constexpr std::int32_t kProfile = 7;

std::string Guid(int number) {
    return "00000000-0000-0000-0000-00000000000" + std::to_string(number);
}

/// `rest` is the ID, the story and the layer.
std::string Head(int number, const std::string& rest = "E,1,1,") {
    return Lines(
        {"//Tag,GUID,ID,フロアインデックス,レイヤーインデックス", Guid(number) + "," + Guid(number) + "," + rest});
}

const std::string kNoIfc = Lines({"//IFCプロパティ,", "0,"});
const std::string kNoParameters = Lines({"//パラメータ,", "0,"});

/// A triangle with a hole.
const HostPolygon kPolygon = {.coordinates = {{9, 9}, {0, 0}, {4, 0}, {0, 3}, {0, 0}, {1, 1}, {2, 1}, {1, 2}, {1, 1}},
                              .contourEnds = {0, 4, 8}};

HostParameter Number(int type, const char* name, double number) {
    return {.type = HostParameterType{type}, .name = name, .number = number};
}

HostParameter Text(const char* name, const char* text) {
    return {.type = HostParameterType::Text, .name = name, .text = GS::UniString::FromAnsi(text)};
}

HostParameter Array(int type, const char* name, int rows, int columns, const std::vector<double>& values) {
    return {.type = HostParameterType{type},
            .name = name,
            .isArray = true,
            .firstDimension = rows,
            .secondDimension = columns,
            .arrayValues = values};
}

class ElementFiles : public support::ExportTest {
protected:
    /// The profile's core measures 200 by 500, inside a larger cover.
    ElementFiles() {
        const HatchObject core = {.coordinates = {{}, {-0.1, -0.5}, {0.1, -0.1}}, .item = {ProfileItem::kCoreFlag}};
        const HatchObject cover = {.coordinates = {{}, {-1, -1}, {1, 1}}};
        host.project.PutAttribute(HostAttributeType::Profile, kProfile,
                                  {.name = "H", .image = ProfileVectorImage{{core, cover}}});
    }

    std::int32_t AddPart(const char* name, const std::vector<HostParameter>& parameters) {
        return host.library.Add(FromAnsi(name), parameters).Index();
    }
};

TEST_F(ElementFiles, Columns) {
    const std::string header =
        "//仕上げ(0=削除/1=追加),垂直あるいは傾斜(0=垂直/1=傾斜),ラップ方法(0=なし/1=あり),"
        "ビルディングマテリアルインデックス,断面形状インデックス,仕上げ用ビルディングマテリアルインデックス,"
        "材質インデックス,材質フラグ(1=有効/0=無効),上のフロアにリンク,躯体配置基準点,配置座標X,配置座標Y,"
        "配置フロアまで下部オフセット,上部リンクされたフロアまでのオフセット,柱高さ,躯体寸法1,"
        "躯体寸法2あるいは直径,仕上げ厚さ,傾斜角度,回転方向,回転角,組み立て法(0=矩形/4=円形/2=断面形状),"
        "仕上げ構成要素(0=躯体/1=仕上げ/2=その他)";
    const HostSegment veneered = {.circular = true,
                                  .width = 0.6,
                                  .height = 0.7,
                                  .buildingMaterial = 3,
                                  .profile = 5,
                                  .veneerThickness = 0.02,
                                  .veneerType = HostVeneerType::Other,
                                  .veneerBuildingMaterial = 12,
                                  .surface = {true, 99}};
    Put(Column,
        HostColumn{.origoPos = {1.5, -2.5},
                   .bottomOffset = -0.1,
                   .height = 3.5,
                   .relativeTopStory = -1,
                   .topOffset = 0.2,
                   .isSlanted = true,
                   .slantAngle = 80 * kDegree,
                   .slantDirectionAngle = 30 * kDegree,
                   .axisRotationAngle = 45 * kDegree,
                   .coreAnchor = 4},
        {.columnSegments = {veneered, {.width = 9}}})
        .id = FromAnsi("柱1");
    Put(Column, HostColumn(), {.columnSegments = {{}, veneered}}); // no size
    Put(Column, HostColumn());                                     // no segment
    Put(Column, HostColumn{.wrapping = true},
        {.columnSegments = {{.structure = HostStructure::Profile,
                             .circular = true,
                             .width = 9,
                             .profile = kProfile,
                             .veneerThickness = 0.00001,
                             .veneerType = HostVeneerType::Finish,
                             .surface = {false, 99}}}});
    Put(Column, HostColumn(),
        {.columnSegments = {{.width = 0.3, .veneerThickness = 0.01, .veneerType = HostVeneerType{3}}}});

    EXPECT_EQ(Exported("Column.csv"),
              Lines({"//柱要素数", "3"}) + Head(1, "柱1,1,1,") +
                  Lines({header, "1,1,0,3,5,12,99,1,-1,4,1500.000000,-2500.000000,-100.000000,200.000000,3500.000000,"
                                 "600.000000,700.000000,20.000000,80.000000,30.000000,45.000000,3,2,"}) +
                  kNoIfc + Head(4) +
                  Lines({header, "0,0,1,0,7,0,0,0,0,0,0.000000,0.000000,0.000000,0.000000,0.000000,"
                                 "200.000000,500.000000,0.010000,0.000000,0.000000,0.000000,2,0,"}) +
                  kNoIfc + Head(5) +
                  Lines({header, "1,0,0,0,0,0,0,0,0,0,0.000000,0.000000,0.000000,0.000000,0.000000,"
                                 "300.000000,0.000000,10.000000,0.000000,0.000000,0.000000,0,0,"}) +
                  kNoIfc);
}

TEST_F(ElementFiles, Beams) {
    const std::string header =
        "//水平あるいは傾斜(0=水平/1=傾斜),ビルディングマテリアルインデックス,断面形状インデックス,"
        "左側材質インデックス,上部材質インデックス,右側材質インデックス,下部材質インデックス,終端材質インデックス,"
        "左側材質フラグ(1=有効/0=無効),上部材質フラグ(1=有効/0=無効),右側材質フラグ(1=有効/0=無効),"
        "下部材質フラグ(1=有効/0=無効),終端材質フラグ(1=有効/0=無効),始点X座標,始点Y座標,終点X座標,終点Y座標,"
        "梁高さ,配置フロアまで基準線をオフセット,幅,オフセット,傾斜角度,断面形状回転,曲線梁の場合の角度,"
        "組み立て法(0=矩形/2=断面形状)";
    const std::string segmentHeader = "//断面形状インデックス,長さ,始端側幅,始端側成,終端側幅,終端側成";
    const auto values = [&](const std::string& profileAngle, const std::string& assembly) {
        return Lines({header, "1,0,0,0,0,0,0,0,0,0,0,0,0,1000.000000,2000.000000,4000.000000,6000.000000,"
                              "0.000000,3200.000000,0.000000,50.000000,10.000000," +
                                  profileAngle + ",30.000000," + assembly + ","});
    };
    const HostBeam beam = {.begC = {1, 2},
                           .endC = {4, 6},
                           .level = 3.2,
                           .offset = 0.05,
                           .isSlanted = true,
                           .slantAngle = 10 * kDegree,
                           .profileAngle = 20 * kDegree,
                           .arcAngle = 30 * kDegree};
    const HostSegment basic = {.width = 0.4, .height = 0.8, .endWidth = 0.45, .profile = kProfile};
    const HostSegment steel = {
        .structure = HostStructure::Profile, .width = 0.3, .height = 0.4, .endHeight = 0.7, .profile = kProfile};
    const HostSegmentScheme fixed = {HostLengthType::Fixed, 1.2, 0.9};
    const HostSegmentScheme half = {HostLengthType::Proportional, 9, 0.5};
    Put(Beam, beam, {.beamSegments = {basic, steel}, .segmentSchemes = {fixed, half}});
    Put(Beam, beam, {.beamSegments = {steel, basic}, .segmentSchemes = {half}});
    Put(Beam, beam, {.beamSegments = {steel}, .segmentSchemes = {half}});
    Put(Beam, beam);

    const std::string steelLine = "7,2500.000000,200.000000,500.000000,200.000000,800.000000,";
    const std::string basicSizes = "400.000000,800.000000,450.000000,800.000000,";
    EXPECT_EQ(Exported("Beam.csv"),
              Lines({"//梁要素数", "4"}) + Head(1) + values("0.000000", "2") +
                  Lines({"//セグメント数", "2,", segmentHeader, "-1,1200.000000," + basicSizes, steelLine}) + kNoIfc +
                  Head(2) + values("0.000000", "0") +
                  Lines({"//セグメント数", "2,", segmentHeader, steelLine, "-1,0.000000," + basicSizes}) + kNoIfc +
                  Head(3) + values("20.000000", "2") + Lines({"//セグメント数", "1,", segmentHeader, steelLine}) +
                  kNoIfc + Head(4) + values("20.000000", "0") + Lines({"//セグメント数", "0,", segmentHeader}) +
                  kNoIfc);
}

TEST_F(ElementFiles, Walls) {
    const std::string header =
        "//上のフロアにリンク,基準線上で壁を反転(0=無効/1=有効),ビルディングマテリアルインデックス,"
        "断面形状インデックス,複合構造インデックス,編集可能な壁ポリゴンの角(0=無効/1=有効),"
        "壁形状(0=直線/3=傾斜/5=二面傾斜),外面材質インデックス,辺材質インデックス,内面材質インデックス,"
        "外面材質フラグ(1=有効/0=無効),辺材質フラグ(1=有効/0=無効),内面材質フラグ(1=有効/0=無効),始点X座標,"
        "始点Y座標,終点X座標,終点Y座標,上部リンクされたフロアまでのオフセット,壁高さ,配置フロアまで下部オフセット,"
        "壁厚さ,台形壁第二厚さ,曲線壁の場合の角度,外側傾斜角度,内側傾斜角度,基準線オフセット,"
        "組み立て法(0=基本/1=複合構造/2=断面形状),"
        "基準線位置(0=外側/1=中心/2=内側/3=躯体外側/4=躯体中心/5=躯体内側),図形作成方法(0=直線/1=台形/2=ポリゴン)";
    HostWall wall = {.begC = {1, 2},
                     .endC = {3, 4},
                     .bottomOffset = -0.1,
                     .height = 2.8,
                     .relativeTopStory = 2,
                     .topOffset = -0.2,
                     .thickness = 0.18,
                     .endThickness = 0.25,
                     .arcAngle = 15 * kDegree,
                     .shape = HostWallShape::DoubleSlanted,
                     .outsideSlantAngle = 85 * kDegree,
                     .insideSlantAngle = 80 * kDegree,
                     .referenceLine = HostReferenceLine::CoreCentre,
                     .referenceOffset = 0.03,
                     .flipped = true,
                     .structure = HostStructure{3},
                     .buildingMaterial = 3,
                     .composite = 8,
                     .profile = 7,
                     .outside = {true, 11},
                     .inside = {false, 12},
                     .edge = {true, 13},
                     .geometry = HostWallGeometry{3},
                     .cornersEditable = true};
    Put(Wall, wall, {.polygon = kPolygon});
    wall.structure = HostStructure::Composite;
    wall.outside.overridden = false;
    wall.inside.overridden = true;
    wall.geometry = HostWallGeometry::Polygon;
    Put(Wall, wall, {.polygon = kPolygon});

    const std::string sizes = "1000.000000,2000.000000,3000.000000,4000.000000,-200.000000,2800.000000,-100.000000,"
                              "180.000000,250.000000,15.000000,85.000000,100.000000,30.000000,";
    EXPECT_EQ(Exported("Wall.csv"),
              Lines({"//壁要素数", "2"}) + Head(1) +
                  Lines({header, "2,1,3,7,8,0,5,11,13,0,1,1,0," + sizes + "2,4,0,", "//ポリゴン座標,", "0,"}) + kNoIfc +
                  Head(2) +
                  Lines({header, "2,1,3,7,8,1,5,0,13,12,0,1,1," + sizes + "1,4,2,", "//ポリゴン座標,X1,Y1,X2,Y2,X3,Y3,",
                         "3,0.000000,0.000000,4000.000000,0.000000,0.000000,3000.000000,"}) +
                  kNoIfc);
}

TEST_F(ElementFiles, Slabs) {
    const std::string header =
        "//ビルディングマテリアルインデックス,複合構造インデックス,上部材質インデックス,辺材質インデックス,"
        "下部材質インデックス,上部材質フラグ(1=有効/0=無効),辺材質フラグ(1=有効/0=無効),"
        "下部材質フラグ(1=有効/0=無効),スラブ厚さ,配置フロアまでオフセット,カスタム辺角度,"
        "組み立て法(0=基本/1=複合構造),カスタム辺角度指定フラグ(0=指定しない/3=指定する),"
        "基準面(0=上端/1=躯体上端/2=躯体下端/3=下端)";
    const HostEdgeTrim custom = {HostEdgeTrimKind::CustomAngle, 45 * kDegree};
    Put(Slab,
        HostSlab{.level = -0.05,
                 .thickness = 0.15,
                 .referencePlane = HostReferencePlane::CoreBottom,
                 .structure = HostStructure::Profile,
                 .buildingMaterial = 3,
                 .composite = 8,
                 .top = {true, 11},
                 .side = {true, 12},
                 .bottom = {false, 13}},
        {.polygon = kPolygon, .edgeTrims = {{}, custom}});
    // Its contour claims more points than there are.
    Put(Slab, HostSlab{.referencePlane = HostReferencePlane{4}, .top = {true, 11}, .bottom = {true, 13}},
        {.polygon = {.coordinates = {{}, {1, 2}}, .contourEnds = {0, 50}},
         .edgeTrims = {custom, {HostEdgeTrimKind{1}, 1}, custom}});

    const std::string ifc = Lines({"//IFCプロパティ,PropertySetName1,Name1,ValueType1,Type1,Value1,",
                                   "1,,PredefinedType,,String,10 NOTDEFINED,"});
    EXPECT_EQ(Exported("Slab.csv"),
              Lines({"//床要素数", "2"}) + Head(1) +
                  Lines({header, "3,8,11,12,0,1,1,0,150.000000,-50.000000,45.000000,1,3,2,",
                         "//ポリゴン座標,X1,Y1,X2,Y2,X3,Y3,",
                         "3,0.000000,0.000000,0.000000,4000.000000,0.000000,0.000000,0.000000,3000.000000,0.000000,"}) +
                  ifc + Head(2) +
                  Lines({header, "0,0,11,0,13,1,0,1,0.000000,0.000000,0.000000,0,0,0,", "//ポリゴン座標,X1,Y1,",
                         "1,1000.000000,2000.000000,0.000000,"}) +
                  ifc);
}

TEST_F(ElementFiles, WindowsAndDoorsNameTheirWallAndNoStory) {
    const API_Guid wall = Put(Wall, HostWall()).record.guid;
    Put(Window, HostOpening{.owner = wall, .position = 1.5, .sill = 0.9, .width = 1.8, .height = 1.2});
    Put(Door, HostOpening{.owner = wall, .position = 4, .width = 0.8, .height = 2});

    const std::string header = "//位置,下端,幅,高さ,オーナー壁Tag";
    EXPECT_EQ(Exported("Window.csv"),
              Lines({"//窓要素数", "1"}) + Head(2, "E,0,1,") +
                  Lines({header, "1500.000000,900.000000,1800.000000,1200.000000," + Guid(1) + ","}) + kNoIfc);
    EXPECT_EQ(Exported("Door.csv"),
              Lines({"//ドア要素数", "1"}) + Head(3, "E,0,1,") +
                  Lines({header, "4000.000000,0.000000,800.000000,2000.000000," + Guid(1) + ","}) + kNoIfc);
}

TEST_F(ElementFiles, Objects) {
    const std::string header =
        "//オブジェクト名,材質インデックス,材質フラグ(1=有効/0=無効),配置座標X,配置座標Y,寸法1,寸法2,"
        "配置フロアまで下部オフセット,回転角";
    const std::int32_t pile =
        AddPart("杭", {Number(2, "DeLeng", -2.5), Number(3, "turn", 180 * kDegree), Number(13, "on", 3),
                       Text("符号", "表示,"), Array(2, "ls", 2, 1, {1, 2, 3}), Array(3, "as", 5, 1, {90 * kDegree}),
                       Array(4, "ns", -1, 1, {1}), Array(2, "matrix", 1, 2, {1, 2}), Array(12, "texts", 1, 1, {}),
                       Number(14, "title", 0), Number(0, "none", 0)});
    Put(Object, HostObject{.libraryPart = pile,
                           .pos = {1, 2},
                           .level = -0.5,
                           .angle = 90 * kDegree,
                           .sizeA = 0.3,
                           .sizeB = 0.4,
                           .surface = {true, 99}});
    Put(Object, HostObject{.libraryPart = pile}).ifcAttributes["GlobalId"] = "";
    Put(Object, HostObject{.tag = ObjectTag::GREL,
                           .libraryPart = AddPart("bar", {Number(2, "DeLeng", 0)}),
                           .surface = {false, 99}});

    EXPECT_EQ(Exported("Object.csv"),
              Lines({"//オブジェクト要素数", "2"}) + Head(1) +
                  Lines({header, "杭,99,1,1000.000000,2000.000000,300.000000,400.000000,-500.000000,90.000000,1,"}) +
                  kNoIfc +
                  Lines({"//パラメータ,Name1,Type1,Value1,Name2,Type2,Value2,Name3,Type3,Value3,Name4,Type4,Value4,"
                         "Name5,Type5,Value5,Name6,Type6,Value6,Name7,Type7,Value7,",
                         "7,DeLeng,Length,-2500.000000,turn,Angle,180.000000,on,Integer,3.000000,符号,String,3 表示,,"
                         "ls,Length_Array,1000.000000 2000.000000 ,as,Angle_Array,90.000000 ,ns,Integer_Array,,"}) +
                  Head(3) + Lines({header, "bar,0,0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0,"}) +
                  kNoIfc + Lines({"//パラメータ,Name1,Type1,Value1,", "1,DeLeng,Length,0.000000,"}));
}

TEST_F(ElementFiles, GridMarkers) {
    const std::int32_t marker = AddPart("marker", {Text("AC_MarkerText_1", "Ｘ1"), Number(2, "AC_Length", 12.5)});
    Put(Object, HostObject{.tag = ObjectTag::GREL, .libraryPart = marker, .pos = {6, -2}, .angle = 90 * kDegree});
    Put(Object, HostObject{.libraryPart = marker});
    Put(Object, HostObject{.tag = ObjectTag::GREL, .libraryPart = AddPart("bare", {})}).ifcAttributes["GlobalId"] = "";

    const std::string header = "//通り芯名,配置座標X,配置座標Y,回転角,長さ";
    EXPECT_EQ(Exported("Grid.csv"), Lines({"//通り芯要素数", "2"}) + Head(1, "E,0,1,") +
                                        Lines({header, "Ｘ1,6000.000000,-2000.000000,90.000000,12500.000000,", ""}) +
                                        Head(3, "E,0,1,") +
                                        Lines({header, ",0.000000,0.000000,0.000000,0.000000,", ""}));
}

TEST_F(ElementFiles, IfcBlockHoldsThePropertiesThatAreKeptAndThenTheAttributes) {
    standin::Element& door = Put(Door, HostOpening());
    door.ifc = {
        {"ZRK", "Reference", FromAnsi("表示,")},
        {"Pset_SlabCommon", "Reference", 1.0},
        {"Pset_WallCommonX", "Tagged", 1.0},
        {"Pset_WallCommon", "Span", 2.5},
        {"AC_Pset_RenovationAndPhasing", "Renovation Status", 1.0},
        {"AC_Pset_RenovationAndPhasing", "Name", true},
        {"ZRK", "n", std::int64_t{0x1FFFFFFFE}},
    };
    door.ifcAttributes = {{"Description", ""}, {"Name", "D1"}};

    EXPECT_THAT(
        Exported("Door.csv"),
        EndsWith(Lines(
            {"//IFCプロパティ,PropertySetName1,Name1,ValueType1,Type1,Value1,PropertySetName2,Name2,ValueType2,Type2,Value2,"
             "PropertySetName3,Name3,ValueType3,Type3,Value3,PropertySetName4,Name4,ValueType4,Type4,Value4,"
             "PropertySetName5,Name5,ValueType5,Type5,Value5,",
             "5,ZRK,Reference,IfcText,String,3 表示,,Pset_WallCommon,Span,IfcReal,Double,2.500000,"
             "AC_Pset_RenovationAndPhasing,Name,IfcBoolean,Bool,1,ZRK,n,IfcInteger,Integer,-2,,Name,,String,2 D1,"})));

    gHostFunctionTable.getIfcProperties = [](HostToken, const API_Guid&, std::vector<API_IFCProperty>& properties) {
        properties = {{.kind = IfcPropertyKind::List}, {.primitiveType = IfcPrimitiveType::Logical}};
        return HostError::None;
    };
    EXPECT_THAT(Exported("Door.csv"), EndsWith(Lines({"Value1,", "1,,Name,,String,2 D1,"})));
}

TEST_F(ElementFiles, LeaveOutHiddenLayersButNotUnknownLayers) {
    host.project.PutAttribute(HostAttributeType::Layer, 2, {.name = "hidden", .flags = kLayerHiddenFlag});
    host.project.PutAttribute(HostAttributeType::Layer, 3, {.name = "shown", .flags = 0x2});
    for (const std::int32_t layer : {1, 2, 3, 50}) {
        Put(Door, HostOpening()).record.layer = layer;
    }
    const std::string text = Exported("Door.csv");
    EXPECT_THAT(text, StartsWith(Lines({"//ドア要素数", "3"}) + Head(1, "E,0,1,")));
    EXPECT_THAT(text, Not(HasSubstr(Guid(2))));
    EXPECT_THAT(text, HasSubstr(Head(3, "E,0,3,")));
    EXPECT_THAT(text, HasSubstr(Head(4, "E,0,50,")));
}

// A part whose file is missing is still named by the host, which gives no parameters of it.
TEST_F(ElementFiles, ListAnObjectWithoutParametersWhenItsPartGivesNone) {
    Put(Object, HostObject{.libraryPart = AddPart("bar", {Number(2, "DeLeng", 1)})});
    FailCalls("GetLibraryPartParameters");
    EXPECT_THAT(Exported("Object.csv"),
                EndsWith(Lines({"", "bar,0,0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0,"}) + kNoIfc +
                         kNoParameters));
}

TEST_F(ElementFiles, ReadABarOnceAndAHiddenOneNotAtAll) {
    host.project.PutAttribute(HostAttributeType::Layer, 2, {.name = "hidden", .flags = kLayerHiddenFlag});
    const HostObject bar = {.libraryPart = AddPart("bar", {})};
    for (const std::int32_t layer : {1, 1, 2}) {
        Put(Object, bar).record.layer = layer;
    }
    std::map<std::string, int> calls;
    host.failCall = [&](std::string_view name, std::int64_t) {
        ++calls[std::string(name)];
        return false;
    };
    Export();
    for (const char* call : {"GetElementExtras", "GetIfcProperties", "GetIfcAttributes", "OPAR"}) {
        EXPECT_EQ(calls[call], 2) << call;
    }
    EXPECT_EQ(calls["GetLibraryPart"], 1);
    EXPECT_EQ(calls["GetLibraryPartParameters"], 1);
}

} // namespace
