// Reading the comparison program's settings and placement files, malformed lines included.
#include "diff/update/PlacementFile.h"
#include "platform/os/System.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

using namespace diff;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each test writes its text under the name that the reader looks for and then hands the reader the
// folder alone, so the file names here must stay the ones that the reader opens.
class PlacementFileTest : public testing::Test {
protected:
    std::string Folder() const { return os::FromNativePath(folder / ""); }

    // Gives back the state unchecked, for tests of files that are cut or cannot be read. The tests
    // call it many times in one folder, so each write has to replace the text before it.
    PlacementFile ReadFile(const std::string& text) {
        support::WriteFile(folder / u8"配置ファイル.txt", text);
        return ReadPlacementFile(Folder());
    }

    /// The records of a file that was read to its end.
    std::vector<PlacementFileRecord> Read(const std::string& text) {
        // For files that must be read to their end. The state is checked with EXPECT, since
        // gtest's ASSERT macros cannot be used in a function that returns a value; the records
        // come back even after a failure, so callers check their number or use at(0) before they
        // look at one.
        const PlacementFile file = ReadFile(text);
        EXPECT_EQ(file.state, PlacementFileState::Read) << text;
        return file.records;
    }

    support::ScratchFolder folder;
};

/// Fields 0 to 17, with the flags from field 6 on.
std::string Header(const std::string& kind, const std::string& action, const std::string& flags = "111111111111") {
    // The kind is field 2 and the action field 5; the other texts fill places that no test here
    // looks at. Six fields and twelve flags make the 18 of a whole header.
    std::string line = "7,x," + kind + ",y,z," + action;
    for (const char flag : flags) {
        line += std::string(",") + flag;
    }
    // Ends with LF alone, also before lists whose lines end with CR LF, so the reader has to take
    // both in one file.
    return line + "\n";
}

// Mixes small and capital hex digits, so comparing the text that was read with it also shows that
// the case is kept. It has 36 characters.
constexpr const char* kGuid = "0123abcd-4567-89ef-0000-00000000000A";

TEST_F(PlacementFileTest, TheLastConversionFileLineWinsAndACommaEndsItsPath) {
    // Has to come before the first write: a missing file gives no value, while the empty file at
    // the end of this test gives an empty text.
    EXPECT_EQ(ReadSettingsFile(Folder()), std::nullopt);
    // The third line replaces the path of the first and is cut at its comma, which gives "C:\b".
    // The last line names the key without a comma, and so does not clear the path found before it.
    support::WriteFile(folder / u8"設定ファイル.txt",
                       "変換ファイル,C:\\a.db\r\nその他,x\r\n変換ファイル,C:\\b,c.db,d\r\n変換ファイル\r\n");
    EXPECT_EQ(ReadSettingsFile(Folder()), "C:\\b");
    support::WriteFile(folder / u8"設定ファイル.txt", "");
    EXPECT_EQ(ReadSettingsFile(Folder()), "");
}

TEST_F(PlacementFileTest, ARecordGivesItsCodesFlagsLinesGuidsAndMembers) {
    // After the header come two changes, one GUID and two member numbers. The blank line after 12
    // is the second member and reads as 0; the blank line after that parts the record from the
    // next. In a change line, field 3 is the value, field 5 its type and field 6 the ignored flag;
    // the eighth field, "extra", does no harm.
    const auto records =
        Read(Header("小梁", "追加", "101010101010") + "2\r\n" + "S,回転,axisRotationAngle,90,1,double,1,extra\r\n" +
             "基礎,他,B1,,0,int,01\r\n" + "1\r\n" + kGuid + "\r\n" + "2\r\n12\r\n\r\n" + "\r\n");
    ASSERT_EQ(records.size(), 1U);
    const PlacementFileRecord& record = records[0];
    EXPECT_EQ(record.memberKind, PlacementMemberKind::SmallBeam);
    EXPECT_EQ(record.action, PlacementAction::Add);
    // Listed in the order of header fields 6 to 17. The flags in the file alternate, so two
    // neighbours that were swapped would show.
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
    // A category text that is not known gives Unknown, and the change is still listed with its
    // other fields.
    EXPECT_EQ(record.changes[1].category, ChangeCategory::Unknown);
    EXPECT_FALSE(record.changes[1].ignored); // only "1" is true
    EXPECT_THAT(record.elementGuids, ElementsAre(kGuid));
    EXPECT_THAT(record.memberIndices, ElementsAre(12, 0));
    EXPECT_FALSE(record.damaged);
}

