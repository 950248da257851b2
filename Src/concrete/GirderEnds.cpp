#include "concrete/GirderEnds.h"

#include "toolkit/Numbers.h"

using namespace data;
using namespace toolkit;

namespace concrete {
namespace {

/// In plan, in degrees: a member that turns off by more does not carry on.
constexpr double kMaxTurn = 45;

/// Bars are bent through a column at up to 1 in 6, so girders may differ in level by a sixth of the gap between them.
constexpr double kRunPerStep = 6;

/// One end of a member.
struct EndFace {
    Segment2D inward; ///< from this end to the other
    double top = 0;
    double bottom = 0;
};

EndFace GetEndFace(const MemberRecord& member, const BeamSectionRecord& section, MemberEnd end) {
    const bool atStart = end == MemberEnd::Start;
    const Point3D here = atStart ? member.axis.start : member.axis.end;
    const Point3D other = atStart ? member.axis.end : member.axis.start;
    const double depth = (atStart ? section.concrete.start : section.concrete.end).depth;
    return {{here.Plan(), other.Plan()}, here.z, here.z - depth};
}

/// The nearer end of the connected member, when that is of the same kind and has a section.
std::optional<EndFace> FindNeighbourEnd(MemberKind kind, std::int32_t number, Point2D point) {
    if (!gMembers.Contains(number) || gMembers[number].kind != kind) {
        return std::nullopt;
    }
    const MemberRecord& other = gMembers[number];
    const auto table = FindBeamSectionKind(other.sectionTable);
    if (!table || (other.sectionIndex != 0 && !table->sections.Contains(other.sectionIndex))) {
        return std::nullopt;
    }
    const Segment2D plan = other.axis.Plan();
    const bool startIsNearer = ComputeDistance2D(point, plan.start) < ComputeDistance2D(point, plan.end);
    return GetEndFace(other, table->sections[other.sectionIndex], startIsNearer ? MemberEnd::Start : MemberEnd::End);
}

bool AreInLine(const Segment2D& first, const Segment2D& second) {
    const auto hasLength = [](const Segment2D& line) { return ComputeDistance2D(line.start, line.end) >= kTolerance; };
    const double angle = std::abs(ComputeAngleBetween(first, second));
    return hasLength(first) && hasLength(second) && (angle <= kMaxTurn || angle >= 180 - kMaxTurn);
}

struct OuterEnds {
    bool start = false;
    bool end = false;
};

OuterEnds FindOuterEnds(BeamClass beamClass, const MemberRecord& member, const EndCodes& codes) {
    // An outer start with an inner end is how the section is listed anyway, and so counts as not stated.
    const bool stated =
        (codes.start == "O" && codes.end == "O") || (codes.start == "I" && (codes.end == "I" || codes.end == "O"));
    if (stated) {
        return {codes.start == "O", codes.end == "O"};
    }
    const BeamEnds ends = DetectContinuousBeamEnds(beamClass, member);
    return {ends.start.top, ends.end.top};
}

template <typename Value>
void FitToEnds(PerBeamZone<Value>& zones, OuterEnds isOuter) {
    const Value outer = zones.start;
    const Value inner = zones.end;
    zones.start = isOuter.start ? outer : inner;
    zones.end = isOuter.end ? outer : inner;
}

} // namespace

BeamEnds DetectContinuousBeamEnds(BeamClass beamClass, const MemberRecord& member) {
    BeamEnds ends;
    const auto table = FindBeamSectionKind(member.sectionTable);
    if (!table) {
        return ends;
    }
    const BeamSectionRecord& section = table->sections[member.sectionIndex];
    for (const MemberConnectRecord& connection : member.connects) {
        if (connection.end != MemberEnd::Start && connection.end != MemberEnd::End) {
            continue;
        }
        const EndFace own = GetEndFace(member, section, connection.end);
        const auto facing = FindNeighbourEnd(member.kind, connection.otherMember, own.inward.start);
        if (!facing || !AreInLine(own.inward, facing->inward)) {
            continue;
        }
        const double gap = ComputeDistance2D(own.inward.start, facing->inward.start);
        const double tolerance = beamClass == BeamClass::Girder ? gap / kRunPerStep : kTolerance;
        FreeEdges& edges = connection.end == MemberEnd::Start ? ends.start : ends.end;
        edges.bottom = edges.bottom && std::abs(own.bottom - facing->bottom) > tolerance;
        edges.top = edges.top && std::abs(own.top - facing->top) > tolerance;
    }
    return ends;
}

void ResolveRcGirderEndSections(BeamClass beamClass, const MemberRecord& member, const EndCodes& codes,
                                BeamSectionRecord& section, PerBeamZone<BeamBarGrades>& grades) {
    if (section.rcType != "O") {
        return;
    }
    const OuterEnds isOuter = FindOuterEnds(beamClass, member, codes);
    FitToEnds(section.concrete, isOuter);
    FitToEnds(grades, isOuter);
}

} // namespace concrete
