#include "diff/export/ModelExport.h"

#include "diff/export/AttributeFile.h"
#include "diff/export/ElementFile.h"
#include "platform/host/Operations.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"

#include <fstream>
#include <vector>

using namespace host;

namespace diff {
namespace {

/// In the order in which they are written. Roofs are not compared, and have no file.
constexpr const ElementFileFormat* kElementFiles[] = {
    &kColumnFile, &kBeamFile, &kWallFile, &kWindowFile, &kDoorFile, &kSlabFile, &kObjectFile, &kGridFile,
};

/// Where the text of an element file waits until the count that heads it is known.
constexpr std::string_view kElementTextName = "Elements.tmp";
constexpr std::string_view kTemporaryEnding = ".tmp";

/// The files of one export. Each is written under a temporary name beside its own, and all are put in place only when
/// every one is complete; a failed export leaves none of them, under either name.
class StagedFiles {
public:
    explicit StagedFiles(const std::string& folder)
        : folder_(folder), elementText_(folder + std::string(kElementTextName)) {}
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    ~StagedFiles() {
        os::RemoveFile(elementText_);
        if (placed_ == paths_.size()) {
            return;
        }
        for (std::size_t file = 0; file < paths_.size(); ++file) {
            os::RemoveFile(file < placed_ ? paths_[file] : Temporary(paths_[file]));
        }
    }

    const std::string& ElementTextPath() const { return elementText_; }

    /// Writes `head` into the file, followed by the element text when `withElementText`.
    bool Write(std::string_view name, const std::string& head, bool withElementText) {
        const std::string path = folder_ + std::string(name);
        std::ofstream file(os::ToNativePath(Temporary(path)), std::ios::binary);
        if (!file.is_open()) {
            return false;
        }
        paths_.push_back(path);
        file << head;
        if (withElementText) {
            const std::ifstream text(os::ToNativePath(elementText_), std::ios::binary);
            file << text.rdbuf(); // fails when nothing is copied
        }
        file.close(); // a full disk may show only now
        return !file.fail();
    }

    /// In the order in which they were written.
    bool PutInPlace() {
        for (; placed_ < paths_.size(); ++placed_) {
            if (!os::RenameFile(Temporary(paths_[placed_]), paths_[placed_])) {
                return false;
            }
        }
        return true;
    }

private:
    static std::string Temporary(const std::string& path) { return path + std::string(kTemporaryEnding); }

    const std::string folder_;
    const std::string elementText_;
    std::vector<std::string> paths_; ///< of the files written, by their own names
    std::size_t placed_ = 0;
};

ExportResult ReportFileFailure() {
    os::ShowMessageBox(HostGetMainWindow(), "ファイルが開けませんでした。", "ファイルオープン",
                       os::MessageStyle::Information);
    return {.status = HostError::OperationFailed, .messageShown = true};
}

} // namespace

ExportResult ExportModelCsv(const std::string& folder) {
    const CollectedAttributes attributes = CollectAttributes();
    if (Failed(attributes.status)) {
        return {.status = attributes.status};
    }
    StagedFiles files(folder);
    if (!files.Write("Attribute.csv", attributes.text, /*withElementText=*/false)) {
        return ReportFileFailure();
    }

    for (const ElementFileFormat* format : kElementFiles) {
        std::ofstream text(os::ToNativePath(files.ElementTextPath()), std::ios::binary);
        if (!text) {
            return ReportFileFailure();
        }
        const CollectedElements elements = CollectElements(*format, attributes.hiddenLayers, text);
        if (Failed(elements.status)) {
            return {.status = elements.status};
        }
        text.close();
        if (text.fail() || !files.Write(format->fileName, FileHead(*format, elements.count), elements.count > 0)) {
            return ReportFileFailure();
        }
    }
    return files.PutInPlace() ? ExportResult{} : ReportFileFailure();
}

} // namespace diff