TEST_F(PlacementFileTest, EveryCodeTextAndAnyOtherTakesItsCode) {
    // Texts must match whole: "梁" with a blank after it is Other, not Girder. "基礎" is known as the
    // structure of a change line, but not as the kind of a member.
    const struct {
        std::string text;
        PlacementMemberKind kind;
    } kinds[] = {{"柱", PlacementMemberKind::Column},      {"梁", PlacementMemberKind::Girder},
                 {"小梁", PlacementMemberKind::SmallBeam}, {"ブレース", PlacementMemberKind::Brace},
                 {"壁", PlacementMemberKind::Wall},        {"スラブ", PlacementMemberKind::Slab},
                 {"梁 ", PlacementMemberKind::Other},      {"基礎", PlacementMemberKind::Other}};
    for (const auto& [text, kind] : kinds) {
        // Three counts of 0 and the parting line make the shortest whole record.
        const auto records = Read(Header(text, "変更") + "0\n0\n0\n\n");
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records[0].memberKind, kind) << text;
    }
    const std::pair<std::string, PlacementAction> actions[] = {{"変更", PlacementAction::Change},
                                                               {"追加", PlacementAction::Add},
                                                               {"削除", PlacementAction::Delete},
                                                               {"無視", PlacementAction::None}};
    // A text that is none of the three actions still gives a record, with the action None. If no
    // record came, at(0) would throw, which gtest reports as a failure.
    for (const auto& [text, action] : actions) {
        EXPECT_EQ(Read(Header("柱", text) + "0\n0\n0\n\n").at(0).action, action) << text;
    }

    std::string lines;
    // The loops below compare positions in these two lists with the values of the enumerators, so
    // both lists must keep the order of their enums; an enumerator put in the middle needs its
    // text at the same place here.
    const char* structures[] = {"RC", "S", "基礎", "杭", "SRC"};
    const char* categories[] = {"断面寸法", "配筋情報",     "鉄骨強度", "XY座標", "レベル", "符号",
                                "回転",     "コンクリート", "かぶり",   "継手",   "その他", "?"};
    for (std::size_t i = 0; i < std::size(categories); ++i) {
        lines += std::string(structures[i % std::size(structures)]) + "," + categories[i] + ",n,v,0,string,0\n";
    }
    // The count 12 is written out and must follow the length of the category list, or the lines
    // left over would be read as the next lists.
    const auto records = Read(Header("柱", "変更") + "12\n" + lines + "0\n0\n\n");
    ASSERT_EQ(records.at(0).changes.size(), std::size(categories));
    for (std::size_t i = 0; i < std::size(categories); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(records[0].changes[i].category), i) << categories[i];
        EXPECT_EQ(static_cast<std::size_t>(records[0].changes[i].structureKind), i % std::size(structures));
    }
}

