#include "frame/context/Settings.h"

#include "frame/context/Job.h"
#include "frame/context/Siblings.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace toolkit;

namespace context {

ConversionSettings gConversionSettings;

namespace {

/// The settings file: one number per line, the lines counted from 1.
class SettingsFile {
public:
    explicit SettingsFile(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    double Real(std::size_t line) const {
        // A line that is absent or is no number reads as 0, so a short file leaves its remaining
        // switches off. Line numbers must start at 1, because 0 would pass the test and index
        // before the first line.
        return line <= lines_.size() ? ParseNumber(lines_[line - 1]).value_or(0) : 0;
    }
    std::int32_t Integer(std::size_t line) const { return Truncate(Real(line)); }
    std::int16_t Short(std::size_t line) const { return Truncate<std::int16_t>(Real(line)); }
    Switch SwitchAt(std::size_t line) const { return {Short(line)}; }

private:
    std::vector<std::string> lines_;
};

/// Line 1 says whether the dialog was accepted; lines 13 and 45 mean nothing to the module.
ConversionSettings ReadSettings(const SettingsFile& file) {
    const bool useOriginOffset = file.Real(26) != 0;
    return {
        .rangeFilterOn = file.SwitchAt(2),
        .rangeMinGridX = file.Integer(3),
        .rangeMaxGridX = file.Integer(6),
        .rangeMinGridY = file.Integer(4),
        .rangeMaxGridY = file.Integer(7),
        .rangeMinStory = file.Integer(5),
        .rangeMaxStory = file.Integer(8),
        .includeFoundations = file.SwitchAt(9),
        .includePiles = file.SwitchAt(10),
        .groupPiles = file.SwitchAt(11),
        .includeBaseWraps = file.SwitchAt(12),
        .includeColumns = file.SwitchAt(14),
        .includePosts = file.SwitchAt(15),
        .includeGirders = file.SwitchAt(16),
        .includeSmallBeams = file.SwitchAt(17),
        .includeWalls = file.SwitchAt(18),
        .includeWallOpenings = file.SwitchAt(19),
        .includeBraces = file.SwitchAt(20),
        .includeSlabs = file.SwitchAt(21),
        .steelEndGap = file.Real(22),
        .deleteExistingModel = file.SwitchAt(23),
        .convertStories = file.SwitchAt(24),
        .createGrids = file.SwitchAt(25),
        .originOffsetX = useOriginOffset ? file.Real(27) : 0,
        .originOffsetY = useOriginOffset ? file.Real(28) : 0,
        .createRebar = file.SwitchAt(29),
        .rebarRangeFilterOn = file.SwitchAt(30),
        .rebarRangeMin1 = file.Integer(31),
        .rebarRangeMax1 = file.Integer(34),
        .rebarRangeMin2 = file.Integer(32),
        .rebarRangeMax2 = file.Integer(35),
        .rebarRangeMin3 = file.Integer(33),
        .rebarRangeMax3 = file.Integer(36),
        .columnRebar = file.SwitchAt(37),
        .girderRebar = file.SwitchAt(38),
        .smallBeamRebar = file.SwitchAt(39),
        .foundationPileRebar = file.SwitchAt(40),
        .columnRebarRn = file.Short(41),
        .girderRebarRn = file.Short(42),
        .smallBeamRebarRn = file.Short(43),
        .foundationPileRebarRn = file.Short(44),
    };
}

/// Whether some number from `a` to `b`, in either order, lies within the limits.
bool Overlaps(std::int32_t a, std::int32_t b, std::int32_t lowest, std::int32_t highest) {
    // The larger of the lower ends must not exceed the smaller of the upper ends. For 5 and 2 with
    // limits 3 to 4 that is 3 <= 4, true; with limits 6 to 8 it is 6 <= 5, false. Limits in
    // reverse order match nothing.
    return std::max(std::min(a, b), lowest) <= std::min(std::max(a, b), highest);
}

} // namespace

bool RunConversionSettingsTool() {
    const std::string path = gTempFolder + "ConvSetFile.tmp";
    const SettingsFile file(
        AskConversionTool("S2/" + path + "/" + GetJobArgument() + "/" + FormatMainWindowRect(), path));
    if (file.Integer(1) == 0) {
        return false;
    }
    gConversionSettings = ReadSettings(file);
    return true;
}

bool IsInConversionRange(const GridNode& node) {
    return IsInConversionRange(node, node);
}

bool IsInConversionRange(const GridNode& start, const GridNode& end) {
    const ConversionSettings& settings = gConversionSettings;
    // Each axis is tested by itself, so a span can match with both ends outside. Nodes at X 1, Y 5
    // and X 4, Y 2 pass the limits X 2 to 3 and Y 3 to 4, as long as the first node's story fits.
    return settings.rangeFilterOn.IsZero() ||
           (Overlaps(start.gridX, end.gridX, settings.rangeMinGridX, settings.rangeMaxGridX) &&
            Overlaps(start.gridY, end.gridY, settings.rangeMinGridY, settings.rangeMaxGridY) &&
            Overlaps(start.story, start.story, settings.rangeMinStory, settings.rangeMaxStory));
}

} // namespace context
