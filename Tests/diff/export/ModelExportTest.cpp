#include "ExportTest.h"
#include "diff/export/CsvText.h"
#include "toolkit/Text.h"

#include <cfloat>

#ifdef _WIN32
#include "support/HeldFile.h"
#endif

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

class ModelExport : public support::ExportTest {
protected:
    /// The names of the files in the folder, temporary ones included.
    std::vector<std::string> FilesWritten() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            if (!entry.is_directory()) {
                names.push_back(entry.path().filename().string());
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
    EXPECT_THAT(FilesWritten(), UnorderedElementsAre("Attribute.csv", "Column.csv", "Beam.csv", "Wall.csv",
                                                     "Window.csv", "Door.csv", "Slab.csv", "Object.csv", "Grid.csv"));
}

// A file that is missing would pass for members that the project lacks, so a failed export leaves none.
TEST_F(ModelExport, LeavesNoFileWhenOneCannotBeWritten) {
    Put(HostElementType::Door, HostOpening());
    // A folder in the way of a file as it is written, or as it is put in place.
    for (const char* blocked :
         {"Attribute.csv.tmp", "Column.csv.tmp", "Grid.csv.tmp", "Attribute.csv", "Slab.csv", "Grid.csv"}) {
        SCOPED_TRACE(blocked);
        fs::create_directory(folder / blocked);
        ExpectFileFailure();
        EXPECT_THAT(FilesWritten(), IsEmpty());
        fs::remove(folder / blocked);
    }
}

TEST_F(ModelExport, LeavesNoFileAfterAFullDisk) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no device that is always full";
    }
    Put(HostElementType::Door, HostOpening()); // so little text that only closing the file writes it
    // The doors' file, and the text of the elements before their count is known.
    for (const char* full : {"Door.csv.tmp", "Elements.tmp"}) {
        SCOPED_TRACE(full);
        fs::create_symlink("/dev/full", folder / full);
        ExpectFileFailure();
        EXPECT_THAT(FilesWritten(), IsEmpty());
    }
}

#ifdef _WIN32
// A virus scanner or an indexer may open a file as soon as it is written, and Windows refuses to rename it meanwhile.
TEST_F(ModelExport, WaitsOutABriefHoldOnAFileButNotALongOne) {
    Put(HostElementType::Door, HostOpening());
    for (const double heldFor : {3.0, 0.2}) {
        SCOPED_TRACE(testing::Message() << "held for " << heldFor << " s");
        support::WriteFile(folder / "Slab.csv.tmp", "");
        const support::HeldFile held(folder / "Slab.csv.tmp", heldFor);
        if (heldFor > 1) {
            ExpectFileFailure();
            // Windows lets nobody delete a file while it is held so; Wine may.
            EXPECT_THAT(FilesWritten(), IsSubsetOf({"Slab.csv.tmp"}));
        } else {
            EXPECT_EQ(Export().status, HostError::None);
            EXPECT_THAT(report.messages, IsEmpty());
            EXPECT_THAT(FilesWritten(),
                        UnorderedElementsAre("Attribute.csv", "Column.csv", "Beam.csv", "Wall.csv", "Window.csv",
                                             "Door.csv", "Slab.csv", "Object.csv", "Grid.csv"));
        }
    }
}
#endif

// Without a message of its own: the command says that it was interrupted.
TEST_F(ModelExport, EndsWithoutAMessageWhenTheHostWithholdsAListOrAReadOfAnElement) {
    Put(HostElementType::Door, HostOpening());
    const struct {
        const char* call;
        int number;
        HostStatus status;
    } cases[] = {
        {"GetAttributeCount", 1, HostError::Refused},
        {"GetAttributeCount", 5, HostStatus{-1}}, // of the composites
        {"GSTO", 1, HostError::Refused},
        {"GetElementList", 6, HostError::Refused}, // of the slabs, after the doors
        {"GetElementList", 8, HostError::Refused},
        {"GetElement", 1, HostError::Refused},
        {"GetElementExtras", 1, HostError::Refused},
        {"GetIfcProperties", 1, HostError::Refused},
        {"GetIfcAttributes", 1, HostError::Refused},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(testing::Message() << failure.call << " " << failure.number);
        FailCalls(failure.call, failure.number);
        const diff::ExportResult result = Export();
        EXPECT_EQ(result.status, failure.status);
        EXPECT_FALSE(result.messageShown);
        EXPECT_THAT(report.messages, IsEmpty());
        EXPECT_THAT(FilesWritten(), IsEmpty());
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
