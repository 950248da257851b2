#include "ExportTest.h"
#include "diff/export/CsvText.h"
#include "toolkit/Text.h"

#include <cfloat>

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

class ModelExport : public support::ExportTest {
protected:
    std::vector<std::string> FilesWritten() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().stem().string());
            }
        }
        return names;
    }

    void ExpectFileFailure() {
        const diff::ExportResult result = Export();
        EXPECT_EQ(result.status, HostError::OperationFailed);
        EXPECT_TRUE(result.messageShown);
        EXPECT_THAT(report.messages, ElementsAre(testing::FieldsAre(standin::FromAnsi("ファイルが開けませんでした。"),
                                                                    standin::FromAnsi("ファイルオープン"),
                                                                    os::MessageStyle::Information)));
    }
};

TEST_F(ModelExport, WithoutElementsEmptiesEveryElementFile) {
    support::WriteFile(folder / "Beam.csv", "of an earlier export");
    Put(HostElementType::Roof, HostRoof());
    const diff::ExportResult result = Export();
    EXPECT_EQ(result.status, HostError::None);
    EXPECT_FALSE(result.messageShown);
    for (const std::string name : {"Column", "Beam", "Wall", "Window", "Door", "Slab", "Object", "Grid"}) {
        EXPECT_EQ(support::ReadFile(folder / (name + ".csv")), "") << name;
    }
}

TEST_F(ModelExport, StopsAtAFileThatCannotBeOpened) {
    fs::create_directory(folder / "Attribute.csv");
    ExpectFileFailure();
    EXPECT_THAT(FilesWritten(), IsEmpty());

    fs::rename(folder / "Attribute.csv", folder / "Slab.csv");
    ExpectFileFailure();
    EXPECT_THAT(FilesWritten(), UnorderedElementsAre("Attribute", "Column", "Beam", "Wall", "Window", "Door"));
}

TEST_F(ModelExport, StopsAtAFullDisk) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no device that is always full";
    }
    Put(HostElementType::Door, HostOpening()); // so little text that only closing the file writes it
    fs::create_symlink("/dev/full", folder / "Door.csv");
    ExpectFileFailure();
    EXPECT_THAT(FilesWritten(), UnorderedElementsAre("Attribute", "Column", "Beam", "Wall", "Window"));
}

TEST_F(ModelExport, EndsWithoutAMessageWhenTheHostWithholdsAList) {
    const struct {
        const char* call;
        int number;
        HostStatus status;
        std::vector<std::string> files;
    } cases[] = {
        {"GetAttributeCount", 1, HostError::Refused, {}},
        {"GetAttributeCount", 5, HostStatus{-1}, {}}, // of the composites
        {"GSTO", 1, HostError::Refused, {}},
        {"GetElementList", 8, HostError::Refused, {"Attribute"}},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.call);
        FailCalls(failure.call, failure.number);
        const diff::ExportResult result = Export();
        EXPECT_EQ(result.status, failure.status);
        EXPECT_FALSE(result.messageShown);
        EXPECT_THAT(report.messages, IsEmpty());
        EXPECT_EQ(FilesWritten(), failure.files);
    }
}

TEST(CsvText, WritesRealsAsPrintfDoes) {
    for (const double value : {-0.0, -1e-9, 0.0078125, 0.9999995, 34.5, 1e22, -DBL_MAX}) {
        std::string text;
        diff::AppendReal(text, value);
        EXPECT_EQ(text, toolkit::Format("%f", value));
    }
}

TEST(CsvText, WritesTextsWholeAndCountsCharactersBeforeLineFeedsGrow) {
    const std::string longText(20000, 'x');
    diff::CsvText csv;
    csv.AddValueLine({"a,\"b\n", diff::CountedText{"表\nｿ\x81"}, diff::CountedText{""}, longText});
    EXPECT_EQ(csv.Bytes(), "a,\"b\r\n,4 表\r\nｿ\x81,0 ," + longText + ",\r\n");
}

} // namespace
