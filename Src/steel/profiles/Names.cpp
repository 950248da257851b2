/*
 * Builds the attribute names of beam, column and brace sections: a fixed prefix, the word for the
 * shape, then the dimensions as text. A table row per shape supplies the word and, for most kinds,
 * a layout that gives each dimension its digits or leaves it out. The public functions find the
 * row and send the dimensions through one formatter, so changing a shared layout renames every
 * shape that uses it. An unknown beam or column shape takes the last row of a table, while an
 * unknown brace shape gives an empty name, on which the registry refuses it.
 */
#include "steel/profiles/Names.h"

#include "toolkit/Text.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace toolkit;

namespace steel {
namespace {

/// How a dimension is printed.
struct Digits {
    // The least number of characters, point and decimals included. Shorter numbers are padded with
    // spaces on the left, longer ones are printed in full.
    int width = 0; ///< 0: it is left out
    int decimals = 0;
};

constexpr Digits kOmitted = {};
constexpr Digits kWhole = {3, 0};
constexpr Digits kWideWhole = {4, 0};
// A thickness of 8 prints as " 8.0" and one of 13 as "13.0".
constexpr Digits kTenths = {4, 1};

using Layout = std::array<Digits, 5>;

// The slots follow h, b, tw and tf of a piece, or the order of a brace's dimensions. A slot that
// is not listed is zero and so equals `kOmitted`.
constexpr Layout kPlates = {kWhole, kWhole, kTenths, kTenths};
constexpr Layout kPlatesAndRadius = {kWhole, kWhole, kTenths, kTenths, kWhole};
constexpr Layout kOneThickness = {kWhole, kWhole, kTenths};
constexpr Layout kLipped = {kWhole, kWhole, kWhole, kTenths};
// The b slot is skipped for a pipe: h = 216.3 and tw = 8.2 give "216* 8.2".
constexpr Layout kRound = {kWhole, kOmitted, kTenths};

struct BeamName {
    SteelShape shape;
    const char* word;
    Layout layout = kPlates;
};

/// The last serves for every other shape.
constexpr BeamName kBeamNames[] = {
    {SteelShape::ChannelR, "溝形鋼R"},
    {SteelShape::ChannelL, "溝形鋼L"},
    {SteelShape::BoxX, "角型鋼管"},
    {SteelShape::Pipe, "鋼管", kRound},
    {SteelShape::CutTee, "カットT形鋼"},
    {SteelShape::LipChannel, "リップ溝形鋼"},
    {SteelShape::DoubleLipChannel, "ダブルリップ溝形鋼"},
    {SteelShape::Channel, "溝形鋼"},
    {SteelShape::DoubleChannel, "ダブル溝形鋼"},
    {SteelShape::Angle, "山形鋼", kOneThickness},
    {SteelShape::DoubleAngle, "ダブル山形鋼", kOneThickness},
    {SteelShape::H, "H形鋼"},
};

struct SingleColumnName {
    SteelShape shape;
    const char* word;
    // The piece that holds the size. The rows marked (Y) read `second`, so a size put into `first`
    // would not show in their names.
    PieceSize MemberProfile::*piece;
    Layout layout = kPlates;
};

constexpr SingleColumnName kSingleColumnNames[] = {
    {SteelShape::Hx, "H形鋼(X)", &MemberProfile::first},
    {SteelShape::Hy, "H形鋼(Y)", &MemberProfile::second},
    {SteelShape::BoxX, "角型鋼管(X)", &MemberProfile::first},
    {SteelShape::BoxY, "角型鋼管(Y)", &MemberProfile::second},
    {SteelShape::BoxCftX, "角型鋼管(CFT)(X)", &MemberProfile::first},
    {SteelShape::BoxCftY, "角型鋼管(CFT)(Y)", &MemberProfile::second},
    {SteelShape::Pipe, "鋼管", &MemberProfile::first, kRound},
    {SteelShape::PipeCft, "鋼管(CFT)", &MemberProfile::first, kRound},
};

/// Whatever the labels say, the piece along X comes first.
struct BuiltUpColumnName {
    SteelShape shape;
    const char* word;
    // Printed between the dimensions of the two pieces.
    const char* secondLabel;
};

/// The last serves for every other shape.
// clang-format off
constexpr BuiltUpColumnName kBuiltUpColumnNames[] = {
    {SteelShape::Cross, "クロスH(X)", " (Y)"},
    {SteelShape::TU, "XH+UT(X)", " (Y)"},     {SteelShape::TD, "XH+DT(X)", " (Y)"},
    {SteelShape::TR, "YH+RT(Y)", " (X)"},     {SteelShape::TL, "YH+LT(Y)", " (X)"},
    {SteelShape::LXRU, "RT+UT(X)", " (X)"},   {SteelShape::LXRD, "RT+DT(X)", " (X)"},
    {SteelShape::LXLU, "LT+UT(X)", " (X)"},   {SteelShape::LXLD, "LT+DT(X)", " (X)"},
    {SteelShape::LYUR, "UT+RT(X)", " (X)"},   {SteelShape::LYUL, "UT+LT(X)", " (X)"},
    {SteelShape::LYDR, "DT+RT(X)", " (X)"},   {SteelShape::LYDL, "DT+LT(X)", " (X)"},
    {SteelShape::LHXRU, "XHR+UT(X)", " (X)"}, {SteelShape::LHXRD, "XHR+DT(X)", " (X)"},
    {SteelShape::LHXLU, "XHL+UT(X)", " (X)"}, {SteelShape::LHXLD, "XHL+DT(X)", " (X)"},
    {SteelShape::LHYUR, "YHU+RT(X)", " (X)"}, {SteelShape::LHYUL, "YHU+LT(X)", " (X)"},
    {SteelShape::LHYDR, "YHD+RT(X)", " (X)"}, {SteelShape::LHYDL, "YHD+LT(X)", " (X)"},
};
// clang-format on

struct BraceName {
    BraceShape shape;
    const char* word;
    // There is no default here: a row without a layout would print no dimensions at all.
    Layout layout;
};

constexpr BraceName kBraceNames[] = {
    {BraceShape::LipChannel, "リップ溝形鋼", kLipped},
    {BraceShape::Channel, "溝形鋼", {kWhole, kWhole, kWideWhole, kTenths}},
    {BraceShape::DoubleChannel, "ダブル溝形鋼", kPlates},
    {BraceShape::Angle, "山形鋼", kOneThickness},
    {BraceShape::DoubleAngle, "ダブル山形鋼", kOneThickness},
    {BraceShape::H, "H形鋼", kPlatesAndRadius},
    {BraceShape::RoundBar, "丸鋼", {kTenths}},
    {BraceShape::Pipe, "パイプ", {kTenths, kTenths}},
    {BraceShape::Box, "BOX", kOneThickness},
    {BraceShape::BuiltUpH, "組立H形鋼", kPlates},
    {BraceShape::DoubleLipChannel, "ダブルリップ溝形鋼", kLipped},
    {BraceShape::CutTee, "カットT形鋼", kPlatesAndRadius},
    {BraceShape::FlatBar, "フラットバー", {kTenths, kTenths}},
};

template <typename Name, std::size_t Count>
const Name& FindOrLast(const Name (&names)[Count], SteelShape shape) {
    // The search leaves out the last row, and its end is the address of that row. A shape that is
    // not found therefore yields the last row without a further test. The table must not be empty.
    return *std::ranges::find(names, names + Count - 1, shape, &Name::shape);
}

// There must be no more dimensions than the five slots of a layout; a piece has four and a brace
// five.
std::string FormatDimensions(std::span<const double> dimensions, const Layout& layout) {
    std::string text;
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        if (layout[i].width != 0) {
            // The star depends on the slot, not on what is already printed, so a layout that
            // omitted its first slot would begin with a star. With `kPlates`, 400, 200, 8 and 13
            // become "400*200* 8.0*13.0".
            text += Format("%s%*.*f", i == 0 ? "" : "*", layout[i].width, layout[i].decimals, dimensions[i]);
        }
    }
    return text;
}

std::string FormatPiece(const PieceSize& size, const Layout& layout = kPlates) {
    return FormatDimensions(std::array{size.h, size.b, size.tw, size.tf}, layout);
}

std::string FormatWord(const char* word, Orientation orientation) {
    return std::string(word) + (orientation == Orientation::Lying ? "(横)" : "");
}

std::string FormatOffsets(const data::SteelOffsets& offsets) {
    constexpr double kLeastW = 0.00001;
    constexpr double kLeastF = 1; // the data writes +1 and -1 for a side without a distance
    const auto format = [](const char* label, double offset, double least) {
        // The comparison is strict, so an F offset of exactly 1 or -1 prints nothing, and neither
        // does one between them. An `fx` of 150 prints " (FX)+150.00".
        return std::abs(offset) > least ? Format(" (%s)%+.2f", label, offset) : std::string();
    };
    return format("WX", offsets.wx, kLeastW) + format("WY", offsets.wy, kLeastW) + format("FX", offsets.fx, kLeastF) +
           format("FY", offsets.fy, kLeastF);
}

std::string FormatColumnSection(const MemberProfile& profile) {
    const auto* single = std::ranges::find(kSingleColumnNames, profile.shape, &SingleColumnName::shape);
    if (single != std::end(kSingleColumnNames)) {
        return single->word + FormatPiece(profile.*single->piece, single->layout);
    }
    // Every shape without a row in the first table comes here, and an unknown one is named like
    // `LHYDL`.
    const BuiltUpColumnName& name = FindOrLast(kBuiltUpColumnNames, profile.shape);
    // Both pieces use `kPlates`, so a cross may read "クロスH(X)400*200* 8.0*13.0 (Y)300*150* 6.5*
    // 9.0".
    return name.word + FormatPiece(profile.first) + name.secondLabel + FormatPiece(profile.second);
}

} // namespace

// The second piece and the offsets do not show in a beam's name, although the registry compares
// them.
std::string NameBeamProfile(const MemberProfile& profile) {
    const BeamName& name = FindOrLast(kBeamNames, profile.shape);
    return "ZRK鉄骨梁-" + FormatWord(name.word, profile.orientation) + FormatPiece(profile.first, name.layout);
}

// The orientation does not show in a column's name.
std::string NameColumnProfile(const MemberProfile& profile) {
    return "ZRK鉄骨柱-" + FormatColumnSection(profile) + FormatOffsets(profile.offsets);
}

std::string NameBraceProfile(const BraceProfile& profile) {
    const auto* name = std::ranges::find(kBraceNames, profile.shape, &BraceName::shape);
    if (name == std::end(kBraceNames)) {
        return {};
    }
    // A lying brace is drawn like an upright one, but the word differs, so it gets an attribute of
    // its own.
    return "ZRK鉄骨ブレース-" + FormatWord(name->word, profile.orientation) +
           FormatDimensions(profile.dimensions, name->layout);
}

} // namespace steel
