/*
 * Turns tie groups and details into what is drawn from them: a centre line averaged from the four
 * corners of each end face, a bend radius read from the bar's size text, and covers converted to
 * metres.
 */
#include "rebar/TieGroups.h"

#include "rebar/BarSizes.h"
#include "toolkit/Numbers.h"

using namespace data;
using namespace toolkit;

namespace rebar {

Segment3D GetCentreLine(const DetailHoopStpRecord& group) {
    const auto& p = group.points;
    return {Mean(p[0], p[1], p[2], p[3]), Mean(p[4], p[5], p[6], p[7])};
}

double GetTieBendRadius(const DetailHoopStpRecord& group) {
    return GetBendRadius(ParseBarSize(group.barSpec), BendUse::Tie);
}

NamedValues ListCoverParameters(const DetailRecord& detail) {
    return {
        {"L_Kaburi", Metres(detail.coverLeft)},
        {"R_Kaburi", Metres(detail.coverRight)},
        {"U_Kaburi", Metres(detail.coverTop)},
        {"D_Kaburi", Metres(detail.coverBottom)},
    };
}

} // namespace rebar
