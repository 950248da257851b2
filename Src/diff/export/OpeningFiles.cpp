// Window.csv and Door.csv.
#include "diff/export/ElementFile.h"
#include "toolkit/Numbers.h"

using namespace host;
using toolkit::Millimetres;

namespace diff {
namespace {

// Serves both formats below: windows and doors are read through the same HostOpening record, so a
// column added or changed here shows in both files. Nothing from the extras is needed, and
// kWritten is the result on every path.
ElementOutcome WriteOpening(CsvText& csv, const HostElementRecord& element, const HostElementExtras& /*extras*/,
                            const IfcData& ifc) {
    const auto& opening = element.As<HostOpening>();
    // The lengths go out through Millimetres, and the owner as its GUID in text form.
    csv.AddFields({
        {"位置", Millimetres(opening.position)},
        {"下端", Millimetres(opening.sill)},
        {"幅", Millimetres(opening.width)},
        {"高さ", Millimetres(opening.height)},
        {"オーナー壁Tag", GuidToText(opening.owner)},
    });
    WriteIfcBlock(csv, ifc);
    return kWritten;
}

} // namespace

const ElementFileFormat kWindowFile = {
    .fileName = "Window.csv",
    .countHeader = "//窓要素数",
    .type = HostElementType::Window,
    .namesStory = false,
    .writeElement = WriteOpening,
};

const ElementFileFormat kDoorFile = {
    .fileName = "Door.csv",
    .countHeader = "//ドア要素数",
    .type = HostElementType::Door,
    .namesStory = false,
    .writeElement = WriteOpening,
};

} // namespace diff
