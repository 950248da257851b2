// The conversion settings, which the user chooses in a dialog of the conversion tool before each bulk import.
#pragma once

#include <cstdint>

namespace context {

/// Where a node lies: the numbers of its X grid line, its Y grid line and its story.
struct GridNode {
    std::int32_t gridX = 0;
    std::int32_t gridY = 0;
    std::int32_t story = 0;
};

struct ConversionSettings {
    // The members' range; the limits are inclusive.
    bool rangeFilterOn = false;
    std::int32_t rangeMinGridX = 0;
    std::int32_t rangeMaxGridX = 0;
    std::int32_t rangeMinGridY = 0;
    std::int32_t rangeMaxGridY = 0;
    std::int32_t rangeMinStory = 0;
    std::int32_t rangeMaxStory = 0;

    bool includeFoundations = false; ///< and their bars
    bool includePiles = false;       ///< and their bars
    bool groupPiles = false;
    bool includeBaseWraps = false;
    bool includeColumns = false;
    bool includePosts = false;
    bool includeGirders = false;
    bool includeSmallBeams = false;
    bool includeWalls = false;
    bool includeWallOpenings = false;
    bool includeBraces = false;
    bool includeSlabs = false;

    double steelEndGap = 0; ///< mm, at a pinned end
    bool deleteExistingModel = false;
    bool convertStories = false;
    bool createGrids = false;
    double originOffsetX = 0; ///< mm, added to the grid coordinates
    double originOffsetY = 0;

    bool createRebar = false;
    // The bars' range, inclusive: 1 is the X grid line, 2 the Y grid line, 3 the story.
    bool rebarRangeFilterOn = false;
    std::int32_t rebarRangeMin1 = 0;
    std::int32_t rebarRangeMax1 = 0;
    std::int32_t rebarRangeMin2 = 0;
    std::int32_t rebarRangeMax2 = 0;
    std::int32_t rebarRangeMin3 = 0;
    std::int32_t rebarRangeMax3 = 0;

    bool columnRebar = false;
    bool girderRebar = false;
    bool smallBeamRebar = false;
    bool foundationPileRebar = false;
    // The bar objects' parameter "rn".
    std::int16_t columnRebarRn = 0;
    std::int16_t girderRebarRn = 0;
    std::int16_t smallBeamRebarRn = 0;
    std::int16_t foundationPileRebarRn = 0;
};

/// The settings last accepted; all zero until then.
extern ConversionSettings gConversionSettings;

/// Shows the dialog for `gJobName`. False, with the settings left as they were, when the user did not accept.
bool RunConversionSettingsTool();

bool IsInConversionRange(const GridNode& node);

/// Whether any grid crossing of the rectangle that the two nodes span is in range, on the story of the first.
bool IsInConversionRange(const GridNode& start, const GridNode& end);

} // namespace context
