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
        return line <= lines_.size() ? ParseNumber(lines_[line - 1]).value_or(0) : 0;
    }
    std::int32_t Integer(std::size_t line) const { return Truncate(Real(line)); }
    std::int16_t Short(std::size_t line) const { return Truncate<std::int16_t>(Real(line)); }
    bool IsNotZero(std::size_t line) const { return Integer(line) != 0; }
    bool IsOne(std::size_t line) const { return Integer(line) == 1; }

private:
    std::vector<std::string> lines_;
};

/// Line 1 says whether the dialog was accepted; lines 13 and 45 mean nothing to the module.
ConversionSettings ReadSettings(const SettingsFile& file) {
    const bool useOriginOffset = file.Real(26) != 0;
    return {
        .rangeFilterOn = file.IsNotZero(2),
        .rangeMinGridX = file.Integer(3),
        .rangeMaxGridX = file.Integer(6),
        .rangeMinGridY = file.Integer(4),
        .rangeMaxGridY = file.Integer(7),
        .rangeMinStory = file.Integer(5),
        .rangeMaxStory = file.Integer(8),
        .includeFoundations = file.IsOne(9),
        .includePiles = file.IsOne(10),
        .groupPiles = file.IsOne(11),
        .includeBaseWraps = file.IsOne(12),
        .includeColumns = file.IsOne(14),
        .includePosts = file.IsOne(15),
        .includeGirders = file.IsOne(16),
        .includeSmallBeams = file.IsOne(17),
        .includeWalls = file.IsOne(18),
        .includeWallOpenings = file.IsOne(19),
        .includeBraces = file.IsOne(20),
        .includeSlabs = file.IsOne(21),
        .steelEndGap = file.Real(22),
        .deleteExistingModel = file.IsOne(23),
        .convertStories = file.IsOne(24),
        .createGrids = file.IsOne(25),
        .originOffsetX = useOriginOffset ? file.Real(27) : 0,
        .originOffsetY = useOriginOffset ? file.Real(28) : 0,
        .createRebar = file.IsOne(29),
        .rebarRangeFilterOn = file.IsNotZero(30),
        .rebarRangeMin1 = file.Integer(31),
        .rebarRangeMax1 = file.Integer(34),
        .rebarRangeMin2 = file.Integer(32),
        .rebarRangeMax2 = file.Integer(35),
        .rebarRangeMin3 = file.Integer(33),
        .rebarRangeMax3 = file.Integer(36),
        .columnRebar = file.IsOne(37),
        .girderRebar = file.IsOne(38),
        .smallBeamRebar = file.IsOne(39),
        .foundationPileRebar = file.IsOne(40),
        .columnRebarRn = file.Short(41),
        .girderRebarRn = file.Short(42),
        .smallBeamRebarRn = file.Short(43),
        .foundationPileRebarRn = file.Short(44),
    };
}

/// Whether some number from `a` to `b`, in either order, lies within the limits.
bool Overlaps(std::int32_t a, std::int32_t b, std::int32_t lowest, std::int32_t highest) {
    return std::max(std::min(a, b), lowest) <= std::min(std::max(a, b), highest);
}

} // namespace

bool RunConversionSettingsTool() {
    const std::string path = gTempFolder + "ConvSetFile.tmp";
    const SettingsFile file(
        AskConversionTool("S2/" + path + "/" + GetJobArgument() + "/" + FormatMainWindowRect(), path));
    if (!file.IsNotZero(1)) {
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
    return !settings.rangeFilterOn ||
           (Overlaps(start.gridX, end.gridX, settings.rangeMinGridX, settings.rangeMaxGridX) &&
            Overlaps(start.gridY, end.gridY, settings.rangeMinGridY, settings.rangeMaxGridY) &&
            Overlaps(start.story, start.story, settings.rangeMinStory, settings.rangeMaxStory));
}

} // namespace context
