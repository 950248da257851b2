/*
 * Turns the counts, sizes and pitches of a section into the lines and arcs of a `Detail`, without
 * touching the model. Columns and beams get main bars, each a line with an anchorage at either
 * end, and hoops or stirrups given by the corners of a stretch. Footings and piles get ground
 * bars, which are plain chains of pieces. A piece of two points is straight, one of three with a
 * radius is an arc given by centre, start and end, and one of two with a radius is a full circle.
 * Hooks and mats share `BendAndTail` for their bends.
 */
#include "sample/Cages.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sample {
namespace {

constexpr int kPileCover = 100;

// In bar diameters.
constexpr double kBendRadius = 2.5;
constexpr double kHookTail = 8;

/// From one side to the other in equal steps, -1 to 1; a lone bar is in the middle.
double Spread(int index, int count) {
    // Three bars give -1, 0 and 1; four give -1, -1/3, 1/3 and 1. The ends come out as exactly -1
    // and 1, which the corner test in `ColumnBar` relies on. The condition also keeps a lone bar
    // from dividing by 0.
    return count > 1 ? 2.0 * index / (count - 1) - 1 : 0;
}

/// A right-angled bend that starts at `from`, heading `along` and turning `towards`, and the tail after it.
std::vector<Piece> BendAndTail(Point3 from, Point3 along, Point3 towards, int size, double angle) {
    // `along` and `towards` must be unit vectors at right angles. A bar of 20 from the origin,
    // heading up and turning to +X, has its centre at X 50, leaves the bend at X 50 and height 50,
    // and its tail ends at X 210. `angle` is only passed on and does not shape the points.
    const double radius = kBendRadius * size;
    const Point3 centre = from + towards * radius;
    const Point3 to = centre + along * radius;
    return {
        {.points = {centre, from, to}, .angle = angle, .radius = radius},
        {.points = {to, to + towards * (kHookTail * size)}},
    };
}

Anchorage Straight(Point3 from, Point3 reach, bool plate) {
    return {.pieces = {{.points = {from, from + reach}}}, .plate = plate};
}

/// The tail lies at the end of `reach`.
Anchorage Hook(Point3 from, Point3 reach, Point3 towards, int size, double angle) {
    // The bend itself climbs one radius, so the lead stops that much early. For a bar of 20 and a
    // reach of 600 the lead is 550 long and the tail lies at 600. The reach must be longer than
    // the radius.
    const Line lead = Line{from, from + reach}.Shortened(0, kBendRadius * size);
    std::vector<Piece> pieces = BendAndTail(lead.end, lead.Direction(), towards, size, angle);
    // The order is lead, bend, tail; `AnchorInTurn` counts on the tail being last.
    pieces.insert(pieces.begin(), {.points = {lead.start, lead.end}});
    return {pieces};
}

TieGroup ColumnHoops(const RcColumn& column, const Line& stretch, const Ties& hoops) {
    // To the centre line of the hoop: the cover and half a bar on each of two sides.
    const double inset = 2 * kCover + hoops.size;
    const Point2 size = {column.section.sizeX - inset, column.section.sizeY - inset};
    return {.corners = UprightBox(stretch, size, column.rotation), .size = hoops.size, .pitch = hoops.pitch};
}

/// `place` runs from -1 to 1 across the section in each direction.
MainBar ColumnBar(const RcColumn& column, const Line& axis, const ColumnEnds& ends, Point2 place) {
    const ColumnSection& section = column.section;
    const int size = section.barsPerFace.size;
    // The main bar touches the hoop from inside, so the whole hoop and half the bar come on top of
    // the cover.
    const double inset = kCover + section.hoops.size + size / 2.0;
    const Point3 offset =
        Turned({place.x * (section.sizeX / 2 - inset), place.y * (section.sizeY / 2 - inset)}, column.rotation);
    // `place` lies on the edge of the section, with at least one coordinate of 1 or -1, so its
    // length is never 0.
    const Point3 outwards = Turned(place / Length(place), column.rotation);
    const Point3 inwards = outwards * -1;

    MainBar bar = {.line = axis.Moved(offset), .size = size};
    // The code follows from the place before the column is turned, the direction from the place
    // after it. A code other than 0 also marks the bar as a corner bar further down.
    if (std::abs(place.x) == 1 && std::abs(place.y) == 1) {
        bar.cornerCode = place.y > 0 ? (place.x > 0 ? 300 : 1200) : (place.x > 0 ? 600 : 900);
        bar.cornerDirection = inwards.Plan();
    }
    if (ends.footingAnchorage > 0) {
        bar.atStart = Hook(bar.line.start, kUp * -ends.footingAnchorage, outwards, size, 90);
    }
    if (ends.topmost) {
        // The bar is cut back to the underside of the panel before its anchorage is made, because
        // that starts at the new end. The two together stop `inset` short of the column's head.
        bar.line = bar.line.Shortened(0, ends.panelDepth);
        const Point3 reach = kUp * (ends.panelDepth - inset);
        bar.atEnd =
            bar.cornerCode != 0 ? Hook(bar.line.end, reach, inwards, size, -90) : Straight(bar.line.end, reach, true);
    }
    return bar;
}

/// Gives a round column's bar, whose `line` ends under the panel, one of the four pairs of anchorages.
void AnchorInTurn(MainBar& bar, int turn, Point3 inwards, double panelReach) {
    const Point3 head = bar.line.end;
    const Point3 foot = bar.line.start;
    const Point3 up = kUp * panelReach;
    const Point3 down = kUp * (-kHookTail * bar.size);
    // The usual end at the head, which cases 0 and 2 build on and the others replace.
    bar.atEnd = Hook(head, up, inwards, bar.size, -90);
    switch (turn % 4) {
    case 0:
        bar.atStart = Hook(foot, down, inwards, bar.size, 90);
        break;
    case 1:
        bar.atStart = Straight(foot, down, true);
        bar.atEnd = Straight(head, up, true);
        break;
    case 2: // a tail alone, and a bend without one
        // The first piece has no length and takes the place of the lead, so that the tail is still
        // the piece after it.
        bar.atStart.pieces = {{.points = {foot, foot}}, {.points = {foot, foot + down}}};
        bar.atEnd.pieces.pop_back();
        break;
    default: { // up, across and back down
        // Across goes two bend radii, as wide as a half turn would be, and back down goes a hook's
        // tail. For the gate's bars of 19 that is 95 and 152. The foot gets no anchorage here.
        const Point3 across = inwards * (2 * kBendRadius * bar.size);
        bar.atEnd.pieces = {
            {.points = {head, head + up}},
            {.points = {head + up, head + up + across}},
            {.points = {head + up + across, head + up + across + down}},
        };
    }
    }
}

/// `side` is 1 for the top layer and -1 for the bottom one.
Anchorage BeamAnchorage(const RcBeam& beam, const MainBar& bar, bool atStart, double side) {
    const double inset = atStart ? beam.startInset : beam.endInset;
    // Without an inset the bar already reaches the node, so there is nothing to add.
    if (inset == 0) {
        return {};
    }
    const Point3 from = atStart ? bar.line.start : bar.line.end;
    // The bar's direction points from start to end, so it has to be reversed to lead out of the
    // beam at its start.
    const double sense = atStart ? -1 : 1;
    const Point3 toNode = bar.line.Direction() * (sense * inset);
    // Connections number the beam's ends 1 and 2. There the bar runs on to the node and stops
    // without a plate.
    if (std::ranges::count(beam.connections, atStart ? 1 : 2, &Connection::end) > 0) {
        return Straight(from, toNode, false);
    }
    const Point3 reach = toNode * 1.5; // three quarters of the way through the support
    // Tails turn into the beam's depth, down from the top layer and up from the bottom one. The
    // sign of the angle changes with the end as well as with the layer: 90 for the top bar at the
    // end, -90 for the same bar at the start.
    return beam.section.IsGirder() ? Hook(from, reach, kUp * -side, bar.size, 90 * sense * side)
                                   : Straight(from, reach, true);
}

std::vector<TieGroup> Stirrups(const RcBeam& beam, const Line& top) {
    constexpr std::array<double, 4> zoneLimits = {0, 0.25, 0.75, 1};
    std::vector<TieGroup> groups;
    for (int zone = 1; zone <= 3; ++zone) {
        const Ties& ties = zone == 2 ? beam.section.centreStirrups : beam.section.endStirrups;
        const double inset = beam.Cover() + ties.size / 2.0;
        // A clear length of 6000 is split into 1500, 3000 and 1500. `top` is the beam's upper
        // edge, so the stretch is lowered to the centre line of the stirrup's upper leg, and the
        // box takes the same inset off twice in width and depth.
        const Line stretch = Line{top.At(zoneLimits[zone - 1]), top.At(zoneLimits[zone])}.Moved(kUp * -inset);
        groups.push_back({
            .corners = StirrupBox(stretch, beam.section.width - 2 * inset, beam.section.depth - 2 * inset),
            .size = ties.size,
            .pitch = ties.pitch,
            .zone = zone,
        });
    }
    return groups;
}

/// The bars of one direction of a mat: `along` and `across` reach from its centre to its edges.
void AddMatBars(Detail& detail, const Bars& bars, Point3 centre, Point3 along, Point3 across, Point3 legDirection,
                bool hooked) {
    const double radius = kBendRadius * bars.size;
    for (int index = 0; index < bars.count; ++index) {
        const Point3 middle = centre + across * Spread(index, bars.count);
        // Each end gives up one radius, so that after the bend the leg stands exactly at the edge
        // that `along` reaches.
        const Line line = Line{middle - along, middle + along}.Shortened(radius, radius);
        GroundBar bar = {.pieces = {{.points = {line.start, line.end}}}, .size = bars.size};
        // The same line in both directions: the first round bends the bar's start, the second its
        // end.
        for (const Line& outwards : {Line{line.end, line.start}, line}) {
            const auto leg = BendAndTail(outwards.end, outwards.Direction(), legDirection, bars.size, 90);
            bar.pieces.insert(bar.pieces.end(), leg.begin(), leg.end());
            if (hooked) {
                // The hook carries on from the tip of the leg and turns back over the mat. With a
                // bar of 20 the leg's tip is 50 + 160 = 210 from the bar, and the hook lies at
                // 260.
                const auto hook =
                    BendAndTail(leg.back().points.back(), legDirection, outwards.Direction() * -1, bars.size, 90);
                bar.pieces.insert(bar.pieces.end(), hook.begin(), hook.end());
            }
        }
        detail.groundBars.push_back(bar);
    }
}

} // namespace

