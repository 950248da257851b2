#include "steel/profiles/Hatches.h"

#include "steel/profiles/Shapes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Segments.h"

using namespace host;
using namespace toolkit;

namespace steel {
namespace {

constexpr std::int16_t kLinePen = 5;
constexpr std::int16_t kBackgroundPen = 12;

/// The host expects the second bit on every hatch of a profile.
constexpr std::uint32_t kItemFlags = ProfileItem::kCoreFlag | 0x100;

} // namespace

Hatch Moved(Hatch hatch, Point2D by) {
    for (Contour& contour : hatch.contours) {
        for (Point2D& point : contour) {
            point = point + by;
        }
    }
    return hatch;
}

void AddProfileHatch(ProfileVectorImage& image, const Hatch& hatch) {
    HatchObject object = {
        .coordinates = {Point2D{}},
        .contourEnds = {0},
        .arcAngles = {0.0},
        .fill = static_cast<std::int16_t>(hatch.fill),
        .contourPen = kLinePen,
        .fillPen = kLinePen,
        .backgroundPen = kBackgroundPen,
        .item = {kItemFlags, hatch.fill == Fill::Steel ? gSteelMaterialIndex : gRcColumnMaterialIndex},
    };
    for (const Contour& contour : hatch.contours) {
        for (const Point2D& point : contour) {
            object.coordinates.push_back(Metres(point));
            object.arcAngles.push_back(hatch.arcAngle);
        }
        // The closing slot stays at the origin, where the comparison program expects it. The host closes the contour.
        object.contourEnds.push_back(static_cast<std::int32_t>(object.coordinates.size()));
        object.coordinates.emplace_back();
        object.arcAngles.push_back(0);
    }
    if (hatch.arcAngle == 0) {
        object.arcAngles.clear();
    }
    image.hotspots.insert(image.hotspots.end(), object.coordinates.begin() + 1, object.coordinates.end());
    image.hatches.push_back(std::move(object));
}

} // namespace steel
