#include "rebar/SingleStirrups.h"

#include "rebar/BarSizes.h"
#include "rebar/TieGroups.h"
#include "toolkit/Numbers.h"

#include <algorithm>

using namespace toolkit;

namespace rebar {
namespace {

/// The parameters by which a combined stirrup object is recognised. The part declares "Rkei" with a small k.
const ParameterNames kNames = {
    "Length",    "P_Length",  "L_Length",  "O_Length", "R_Length", "Llvl",   "Rlvl",   "L_Rkei", "O_Rkei",   "R_Rkei",
    "L_MATKind", "O_MATKind", "R_MATKind", "L_BB",     "O_BB",     "R_BB",   "L_DD",   "O_DD",   "R_DD",     "L_Flag",
    "R_Flag",    "rn",        "L_r",       "O_r",      "R_r",      "L_Pich", "O_Pich", "R_Pich", "L_Kaburi", "R_Kaburi",
    "U_Kaburi",  "D_Kaburi",  "TFlag",     "Flag",     "CGFlag",   "MAT",    "HType",
};

constexpr std::string_view kPart = "ZRK標準 梁スターラップ個別変換用_1.gsm";

/// Sections that differ by less than this many millimetres are the same.
constexpr double kSameSection = 0.001;

/// Where the section changes, the end zone's stirrup stands so many bar diameters beyond the centre zone's.
constexpr double kBoundaryShift = 2.5;

/// What stands at one end of a zone.
enum class Boundary { Stirrup, ShiftedStirrup, Nothing };

/// The concrete's. The covers are the same all along the beam, so the stirrups taper as it does.
struct Section {
    double width = 0;
    double depth = 0;
};

/// Millimetres.
struct Zone {
    std::string prefix; ///< of its parameters
    double start = 0;
    double length = 0;
    double pitch = 0;
    double diameter = 0;
    Section atStart;
    Section atEnd;
    Boundary first = Boundary::Stirrup;
    Boundary last = Boundary::Stirrup;

