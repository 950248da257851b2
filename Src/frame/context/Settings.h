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

/// A switch of the settings file keeps the 16-bit number of its line, because its readers test it in different ways:
/// most take only 1 for on, the range filters anything but 0, and a few take only 0 for off. It does not turn into a
/// bool by itself, so that each reader has to say which test it makes.
struct Switch {
    std::int16_t value = 0;

    bool IsOne() const { return value == 1; }
    bool IsZero() const { return value == 0; }
    bool operator==(const Switch&) const = default;
};

struct ConversionSettings {
    // The members' range; the limits are inclusive.
    Switch rangeFilterOn;
    std::int32_t rangeMinGridX = 0;
    std::int32_t rangeMaxGridX = 0;
    std::int32_t rangeMinGridY = 0;
    std::int32_t rangeMaxGridY = 0;
    std::int32_t rangeMinStory = 0;
    std::int32_t rangeMaxStory = 0;

    Switch includeFoundations; ///< and their bars
    Switch includePiles;       ///< and their bars
    Switch groupPiles;
    Switch includeBaseWraps;
    Switch includeColumns;
    Switch includePosts;
    Switch includeGirders;
    Switch includeSmallBeams;
    Switch includeWalls;
    Switch includeWallOpenings;
    Switch includeBraces;
    Switch includeSlabs;

    double steelEndGap = 0; ///< mm, at a pinned end
    Switch deleteExistingModel;
    Switch convertStories;
    Switch createGrids;
    double originOffsetX = 0; ///< mm, added to the grid coordinates
    double originOffsetY = 0;

    Switch createRebar;
    // The bars' range, inclusive: 1 is the X grid line, 2 the Y grid line, 3 the story.
    Switch rebarRangeFilterOn;
    std::int32_t rebarRangeMin1 = 0;
    std::int32_t rebarRangeMax1 = 0;
    std::int32_t rebarRangeMin2 = 0;
    std::int32_t rebarRangeMax2 = 0;
    std::int32_t rebarRangeMin3 = 0;
    std::int32_t rebarRangeMax3 = 0;

    Switch columnRebar;
    Switch girderRebar;
    Switch smallBeamRebar;
    Switch foundationPileRebar;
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