TEST_F(PlacementFileTest, MalformedLinesAreSkippedAndNeverStopTheReading) {
    // A short header is skipped; the count line after it is no header either, and the two stand where a header was
    // lost. A negative count lists no lines. A short change line is counted, but lost, and damages its record.
    const std::string text = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n" + std::string("3\n") + Header("柱", "変更") +
                             "-3\n" + "1\n" + kGuid + "\n" + "0\n" + "\n" + Header("壁", "変更") +
                             "2\nRC,符号,符号,W1,0,string\nRC,符号,符号,W2,0,string,0\n" + "0\n0\n\n";
    const auto records = Read(text);
    // The first record stands for the lost header, which has 17 fields, one too few, and the "3"
    // after it. Were that "3" taken for a count, it would use up the header of the column that
    // follows.
    ASSERT_EQ(records.size(), 3U);
    EXPECT_TRUE(records[0].damaged);
    EXPECT_EQ(records[0].action, PlacementAction::None);
    EXPECT_THAT(records[1].changes, IsEmpty());
    // The GUID is found only if the line right after "-3" is read as the next count.
    EXPECT_THAT(records[1].elementGuids, ElementsAre(kGuid));
    EXPECT_FALSE(records[1].damaged);
    // The count of 2 covers both lines, the short one too: W1 is dropped for having six fields,
    // and no further line is read in its place.
    ASSERT_EQ(records[2].changes.size(), 1U);
    EXPECT_EQ(records[2].changes[0].value, "W2");
    EXPECT_TRUE(records[2].damaged);
}

// Each list of a record after its count, and the line that parts it from the next: what each place takes, and how a
// line that is not of its form damages the record and no other.
TEST_F(PlacementFileTest, ALineOfTheWrongFormDamagesItsRecordAlone) {
    const std::string change = "RC,符号,符号,W1,0,string,0\n";
    const std::string guid = std::string(kGuid) + "\n";
    // A whole record that follows every case. If it comes out intact, the reader found its way
    // back to a header after the damage.
    const std::string next = Header("柱", "削除") + "0\n1\n" + guid + "0\n\n";
    // The lists hold all that stands between a header and the next record. Where a count promises
    // more lines than there are, the next header must end the list, although its 18 fields would
    // be enough for a change line.
    const struct {
        const char* what;
        std::string lists;
        bool damaged;
    } cases[] = {
        {"whole", "1\n" + change + "1\n" + guid + "1\n12\n\n", false},
        {"counts with blanks and signs", " +1 \n" + change + "-2\n0\n\n", false},
        {"an empty GUID and an empty member", "0\n1\n\n1\n\n\n", false},
        {"the null GUID", "0\n1\n00000000-0000-0000-0000-000000000000\n0\n\n", false},
        {"a GUID in lower case", "0\n1\n0123abcd-4567-89ef-0000-00000000000a\n0\n\n", false},
        {"any line to part it from the next", "0\n0\n0\nx\n", false},
        {"no change count", change + "1\n" + guid + "0\n\n", true},
        {"a count with a letter after it", "1x\n" + change + "1\n" + guid + "0\n\n", true},
        {"an empty count", "1\n" + change + "\n" + guid + "0\n\n", true},
        {"a count of two fields", "0\n1,1\n" + guid + "0\n\n", true},
        {"a member number with a letter after it", "0\n0\n1\n242x\n\n", true},
        {"a member number in two", "0\n0\n1\n2 42\n\n", true},
        {"a member number with a colon in it", "0\n0\n1\n2:2\n\n", true},
        {"a GUID without its last digit", "0\n1\n" + guid.substr(0, 35) + "\n0\n\n", true},
        {"a GUID in braces", "0\n1\n{" + std::string(kGuid) + "}\n0\n\n", true},
        {"a change line of six fields", "1\nRC,符号,符号,W1,0,string\n0\n0\n\n", true},
        {"a change list that ends at the next record", "2\n" + change, true},
        {"a GUID list that ends at the next record", "0\n2\n" + guid, true},
        {"a member list that ends at the next record", "0\n0\n2\n12\n", true},
        {"a record without the line that parts it from the next", "0\n0\n0\n", true},
    };
    for (const auto& [what, lists, damaged] : cases) {
        const auto records = Read(Header("壁", "変更") + lists + next);
        // Exactly two: the damaged record is kept and marked, and neither swallows the next one
        // nor leaves lines that pass for a third.
        ASSERT_EQ(records.size(), 2U) << what;
        EXPECT_EQ(records[0].damaged, damaged) << what;
        EXPECT_FALSE(records[1].damaged) << what;
        EXPECT_EQ(records[1].action, PlacementAction::Delete) << what;
        EXPECT_THAT(records[1].elementGuids, ElementsAre(kGuid)) << what;
    }
    // A change line may have as many fields as a header: it holds the value's type where a header has its action.
    const std::string wide = "RC,符号,符号,W1,0,string,0,1,2,3,4,5,6,7,8,9,10,11,12\n";
    // The wide line has 19 fields, but its field 5 is "string", which is no action, so it does not
    // end the list as a header would.
    const auto records = Read(Header("壁", "変更") + "1\n" + wide + "0\n0\n\n" + next);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_FALSE(records[0].damaged);
    EXPECT_EQ(records[0].changes.size(), 1U);
}

