// Reading the comparison program's settings and placement files, malformed lines included.
#include "diff/update/PlacementFile.h"
#include "platform/os/System.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

using namespace diff;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlacementFileTest : public testing::Test {
protected:
    std::string Folder() const { return os::FromNativePath(folder / ""); }

    std::vector<PlacementFileRecord> Read(const std::string& text) {
        support::WriteFile(folder / u8"配置ファイル.txt", text);
        return ReadPlacementFile(Folder());
    }

    support::ScratchFolder folder;
};

/// Fields 0 to 17, with the flags from field 6 on.
std::string Header(const std::string& kind, const std::string& action, const std::string& flags = "111111111111") {
    std::string line = "7,x," + kind + ",y,z," + action;
    for (const char flag : flags) {
        line += std::string(",") + flag;
    }
    return line + "\n";
}

TEST_F(PlacementFileTest, TheLastConversionFileLineWinsAndACommaEndsItsPath) {
    EXPECT_EQ(ReadSettingsFile(Folder()), std::nullopt);
    support::WriteFile(folder / u8"設定ファイル.txt",
                       "変換ファイル,C:\\a.db\r\nその他,x\r\n変換ファイル,C:\\b,c.db,d\r\n変換ファイル\r\n");
    EXPECT_EQ(ReadSettingsFile(Folder()), "C:\\b");
    support::WriteFile(folder / u8"設定ファイル.txt", "");
    EXPECT_EQ(ReadSettingsFile(Folder()), "");
}

TEST_F(PlacementFileTest, ARecordGivesItsCodesFlagsLinesGuidsAndMembers) {
    const auto records =
        Read(Header("小梁", "追加", "101010101010") + "2\r\n" + "S,回転,axisRotationAngle,90,1,double,1,extra\r\n" +
             "基礎,他,B1,,0,int,01\r\n" + "1\r\n{G}\r\n" + "2\r\n12\r\n\r\n" + "\r\n");
    ASSERT_EQ(records.size(), 1U);
    const PlacementFileRecord& record = records[0];
    EXPECT_EQ(record.memberKind, PlacementMemberKind::SmallBeam);
    EXPECT_EQ(record.action, PlacementAction::Add);
    const bool flags[] = {record.applySymbol,   record.applyPosition,      record.applyLevel,
                          record.applyRotation, record.applyConcrete,      record.applyCover,
                          record.applyJoint,    record.applyAdd,           record.applyDelete,
                          record.applySection,  record.applyReinforcement, record.applySteelGrade};
    EXPECT_THAT(flags, ElementsAre(true, false, true, false, true, false, true, false, true, false, true, false));
    ASSERT_EQ(record.changes.size(), 2U);
    EXPECT_EQ(record.changes[0].structureKind, PlacementStructureKind::Steel);
    EXPECT_EQ(record.changes[0].category, ChangeCategory::Rotation);
    EXPECT_EQ(record.changes[0].name, "axisRotationAngle");
    EXPECT_EQ(record.changes[0].value, "90");
    EXPECT_EQ(record.changes[0].valueType, "double");
    EXPECT_TRUE(record.changes[0].ignored);
    EXPECT_EQ(record.changes[1].structureKind, PlacementStructureKind::Foundation);
    EXPECT_EQ(record.changes[1].category, ChangeCategory::Unknown);
    EXPECT_FALSE(record.changes[1].ignored); // only "1" is true
    EXPECT_THAT(record.elementGuids, ElementsAre("{G}"));
    EXPECT_THAT(record.memberIndices, ElementsAre(12, 0));
    EXPECT_FALSE(record.damaged);
}