Detail MakeColumnDetail(const Frame& frame, const RcColumn& column, const ColumnEnds& ends) {
    const ColumnSection& section = column.section;
    const Line axis = column.Axis(frame);
    const Line shaft = axis.Shortened(0, ends.panelDepth);
    Detail detail = {
        .memberClass = DetailClass::Column,
        .start = column.foot,
        .end = column.foot,
        .axis = axis,
        .size = {section.sizeX, section.sizeY},
        .ties = {ColumnHoops(column, shaft, section.hoops)},
        .panelHoops = {ColumnHoops(column, {shaft.end, axis.end}, section.panelHoops)},
    };
    const int count = section.barsPerFace.count;
    // Every face leaves out its last bar, which is the first one of the next face, so no corner is
    // doubled. Three bars per face make 2 x 4 = 8, the corners in the first round and the middles
    // in the second. With a count of 1 there are no main bars at all.
    for (int index = 0; index + 1 < count; ++index) {
        const double step = Spread(index, count);
        for (const Point2 place : {Point2{step, -1}, Point2{1, step}, Point2{-step, 1}, Point2{-1, -step}}) {
            detail.mainBars.push_back(ColumnBar(column, axis, ends, place));
        }
    }
    return detail;
}

Detail MakeRoundColumnDetail(const Frame& frame, const RcColumn& column, double panelDepth) {
    constexpr int kBarCount = 8;
    const ColumnSection& section = column.section;
    const Line axis = column.Axis(frame);
    const Line shaft = axis.Shortened(0, panelDepth);
    // Two points at the bottom of the stretch and two at its top.
    const auto hoops = [&](const Line& stretch, const Ties& ties) {
        // Half the diameter without the cover and half the hoop bar, laid out along X.
        const Point3 radius = {(section.sizeY - ties.size) / 2 - kCover, 0, 0};
        return TieGroup{
            .corners = {stretch.start - radius, stretch.start + radius, stretch.end + radius, stretch.end - radius},
            .size = ties.size,
            .pitch = ties.pitch,
        };
    };
    Detail detail = {
        .memberClass = DetailClass::OtherColumn,
        .start = column.foot,
        .end = column.foot,
        .axis = axis,
        .size = {section.sizeX, section.sizeY},
        .round = true,
        .ties = {hoops(shaft, section.hoops)},
        .panelHoops = {hoops({shaft.end, axis.end}, section.panelHoops)},
    };
    const int size = section.barsPerFace.size;
    const double inset = kCover + section.hoops.size + size / 2.0;
    // The bars stand 45 degrees apart. Eight bars and four kinds of end put the same pair of
    // anchorages on opposite bars. Each line is the shaft's, as `AnchorInTurn` expects one that
    // ends under the panel.
    for (int index = 0; index < kBarCount; ++index) {
        const Point3 outwards = Turned({1, 0}, 360.0 * index / kBarCount);
        MainBar bar = {.line = shaft.Moved(outwards * (section.sizeY / 2 - inset)), .size = size};
        AnchorInTurn(bar, index, outwards * -1, panelDepth - inset);
        detail.mainBars.push_back(bar);
    }
    return detail;
}

