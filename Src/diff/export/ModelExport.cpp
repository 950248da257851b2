#include "diff/export/ModelExport.h"

#include "diff/export/AttributeFile.h"
#include "diff/export/ElementFile.h"
#include "platform/host/Operations.h"

#include <fstream>

using namespace host;

namespace diff {
namespace {

/// In the order in which they are written. Roofs are not compared, and have no file.
constexpr const ElementFileFormat* kElementFiles[] = {
    &kColumnFile, &kBeamFile, &kWallFile, &kWindowFile, &kDoorFile, &kSlabFile, &kObjectFile, &kGridFile,
};

struct PendingFile {
    std::string path;
    std::vector<std::string> pieces;
};

bool WriteCsvFile(const PendingFile& pending) {
    std::ofstream file(os::ToNativePath(pending.path), std::ios::binary);
    for (const std::string& piece : pending.pieces) {
        file << piece;
    }
    file.close(); // a full disk may show only now
    return !file.fail();
}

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
    if (!WriteCsvFile({folder + "Attribute.csv", {attributes.text}})) {
        return ReportFileFailure();
    }

    std::vector<PendingFile> files;
    for (const ElementFileFormat* format : kElementFiles) {
        CollectedElements elements = CollectElements(*format, attributes.hiddenLayers);
        if (Failed(elements.status)) {
            return {.status = elements.status};
        }
        files.push_back({folder + std::string(format->fileName), std::move(elements.pieces)});
    }
    for (const PendingFile& file : files) {
        if (!WriteCsvFile(file)) {
            return ReportFileFailure();
        }
    }
    return {};
}

} // namespace diff
