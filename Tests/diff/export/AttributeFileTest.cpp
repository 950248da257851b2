#include "ExportTest.h"

using namespace host;
using standin::FromAnsi;
using support::Lines;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

using AttributeFile = support::ExportTest;
using enum HostAttributeType;

TEST_F(AttributeFile, ListsTheSixSectionsInOrder) {
    const HatchObject core = {.coordinates = {{9, 9}, {0.1, -0.2}, {0.3, 0.4}, {0.1, -0.2}}, .item = {.flags = 0x101}};
    const HatchObject cover = {.coordinates = {{9, 9}, {-0.5, 0.6}, {0.7, -0.8}}, .item = {.flags = 0x100}};
    host.project.PutAttribute(Profile, 2,
                              {.name = "H", .use = {.beams = true}, .image = ProfileVectorImage{{core, cover}}});
    host.project.PutAttribute(Profile, 4, {.name = "bare", .use = {.walls = true}});
    host.project.stories[-1] = {FromAnsi("地階"), -3.25, 3.25};
    host.project.PutAttribute(Layer, 5, {.name = FromAnsi("非表示"), .flags = kLayerHiddenFlag});
    host.project.PutAttribute(Composite, 1, {.name = "A", .flags = 0x3, .skins = {{2, 0.1}, {1, 0.02}, {3, 0.05}}});
    host.project.PutAttribute(Composite, 2, {.name = "B", .flags = 0xA, .skins = {{0, 0.1}}});
    host.project.PutAttribute(Composite, 3, {.name = "no details"});

    EXPECT_EQ(
        Exported("Attribute.csv"),
        Lines({"//材質", "4", "//インデックス,名前", "1,一般,", "3,コンクリート,", "12,鋼,", "99,鉄筋,", ""}) +
            Lines(
                {"//ビルディングマテリアル", "3", "//インデックス,名前", "1,一般,", "3,コンクリート,", "12,鋼,", ""}) +
            Lines({"//断面形状", "2", "//インデックス,名前,梁,柱,壁",
                   "2,H,1,0,0,5,0.100000,-0.200000,0.300000,0.400000,0.100000,-0.200000,"
                   "-0.500000,0.600000,0.700000,-0.800000,"
                   "0.300000,0.400000,0.000000,-0.200000,0.700000,0.600000,-0.500000,-0.800000,",
                   "4,bare,0,0,1,0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,", ""}) +
            Lines({"//フロア", "3", "//インデックス,名前,レベル", "-1,地階,-3250.000000,", "0,1F,0.000000,",
                   "1,2F,3000.000000,", ""}) +
            Lines({"//レイヤー", "2", "//インデックス,名前", "1,ARCHICADレイヤー,", "5,非表示,", ""}) +
            Lines({"//複合構造", "2", "//インデックス,名前,壁,スラブ,屋根,シェル", "1,A,150.000000,1,1,0,0,",
                   "2,B,0.000000,0,1,0,1,", ""}));
}

TEST_F(AttributeFile, SkipsWhatCannotBeReadAndOmitsEmptySections) {
    FailCalls("GetAttribute", 100); // the last material, 99
    const std::string text = Exported("Attribute.csv");
    EXPECT_THAT(text,
                HasSubstr(Lines({"//材質", "3", "//インデックス,名前", "1,一般,", "3,コンクリート,", "12,鋼,", ""})));
    EXPECT_THAT(text, EndsWith(Lines({"1,ARCHICADレイヤー,", ""})));

    host.project.PutAttribute(Profile, 1, {.name = "H", .image = ProfileVectorImage()});
    FailCalls("GetAttributeDetails");
    EXPECT_THAT(Exported("Attribute.csv"), Not(HasSubstr("//断面形状")));
}

} // namespace