TEST_F(PlacementFileTest, EveryCodeTextAndAnyOtherTakesItsCode) {
    const struct {
        std::string text;
        PlacementMemberKind kind;
    } kinds[] = {{"柱", PlacementMemberKind::Column},      {"梁", PlacementMemberKind::Girder},
                 {"小梁", PlacementMemberKind::SmallBeam}, {"ブレース", PlacementMemberKind::Brace},
                 {"壁", PlacementMemberKind::Wall},        {"スラブ", PlacementMemberKind::Slab},
                 {"梁 ", PlacementMemberKind::Other},      {"基礎", PlacementMemberKind::Other}};
    for (const auto& [text, kind] : kinds) {
        const auto records = Read(Header(text, "変更") + "0\n0\n0\n\n");
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records[0].memberKind, kind) << text;
    }
    const std::pair<std::string, PlacementAction> actions[] = {{"変更", PlacementAction::Change},
                                                               {"追加", PlacementAction::Add},
                                                               {"削除", PlacementAction::Delete},
                                                               {"無視", PlacementAction::None}};
    for (const auto& [text, action] : actions) {
        EXPECT_EQ(Read(Header("柱", text) + "0\n0\n0\n\n").at(0).action, action) << text;
    }

    std::string lines;
    const char* structures[] = {"RC", "S", "基礎", "杭", "SRC"};
    const char* categories[] = {"断面寸法", "配筋情報",     "鉄骨強度", "XY座標", "レベル", "符号",
                                "回転",     "コンクリート", "かぶり",   "継手",   "その他", "?"};
    for (std::size_t i = 0; i < std::size(categories); ++i) {
        lines += std::string(structures[i % std::size(structures)]) + "," + categories[i] + ",n,v,0,string,0\n";
    }
    const auto records = Read(Header("柱", "変更") + "12\n" + lines + "0\n0\n\n");
    ASSERT_EQ(records.at(0).changes.size(), std::size(categories));
    for (std::size_t i = 0; i < std::size(categories); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(records[0].changes[i].category), i) << categories[i];
        EXPECT_EQ(static_cast<std::size_t>(records[0].changes[i].structureKind), i % std::size(structures));
    }
}

TEST_F(PlacementFileTest, MalformedLinesAreSkippedAndNeverStopTheReading) {
    // A short header is skipped; the count line after it is no header either. A negative count lists no lines. A
    // short change line is counted, but lost.
    const std::string text = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n" + std::string("3\n") + Header("柱", "変更") +
                             "-3\n" + "1\nG1\n" + "0\n" + "\n" + Header("壁", "変更") +
                             "2\nRC,符号,符号,W1,0,string\nRC,符号,符号,W2,0,string,0\n" + "0\n0\n\n";
    const auto records = Read(text);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(records[0].changes, IsEmpty());
    EXPECT_THAT(records[0].elementGuids, ElementsAre("G1"));
    EXPECT_FALSE(records[0].damaged);
    ASSERT_EQ(records[1].changes.size(), 1U);
    EXPECT_EQ(records[1].changes[0].value, "W2");
    EXPECT_TRUE(records[1].damaged);
}

TEST_F(PlacementFileTest, ACountThatIsNoWholeNumberDamagesTheRecord) {
    const std::string good = "1\nRC,符号,符号,W1,0,string,0\n";
    const std::pair<std::string, bool> cases[] = {
        {Header("壁", "変更") + good + "1\nG\n0\n\n", false},
        {Header("壁", "変更") + " +1 \nRC,符号,符号,W1,0,string,0\n1\nG\n0\n\n", false},
        {Header("壁", "変更") + "RC,符号,符号,W1,0,string,0\n1\nG\n0\n\n", true}, // the change count is gone
        {Header("壁", "変更") + "1x\nRC,符号,符号,W1,0,string,0\n1\nG\n0\n\n", true},
        {Header("壁", "変更") + good + "\nG\n0\n\n", true},
        {Header("壁", "変更") + good + "1\nG\n-\n\n", true},
    };
    for (const auto& [text, damaged] : cases) {
        const auto records = Read(text);
        ASSERT_FALSE(records.empty()) << text;
        EXPECT_EQ(records[0].damaged, damaged) << text;
    }
}

TEST_F(PlacementFileTest, ARecordCutOffByTheEndIsKeptWithWhatItHas) {
    const auto records = Read(Header("柱", "変更") + "5\nRC,符号,符号,C1,0,string,0\n");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].changes.size(), 1U);
    EXPECT_TRUE(records[0].damaged); // four lines never came, and a delete must not go by the one that did
    EXPECT_THAT(records[0].elementGuids, IsEmpty());

    EXPECT_THAT(Read(""), IsEmpty());
    std::filesystem::remove(folder / u8"配置ファイル.txt");
    EXPECT_THAT(ReadPlacementFile(Folder()), IsEmpty());
}

TEST_F(PlacementFileTest, ALongLineIsReadWhole) {
    const std::string value(5000, '9');
    const auto records = Read(Header("柱", "変更") + "1\nRC,断面寸法,Dx," + value + ",0,string,0\n0\n0\n\n");
    ASSERT_EQ(records.at(0).changes.size(), 1U);
    EXPECT_EQ(records[0].changes[0].value, value);
}

} // namespace
