// The profiles of host beams: those of girders and small beams, and those of braces.
#include "steel/profiles/Drawings.h"
#include "steel/profiles/Outlines.h"

namespace steel {
namespace {

/// From the middle of an upright pair to each back, but from back to back when the pair lies.
constexpr double kBackGap = 5;

/// A lying pair has its upper piece on the origin, so that it hangs like a single piece.
Drawing DrawBackToBack(Hatch (*draw)(const PieceSize&, Side), const PieceSize& size, Orientation orientation) {
    if (orientation == Orientation::Lying) {
        // Each piece is drawn centred, so for a width of 50 the lower one moves down by 55, which
        // leaves 5 between the backs.
        return {Moved(draw(size, Side::Down), {0, -size.b - kBackGap}), draw(size, Side::Up)};
    }
    // For a width of 50 the centres lie 30 to each side, which puts the backs 5 from the middle
    // and 10 apart.
    const double centre = size.b / 2 + kBackGap;
    return {Moved(draw(size, Side::Right), {centre, 0}), Moved(draw(size, Side::Left), {-centre, 0})};
}

// Draws the section centred on the origin, except for a lying pair, where only the upper piece is
// centred. DrawBeamProfile and DrawBraceProfile both build on this.
Drawing DrawCentred(SteelShape shape, const PieceSize& size, Orientation orientation) {
    const bool lying = orientation == Orientation::Lying;
    const Side opening = lying ? Side::Down : Side::Right;
    switch (shape) {
    case SteelShape::BoxX:
        return {DrawBox(size, orientation)};
    case SteelShape::Pipe:
        return {DrawPipe(size.h, size.tw)};
    case SteelShape::ChannelL:
        return {DrawChannel(size, lying ? Side::Down : Side::Left)};
    case SteelShape::ChannelR:
    case SteelShape::Channel:
        return {DrawChannel(size, opening)};
    case SteelShape::CutTee:
        // The web runs from minus half to plus half the depth, which centres the tee like the
        // other shapes.
        return {DrawTee(size, lying ? Side::Right : Side::Up, {-size.h / 2, size.h / 2})};
    case SteelShape::LipChannel:
        return {DrawLipChannel(size, opening)};
    case SteelShape::Angle:
        return {DrawAngle(size, opening)};
    case SteelShape::DoubleLipChannel:
        return DrawBackToBack(DrawLipChannel, size, orientation);
    case SteelShape::DoubleChannel:
        return DrawBackToBack(DrawChannel, size, orientation);
    case SteelShape::DoubleAngle:
        return DrawBackToBack(DrawAngle, size, orientation);
    default:
        // H has no case of its own, so it and the shapes not listed above are drawn as an H.
        return {DrawH(size, orientation)};
    }
}

} // namespace

Drawing DrawBeamProfile(const MemberProfile& profile) {
    // A lying section has its width upright, but a pipe is as high either way.
    const bool widthIsVertical = profile.orientation == Orientation::Lying && profile.shape != SteelShape::Pipe;
    const double height = widthIsVertical ? profile.first.b : profile.first.h;
    Drawing drawing = DrawCentred(profile.shape, profile.first, profile.orientation);
    for (Hatch& hatch : drawing) {
        // Brings the top of the section to the origin: an H of 400 by 200 moves down by 200 when
        // upright and by 100 when lying. The hatches of a pair move together and keep their gap.
        hatch = Moved(std::move(hatch), {0, -height / 2});
    }
    return drawing;
}

// Unlike a beam, a brace keeps its section centred on the origin. What the dimensions mean depends
// on the shape; for those that go through `drawAs` they are height, width, web and flange
// thickness.
Drawing DrawBraceProfile(const BraceProfile& profile) {
    const auto& p = profile.dimensions;
    const auto drawAs = [&](SteelShape shape) {
        return DrawCentred(shape, {p[0], p[1], p[2], p[3]}, Orientation::Upright);
    };
    switch (profile.shape) {
    case BraceShape::LipChannel:
        return drawAs(SteelShape::LipChannel);
    case BraceShape::DoubleLipChannel:
        return drawAs(SteelShape::DoubleLipChannel);
    case BraceShape::Channel:
        return drawAs(SteelShape::Channel);
    case BraceShape::DoubleChannel:
        return drawAs(SteelShape::DoubleChannel);
    case BraceShape::Angle:
        return drawAs(SteelShape::Angle);
    case BraceShape::DoubleAngle:
        return drawAs(SteelShape::DoubleAngle);
    case BraceShape::H:
    case BraceShape::BuiltUpH:
        return drawAs(SteelShape::H);
    case BraceShape::CutTee:
        return drawAs(SteelShape::CutTee);
    case BraceShape::RoundBar:
        return {DrawRoundBar(p[0])};
    case BraceShape::Pipe:
        // A pipe has its wall thickness in the second dimension, not in the third.
        return {DrawPipe(p[0], p[1])};
    case BraceShape::Box:
        // A box has one thickness for all its walls.
        return {DrawBox({.h = p[0], .b = p[1], .tw = p[2], .tf = p[2]}, Orientation::Upright)};
    case BraceShape::FlatBar:
        return {DrawFlatBar(p[0], p[1])};
    }
    return {};
}

} // namespace steel