TEST_F(PlacementFileTest, AFileThatEndsInsideARecordIsCutAndOneThatCannotBeReadIsUnreadable) {
    const std::string whole = Header("柱", "変更") + "1\nRC,符号,符号,C1,0,string,0\n1\n" + kGuid + "\n1\n12\n";
    // After the header, before the last count, and inside the last list.
    for (const std::size_t end : {whole.find('\n') + 1, whole.rfind("1\n12"), whole.rfind("12\n")}) {
        const PlacementFile file = ReadFile(whole.substr(0, end));
        EXPECT_EQ(file.state, PlacementFileState::Cut) << whole.substr(0, end);
        // Not even the record whose header was read whole is given.
        EXPECT_THAT(file.records, IsEmpty());
    }
    // The end of a record, with or without the line after it or the last line's end; and lines after it that begin no
    // record.
    for (const std::string& ending :
         {whole, whole.substr(0, whole.size() - 1), whole + "\n", whole + "\n0", whole + "\n\n\n"}) {
        // The single "0" after the record is passed over and neither adds a record nor damages
        // this one. Without the last line end, "12" still reads as 12.
        const auto records = Read(ending);
        ASSERT_EQ(records.size(), 1U) << ending;
        EXPECT_FALSE(records[0].damaged) << ending;
        EXPECT_THAT(records[0].memberIndices, ElementsAre(12)) << ending;
    }
    // What is left of a record whose header was lost, at the end as elsewhere.
    const auto lost = Read(whole + "\n" + "0\n1\n" + kGuid + "\n0\n\n");
    ASSERT_EQ(lost.size(), 2U);
    EXPECT_TRUE(lost[1].damaged);
    EXPECT_EQ(lost[1].action, PlacementAction::None);

    EXPECT_THAT(Read(""), IsEmpty());
    // The file has to go first, for the Missing state and because a folder can then take its name.
    // That folder exists but cannot be read as a file, which must be told apart from a file that
    // is not there.
    std::filesystem::remove(folder / u8"配置ファイル.txt");
    EXPECT_EQ(ReadPlacementFile(Folder()).state, PlacementFileState::Missing);
    std::filesystem::create_directory(folder / u8"配置ファイル.txt");
    EXPECT_EQ(ReadPlacementFile(Folder()).state, PlacementFileState::Unreadable);
}

TEST_F(PlacementFileTest, ALongLineIsReadWhole) {
    // Far longer than a usual line buffer, so a reader with a fixed one would cut the value or
    // split the line. The value is compared as text, digit for digit.
    const std::string value(5000, '9');
    const auto records = Read(Header("柱", "変更") + "1\nRC,断面寸法,Dx," + value + ",0,string,0\n0\n0\n\n");
    ASSERT_EQ(records.at(0).changes.size(), 1U);
    EXPECT_EQ(records[0].changes[0].value, value);
}

} // namespace