    bool HasStirrups() const { return length > kTolerance && pitch > 0; }
};

/// The part's ways of drawing a haunch.
struct Haunch {
    bool endZonesOnly = false;   ///< "TFlag"
    std::int32_t cantilever = 0; ///< "CGFlag": 1 is measured from the zone's start, any other but 0 from its end
    double bottomCover = 0;
};

struct Stirrup {
    double offset = 0; ///< along the beam
    Section section;
};

Section Interpolate(const Zone& zone, double fraction) {
    return {std::lerp(zone.atStart.width, zone.atEnd.width, fraction),
            std::lerp(zone.atStart.depth, zone.atEnd.depth, fraction)};
}

bool Differ(const Section& a, const Section& b) {
    return std::abs(a.width - b.width) >= kSameSection || std::abs(a.depth - b.depth) >= kSameSection;
}

Zone ReadZone(const CombinedObject& object, const std::string& prefix, double start, double length) {
    const Section section = {object.LengthInMillimetres(prefix + "BB"), object.LengthInMillimetres(prefix + "DD")};
    return {
        .prefix = prefix,
        .start = start,
        .length = length,
        .pitch = object.LengthInMillimetres(prefix + "Pich"),
        .diameter = GetBarNominalDiameter(object.Text(prefix + "Rkei")),
        .atStart = section,
        .atEnd = section,
    };
}

double ReadEndZoneLength(const CombinedObject& object, const std::string& prefix, double total) {
    const auto flag = static_cast<EndZoneFlag>(Truncate(object.Number(prefix + "Flag")));
    if (flag <= EndZoneFlag::None) {
        return 0;
    }
    return flag == EndZoneFlag::Quarter ? total / 4 : object.LengthInMillimetres(prefix + "Length");
}

/// Where two zones would put a stirrup in one place, only one of them does.
void ShareBoundary(Zone& before, Zone& after, bool beforeKeepsIt) {
    if (before.HasStirrups() && after.HasStirrups() && before.last == after.first) {
        (beforeKeepsIt ? after.first : before.last) = Boundary::Nothing;
    }
}

std::vector<Zone> ReadZones(const CombinedObject& object, const Haunch& haunch) {
    const double total = object.LengthInMillimetres("Length");
    if (object.Number("Flag") == 0) {
        return {ReadZone(object, "O_", 0, total)};
    }
    const double startLength = ReadEndZoneLength(object, "L_", total);
    const double endLength = ReadEndZoneLength(object, "R_", total);
    Zone start = ReadZone(object, "L_", 0, startLength);
    Zone centre = ReadZone(object, "O_", startLength, total - startLength - endLength);
    Zone end = ReadZone(object, "R_", total - endLength, endLength);
    if (haunch.endZonesOnly) {
        centre.pitch = 0;
    }

    if (haunch.cantilever == 0) {
        start.last = Differ(start.atStart, centre.atStart) ? Boundary::ShiftedStirrup : Boundary::Stirrup;
        end.first = Differ(end.atEnd, centre.atEnd) ? Boundary::ShiftedStirrup : Boundary::Stirrup;
    }
    if (object.Text("HType") != "DH") { // a drop haunch steps down; any other tapers to the centre's section
        start.atEnd = centre.atStart;
        end.atStart = centre.atEnd;
    }
    ShareBoundary(start, centre, start.diameter >= centre.diameter);
    ShareBoundary(centre, end, centre.diameter > end.diameter);
    if (centre.length <= kTolerance) {
        ShareBoundary(start, end, start.diameter >= end.diameter);
    }
    return {start, centre, end};
}

/// The fewest equal gaps that are no wider than the pitch.
double CountGaps(const Zone& zone) {
    return zone.HasStirrups() ? std::ceil((zone.length - kTolerance) / zone.pitch) : 0;
}

bool CanBeSplit(const Zone& zone) {
    return zone.length > -kTolerance && zone.pitch >= 0 && CountGaps(zone) < kMaxBarsPerZone;
}

/// Of the stirrup at one of the places 0 to `gaps`.
Section ComputeCantileverSection(const Zone& zone, const Haunch& haunch, int place, int gaps) {
    const bool fromStart = haunch.cantilever == 1;
    Section section = Interpolate(zone, (fromStart ? place : place + 1.0) / (gaps + 1));
    const double drop = zone.atStart.depth - zone.atEnd.depth;
    if (drop != 0 && place != (fromStart ? 0 : gaps)) {
        // The cover is square to the sloping underside, and so takes more height.
        const double extraCover = haunch.bottomCover * (std::hypot(drop / zone.length, 1) - 1);
        section.depth += extraCover + (fromStart ? place - 1 : gaps - place) * zone.diameter / 2;
    }
    return section;
}

std::vector<Stirrup> LayOutStirrups(const Zone& zone, const Haunch& haunch) {
    const int gaps = Truncate(CountGaps(zone));
    const int first = zone.first == Boundary::Nothing ? 1 : 0;
    const int last = zone.last == Boundary::Nothing ? gaps - 1 : gaps;
    std::vector<Stirrup> stirrups;
    for (int place = first; gaps > 0 && place <= last; ++place) {
        const double fraction = static_cast<double>(place) / gaps;
        Stirrup stirrup = {zone.start + zone.length * fraction, Interpolate(zone, fraction)};
        if (haunch.cantilever != 0) {
            stirrup.section = ComputeCantileverSection(zone, haunch, place, gaps);
        } else if (place == 0 || place == gaps) {
            const Boundary boundary = place == 0 ? zone.first : zone.last;
            stirrup.offset += boundary == Boundary::ShiftedStirrup ? kBoundaryShift * zone.diameter : 0;
        } else if (haunch.endZonesOnly) {
            stirrup.section.depth = Interpolate(zone, (place - 1.0) / gaps).depth + zone.diameter * place;
        }
        stirrups.push_back(stirrup);
    }
    return stirrups;
}

/// Radians, positive when the beam falls.
double ReadSlope(const CombinedObject& object) {
    const double run = object.LengthInMillimetres("P_Length");
    return std::abs(run) < kTolerance ? 0 : std::atan(Millimetres(object.Number("Llvl") - object.Number("Rlvl")) / run);
}

bool PlaceZone(CombinedObject& object, const Zone& zone, const Haunch& haunch) {
    const double slope = ReadSlope(object);
    const Point3D direction = {std::cos(object.Angle()) * std::cos(slope), std::sin(object.Angle()) * std::cos(slope),
                               -std::sin(slope)};
    NamedValues parameters = object.Copy({"MAT", "L_Kaburi", "R_Kaburi", "U_Kaburi", "D_Kaburi"});
    const NamedValues ofZone = {
        {"SlantAngle", Degrees(slope)},
        {"rn", object.Number("rn")},
        {"O_RKei", object.Text(zone.prefix + "Rkei")},
        {"O_MATKind", object.Text(zone.prefix + "MATKind")},
        {"O_r", object.Number(zone.prefix + "r")},
    };
    Append(parameters, ofZone);
    const auto commonRows = std::ssize(parameters);

    for (const Stirrup& stirrup : LayOutStirrups(zone, haunch)) {
        parameters.erase(parameters.begin() + commonRows, parameters.end());
        parameters.emplace_back("O_BB", Metres(stirrup.section.width));
        parameters.emplace_back("O_DD", Metres(stirrup.section.depth));
        if (!object.PlaceSingleBar(kPart, BarLayer::Stirrups, direction * stirrup.offset, parameters)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool PlaceIndividualStirrups(CombinedObject& stirrups) {
    if (!stirrups.Declares(kNames)) {
        return false;
    }
    const Haunch haunch = {
        .endZonesOnly = stirrups.Number("TFlag") != 0,
        .cantilever = Truncate(stirrups.Number("CGFlag")),
        .bottomCover = stirrups.LengthInMillimetres("D_Kaburi"),
    };
    const std::vector<Zone> zones = ReadZones(stirrups, haunch);
    return std::ranges::all_of(zones, CanBeSplit) &&
           std::ranges::all_of(zones, [&](const Zone& zone) { return PlaceZone(stirrups, zone, haunch); });
}

} // namespace rebar