Detail MakeBeamDetail(const Frame& frame, const RcBeam& beam) {
    const BeamSection& section = beam.section;
    const Line top = beam.Axis(frame);
    const Line middle = top.Moved(kUp * (-section.depth / 2));
    Detail detail = {
        .memberClass = section.IsGirder() ? DetailClass::Girder : DetailClass::Beam,
        .start = beam.start,
        .end = beam.end,
        .axis = section.IsGirder() ? top : middle,
        .size = {section.width, section.depth},
        .cover = beam.Cover(),
        .ties = Stirrups(beam, top),
    };
    // A bar inside the stirrups; `across` and `up` run from -1 to 1.
    const auto barLine = [&](int size, double across, double up) {
        // The bar is straight through all three zones, and its place is set by the end stirrups.
        const double inset = beam.Cover() + section.endStirrups.size + size / 2.0;
        return middle.Moved(top.Left() * (across * (section.width / 2 - inset)) +
                            kUp * (up * (section.depth / 2 - inset)));
    };
    for (const double side : {1, -1}) {
        const Bars& layer = side > 0 ? section.topBars : section.bottomBars;
        for (int index = 0; index < layer.count; ++index) {
            MainBar bar = {.line = barLine(layer.size, Spread(index, layer.count), side), .size = layer.size};
            // The anchorages start at the ends of `bar.line` and take their direction from it, so
            // the line is set first.
            bar.atStart = BeamAnchorage(beam, bar, true, side);
            bar.atEnd = BeamAnchorage(beam, bar, false, side);
            detail.mainBars.push_back(bar);
        }
    }
    const Bars& web = section.webBarsPerSide;
    for (int index = 1; index <= web.count; ++index) {
        for (const double across : {1, -1}) {
            // The first and last of `count + 2` places belong to the bottom and top layers and are
            // skipped. Two web bars thus come to -1/3 and 1/3 of the way from the middle.
            detail.straightBars.push_back({barLine(web.size, across, Spread(index, web.count + 2)), web.size});
        }
    }
    return detail;
}

