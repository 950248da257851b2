/*
 * Derives the centre line and plan rotation of a column from the corner points of its first solid,
 * and narrows its sizes to single precision.
 */
#include "concrete/ColumnShape.h"

using namespace data;
using namespace toolkit;

namespace concrete {

ColumnAxis GetSolidAxis(const MemberRecord& member, bool round) {
    const auto& p = member.solids[1].points;
    ColumnAxis axis = {.line = {p[1], p[2]}};
    if (!round) {
        // Points 1 to 4 are one end face and 5 to 8 the other; their means are the ends of the
        // axis.
        axis.line = {Mean(p[1], p[2], p[3], p[4]), Mean(p[5], p[6], p[7], p[8])};
        axis.rotation = ComputeDirectionAngle(p[1].Plan(), p[2].Plan());
    }
    // Callers rely on the start being the lower end, whichever face the solid lists first.
    if (axis.line.start.z > axis.line.end.z) {
        std::swap(axis.line.start, axis.line.end);
    }
    return axis;
}

ColumnAxis GetColumnAxis(const MemberRecord& member, const ColumnSectionRecord& section) {
    return GetSolidAxis(member, section.typeCode == "0");
}

float ToSinglePrecision(double size) {
    // Converting a double beyond float's range is undefined behaviour, so it is clamped first.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(size, -kLargest, kLargest));
}

} // namespace concrete
