/*
 * Recognises the kind of a combined hoop object by the parameters it declares, then works out from
 * its length and pitch where each hoop stands and places them one by one. Rectangular and round
 * hoops share a loop that moves fixed parameters along a direction; panel hoops have their own,
 * because their outline changes with height. A failure stops the work at once and leaves the hoops
 * placed so far for the caller to delete.
 */
#include "rebar/SingleHoops.h"

#include "rebar/BarAngles.h"
#include "toolkit/Numbers.h"

#include <algorithm>

using namespace toolkit;

namespace rebar {
namespace {

// The parameters by which each kind of hoop object is recognised.
const ParameterNames kRectangularNames = {
    "RotAngle", "sAngleX", "sAngleY",  "Length",   "RKei",     "MATKind",  "Pich", "_r",
    "BB",       "DD",      "L_Kaburi", "R_Kaburi", "U_Kaburi", "D_Kaburi", "rn",   "MAT",
};
const ParameterNames kPanelNames = {"Length", "RKei", "MATKind", "Pich", "_r", "rn", "MAT"};
const ParameterNames kBottomCorners = {"Btmx1", "Btmy1", "Btmx2", "Btmy2", "Btmx3", "Btmy3", "Btmx4", "Btmy4"};
const ParameterNames kTopCorners = {"Topx1", "Topy1", "Topx2", "Topy2", "Topx3", "Topy3", "Topx4", "Topy4"};
const ParameterNames kRoundNames = {
    "Length", "RKei", "MATKind", "Pich", "DD", "Kaburi", "rn", "MAT", "PanelFlag",
};

constexpr std::string_view kRectangularPart = "ZRK標準 柱フープ個別変換用_1.gsm";
constexpr std::string_view kRoundPart = "ZRK標準 柱丸フープ個別変換用_1.gsm";
constexpr std::string_view kPanelPart = "ZRK標準 柱パネルフープ個別変換用_1.gsm";

constexpr Point3D kUp = {0, 0, 1};

struct HoopRun {
    double length = 0; ///< in whole millimetres
    int count = 1;     ///< of whole pitches in it, plus one
};

/// Nothing for a negative length or pitch, and for too many hoops.
std::optional<HoopRun> ReadRun(const CombinedObject& hoops) {
    const double length = std::floor(hoops.LengthInMillimetres("Length"));
    const double pitch = std::floor(hoops.LengthInMillimetres("Pich"));
    // A pitch below one millimetre has become 0 and means a single hoop. A length of 1000 and a
    // pitch of 300 give floor(3.33) + 1 = 4. The count stays a double until it has passed the
    // limit, so a huge one cannot overflow the int.
    const double count = pitch == 0 ? 1 : std::floor(length / pitch) + 1;
    if (length >= 0 && pitch >= 0 && count <= kMaxBarsPerZone) {
        return HoopRun{length, Truncate(count)};
    }
    return std::nullopt;
}

/// Spreads the hoops from one end of the run to the other. A panel zone leaves out those two, but never has none.
bool PlaceIndividualColumnHoops(CombinedObject& hoops, std::string_view part, const NamedValues& parameters,
                                Point3D direction, bool inPanel) {
    const auto run = ReadRun(hoops);
    if (!run) {
        return false;
    }
    const int gaps = run->count - 1;
    const double spacing = gaps > 0 ? run->length / gaps : 0;
    // A length of 1000 with 4 hoops has a spacing of 333.3: places 0 to 3 stand at 0, 333.3, 666.7
    // and 1000, and a panel zone keeps 1 and 2. With one gap or none it still gets place 1.
    const int last = inPanel ? std::max(gaps - 1, 1) : gaps;
    for (int place = inPanel ? 1 : 0; place <= last; ++place) {
        if (!hoops.PlaceSingleBar(part, BarLayer::Hoops, direction * (place * spacing), parameters)) {
            return false;
        }
    }
    return true;
}

bool PlaceRectangularHoops(CombinedObject& hoops) {
    const double leanX = std::tan(hoops.Number("sAngleX"));
    const double leanY = std::tan(hoops.Number("sAngleY"));
    // The vertical leans by sAngleY in the XZ plane and is then turned about X by sAngleX;
    // hypot(tan, 1) stands for 1 / cos of sAngleX. Unit length is needed because the spacing is
    // measured along this direction.
    const Point3D direction = Normalize({leanY * std::hypot(leanX, 1), -leanX, 1});

    NamedValues parameters = hoops.Copy({"MAT", "rn", "RKei", "MATKind", "DD"});
    parameters.emplace_back("RotAngle", Degrees(hoops.Number("RotAngle")));
    Append(parameters, hoops.Copy({"_r", "BB"}));
    Append(parameters, {{"sAngleX", Degrees(hoops.Number("sAngleX"))}, {"sAngleY", Degrees(hoops.Number("sAngleY"))}});
    Append(parameters, hoops.Copy({"L_Kaburi", "R_Kaburi", "U_Kaburi", "D_Kaburi"}));
    return PlaceIndividualColumnHoops(hoops, kRectangularPart, parameters, direction, /*inPanel=*/false);
}

bool PlaceRoundHoops(CombinedObject& hoops) {
    const NamedValues parameters = hoops.Copy({"MAT", "rn", "RKei", "MATKind", "DD", "PanelFlag", "Kaburi"});
    return PlaceIndividualColumnHoops(hoops, kRoundPart, parameters, kUp, hoops.Number("PanelFlag") == 1);
}

/// The hoops between the zone's bottom and its top, at least one, each with the outline that the zone has there.
bool PlaceIndividualPanelHoops(CombinedObject& hoops) {
    const auto run = ReadRun(hoops);
    if (!run) {
        return false;
    }
    const NamedValues bottom = hoops.Copy(kBottomCorners);
    const NamedValues top = hoops.Copy(kTopCorners);
    NamedValues parameters = hoops.Copy({"MAT", "RKei", "MATKind", "_r", "rn"});
    Append(parameters, bottom);
    // A view of the last rows of `parameters`: appending after this point could move the rows and
    // leave it dangling.
    const std::span corners = std::span(parameters).last(bottom.size());

    for (int place = 1; place <= std::max(run->count - 1, 1); ++place) {
        // Dividing by the count instead of the gaps keeps hoops off both ends: a length of 300
        // with a count of 4 gives 75, 150 and 225. A count of 1 gives one hoop at the top.
        const double fraction = static_cast<double>(place) / run->count;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Corners are paired by position, so both lists of corner names must keep the same
            // order.
            corners[i].value = std::lerp(bottom[i].Number(), top[i].Number(), fraction);
        }
        if (!hoops.PlaceSingleBar(kPanelPart, BarLayer::Hoops, kUp * (run->length * fraction), parameters)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool PlaceIndividualHoops(CombinedObject& hoops) {
    if (hoops.Declares(kRectangularNames)) {
        return PlaceRectangularHoops(hoops);
    }
    // The first list holds only names that rectangular hoops have too; the corners are what tells
    // a panel zone apart.
    if (hoops.Declares(kPanelNames) && hoops.Declares(kBottomCorners) && hoops.Declares(kTopCorners)) {
        return PlaceIndividualPanelHoops(hoops);
    }
    return hoops.Declares(kRoundNames) && PlaceRoundHoops(hoops);
}

} // namespace rebar
