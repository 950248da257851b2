#include "rebar/FoundationBars.h"

#include "toolkit/Numbers.h"

using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

using Block = DetailKisoKuiBlockRecord;

/// The values of the footing bar's parameters of the same names. Millimetres and degrees.
struct FootingBarShape {
    std::string_view type = "1";
    std::string_view pos; ///< "T" in the top mat, "B" in the bottom one
    double length1 = 0;
    double length2 = 0;
    double length2_2 = 0;
    double length3 = 0;
    double length4 = 0;
    double angle1 = 0;
    double angle1_2 = 0;
    double angle2 = 0;
    double r1 = 0;
};

Point3D GetRun(const Block& block) {
    return block.end - block.start;
}

double GetLength(const Block& block) {
    return Length(GetRun(block));
}

bool IsBent(const Block& block) {
    return block.pointCount == 3;
}

/// 0 to 180; 0 when either direction has no length.
double GetAngleBetween(Point3D a, Point3D b) {
    return Length(a) < kTolerance || Length(b) < kTolerance ? 0 : Degrees(GetVectors3DAngle(a, b));
}

/// Segment 1 lies in the mat. Five segments give it a bend and a leg at each end, and nine a hook on each leg as well.
/// Any other count is drawn as a straight bar.
FootingBarShape ComputeShape(const Table<Block>& blocks) {
    FootingBarShape shape = {.length1 = GetLength(blocks[1])};
    if (blocks.Count() != 5 && blocks.Count() != 9) {
        return shape;
    }
    shape.type = "2";
    shape.pos = blocks[1].start.z > blocks[3].end.z ? "T" : "B";
    if (blocks.Count() == 5) {
        shape.length2 = ComputeDistance3D(blocks[2].start, IsBent(blocks[2]) ? blocks[2].third : blocks[2].end);
        shape.length3 = GetLength(blocks[5]);
        return shape;
    }
    shape.length3 = GetLength(blocks[7]);
    shape.length4 = GetLength(blocks[9]);
    shape.angle2 = blocks[8].angle;
    shape.r1 = blocks[8].radius;
    if (IsBent(blocks[2]) && IsBent(blocks[6])) {
        shape.length2 = blocks[2].radius;
        return shape;
    }
    shape.type = "3";
    shape.length2 = GetLength(blocks[3]);
    shape.length2_2 = GetLength(blocks[2]);
    shape.angle1 = GetAngleBetween(GetRun(blocks[1]), GetRun(blocks[3]));
    shape.angle1_2 = GetAngleBetween(GetRun(blocks[1]), GetRun(blocks[2]) * -1);
    return shape;
}

/// The object is turned like the bar's first segment.
void PlaceBar(const DetailKisoKuiSubRecord& record, BarObject object, NamedValues shape, MemberBars& bars) {
    object.angle = ComputeDirectionAngle(record.blocks[1].start.Plan(), record.blocks[1].end.Plan());
    NamedValues parameters = {{"MAT", gRebarMaterialIndex}, {"rn", bars.Rn()}, {"Reb", record.barSpec}};
    Append(parameters, std::move(shape));
    bars.Place(object, parameters);
}

void PlaceFootingBar(const DetailKisoKuiSubRecord& record, MemberBars& bars) {
    const FootingBarShape shape = ComputeShape(record.blocks);
    NamedValues rows = {
        {"Length1", Metres(shape.length1)},
        {"Length2", Metres(shape.length2)},
        {"Length2_2", Metres(shape.length2_2)},
        {"Length3", Metres(shape.length3)},
        {"Length4", Metres(shape.length4)},
        {"sAngle1", shape.angle1},
        {"sAngle1_2", shape.angle1_2},
        {"sAngle2", shape.angle2},
        {"R1", Metres(shape.r1)},
        {"Pos", shape.pos},
        {"Type", shape.type},
    };
    const Point3D middle = Mean(record.blocks[1].start, record.blocks[1].end);
    PlaceBar(record, {"ZRK標準 基礎鉄筋_1.gsm", BarLayer::FoundationBars, middle}, std::move(rows), bars);
}

void PlacePileBar(const DetailKisoKuiSubRecord& record, MemberBars& bars) {
    const Block& first = record.blocks[1];
    const bool isHoop = first.radius > 0;
    const BarObject object = {isHoop ? "ZRK標準 杭フープ_1.gsm" : "ZRK標準 杭鉄筋_1.gsm", BarLayer::PileBars,
                              first.start};
    PlaceBar(record, object,
             {isHoop ? NamedValue("r", Metres(first.radius)) : NamedValue("Length", Metres(GetLength(first)))}, bars);
}

} // namespace

void PlaceFoundationOrPileBars(const DetailRecord& detail, bool isFoundation, MemberBars& bars) {
    for (const DetailKisoKuiSubRecord& bar : detail.kisoKuiSubs) {
        TryBar([&] { isFoundation ? PlaceFootingBar(bar, bars) : PlacePileBar(bar, bars); });
    }
}

} // namespace rebar