Detail MakeFootingDetail(const Frame& frame, const Foundation& foundation) {
    const FoundationSection& section = foundation.section;
    Detail detail = {
        .memberClass = DetailClass::Foundation,
        .start = foundation.node,
        .end = foundation.node,
        .axis = foundation.Axis(frame),
        .size = {section.sizeX, section.sizeY},
        .cover = kGroundCover,
    };
    // `face` is the plane from which the cover is measured and `inwards` points into the concrete.
    // The bars along Y lie one bar further in than those along X, so the two layers touch where
    // they cross.
    const auto addMat = [&](const Bars& bars, Point3 face, Point3 inwards, bool hooked) {
        const double inset = kGroundCover + bars.size / 2.0;
        const Point3 x = {section.sizeX / 2 - inset, 0, 0};
        const Point3 y = {0, section.sizeY / 2 - inset, 0};
        AddMatBars(detail, bars, face + inwards * inset, x, y, inwards, hooked);
        AddMatBars(detail, bars, face + inwards * (inset + bars.size), y, x, inwards, hooked);
    };
    // The bottom mat lies above the heads of the piles, which stick into the footing by the
    // embedment.
    addMat(section.bottomBars, detail.axis.start + kUp * section.pileEmbedment, kUp, true);
    addMat(section.topBars, detail.axis.end, kUp * -1, false);
    return detail;
}

Detail MakePileDetail(const Frame& frame, const Foundation& foundation, const PileSection& section) {
    const double diameter = foundation.section.pileDiameter;
    Detail detail = {
        .memberClass = DetailClass::Pile,
        .start = foundation.node,
        .end = foundation.node,
        .axis = foundation.PileAxis(frame, {}),
        .size = {diameter, diameter},
        .cover = kPileCover,
    };
    const double hoopRadius = diameter / 2 - kPileCover - section.hoops.size / 2.0;
    // From hoop centre to bar centre is half of each bar. A pile of 600 with hoops of 10 and bars
    // of 20 has radii of 195 and 180.
    const double barRadius = hoopRadius - (section.hoops.size + section.bars.size) / 2.0;
    for (const Point2& pile : foundation.piles) {
        // The axis runs from the toe up, so only the toe gets cover, and the bars run to the very
        // top of the pile.
        const Line cage = foundation.PileAxis(frame, pile).Shortened(kPileCover, 0);
        for (int index = 0; index < section.bars.count; ++index) {
            const Line bar = cage.Moved(Turned({barRadius, 0}, 360.0 * index / section.bars.count));
            detail.groundBars.push_back({{{.points = {bar.start, bar.end}}}, section.bars.size});
        }
        // Hoops start at the foot of the cage and stop at the last full pitch: 4900 at a pitch of
        // 150 ends at 4800. The pitch must be above 0 for the loop to end.
        for (int height = 0; height <= cage.end.z - cage.start.z; height += section.hoops.pitch) {
            const Point3 centre = cage.start + kUp * height;
            const Piece hoop = {.points = {centre, centre + Point3{hoopRadius, 0, 0}}, .radius = hoopRadius};
            detail.groundBars.push_back({{hoop}, section.hoops.size});
        }
    }
    return detail;
}

} // namespace sample
