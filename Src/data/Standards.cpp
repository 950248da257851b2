/*
 * Loads the project's building standards from a table of key and value rows into one global
 * record. ReadBuildingStandards clears the record, has MapKeys pair each known key with a typed
 * pointer into it, and then walks the rows. For a row whose key is known, the pointer's type picks
 * the Convert overload that turns the text into the field's value. Other rows are passed over
 * without an error, so a new standard takes a field in the record and an entry in MapKeys.
 */
#include "data/Standards.h"

#include "data/Database.h"
#include "toolkit/Text.h"

#include <algorithm>
#include <map>
#include <variant>

using namespace toolkit;

namespace data {

// Holds only defaults until ReadBuildingStandards has run. Each further run overwrites this same
// object, so a reference to it stays valid while its values change.
BuildingStandards gBuildingStandards;

namespace {

using Field = std::variant<bool*, std::int32_t*, double*, std::string*>;

// The result holds addresses inside `s`, so it must not outlive that record. Assigning to the
// whole record keeps the addresses good, since its fields stay where they are. The keys are views
// of string literals.
std::map<std::string_view, Field> MapKeys(BuildingStandards& s) {
    // A field's declared type selects the variant's alternative, so retyping a field in the header
    // changes its parsing without a change here; a type outside the four does not compile. Lookup
    // is exact, capitals included: "Kutai.PinAki" finds its field, "kutai.pinaki" finds nothing.
    return {
        {"Kutai.WallStretch", &s.kutaiWallStretch},
        {"Kutai.PileStretch.Girder", &s.kutaiPileStretchGirder},
        {"Kutai.PileStretch.Beam", &s.kutaiPileStretchBeam},
        {"Kutai.PileStretch.Slab", &s.kutaiPileStretchSlab},
        {"Kutai.Diaphragm", &s.kutaiDiaphragm},
        {"Kutai.PinAki", &s.kutaiPinAki},
        {"Kutai.Chihanryoku", &s.kutaiChihanryoku},
        {"Kutai.BuzaiConnectDist", &s.kutaiBuzaiConnectDist},
        {"Rebar.SiguHoop.Pitch", &s.rebarSiguHoopPitch},
        {"Rebar.SiguHoop.Mate", &s.rebarSiguHoopMate},
        {"Rebar.GBtmAnchor", &s.rebarGBtmAnchor},
        {"Rebar.CTopHook", &s.rebarCTopHook},
        {"Rebar.ColumnTeichaku.MinKei", &s.rebarColumnTeichakuMinKei},
        {"Rebar.ColumnTeichaku.U(1)", &s.rebarColumnTeichakuU1},
        {"Rebar.ColumnTeichaku.U(2)", &s.rebarColumnTeichakuU2},
        {"Rebar.ColumnTeichaku.D(1)", &s.rebarColumnTeichakuD1},
        {"Rebar.ColumnTeichaku.D(2)", &s.rebarColumnTeichakuD2},
        {"Rebar.ColumnTeichaku.L(1)", &s.rebarColumnTeichakuL1},
        {"Rebar.ColumnTeichaku.L(2)", &s.rebarColumnTeichakuL2},
        {"Rebar.ColumnTeichaku.R(1)", &s.rebarColumnTeichakuR1},
        {"Rebar.ColumnTeichaku.R(2)", &s.rebarColumnTeichakuR2},
        {"Rebar.ColumnTeichaku.Cir", &s.rebarColumnTeichakuCir},
        {"Rebar.GirderTeichaku.MinKei", &s.rebarGirderTeichakuMinKei},
        {"Rebar.GirderTeichaku.U(1)", &s.rebarGirderTeichakuU1},
        {"Rebar.GirderTeichaku.U(2)", &s.rebarGirderTeichakuU2},
        {"Rebar.GirderTeichaku.U(3)", &s.rebarGirderTeichakuU3},
        {"Rebar.GirderTeichaku.D(1)", &s.rebarGirderTeichakuD1},
        {"Rebar.GirderTeichaku.D(2)", &s.rebarGirderTeichakuD2},
        {"Rebar.GirderTeichaku.D(3)", &s.rebarGirderTeichakuD3},
        {"Rebar.GirderTeichaku.Top", &s.rebarGirderTeichakuTop},
        {"Rebar.GirderTeichaku.Btm", &s.rebarGirderTeichakuBtm},
        {"Rebar.TeichakuType", &s.rebarTeichakuType},
        {"Kaburi.ListZu.Hoop", &s.kaburiListZuHoop},
        {"Kaburi.ListZu.StpU", &s.kaburiListZuStpU},
        {"Kaburi.ListZu.StpD", &s.kaburiListZuStpD},
        {"Kaburi.ListZu.StpLR", &s.kaburiListZuStpLR},
        {"Kaburi.Hoop", &s.kaburiHoop},
        {"Kaburi.GStpX.U", &s.beamKaburi.alongX.up},
        {"Kaburi.GStpX.D", &s.beamKaburi.alongX.down},
        {"Kaburi.GStpX.L", &s.beamKaburi.alongX.left},
        {"Kaburi.GStpX.R", &s.beamKaburi.alongX.right},
        {"Kaburi.GStpY.U", &s.beamKaburi.alongY.up},
        {"Kaburi.GStpY.D", &s.beamKaburi.alongY.down},
        {"Kaburi.GStpY.L", &s.beamKaburi.alongY.left},
        {"Kaburi.GStpY.R", &s.beamKaburi.alongY.right},
        {"Kaburi.FGStpX.U", &s.foundationBeamKaburi.alongX.up},
        {"Kaburi.FGStpX.D", &s.foundationBeamKaburi.alongX.down},
        {"Kaburi.FGStpX.L", &s.foundationBeamKaburi.alongX.left},
        {"Kaburi.FGStpX.R", &s.foundationBeamKaburi.alongX.right},
        {"Kaburi.FGStpY.U", &s.foundationBeamKaburi.alongY.up},
        {"Kaburi.FGStpY.D", &s.foundationBeamKaburi.alongY.down},
        {"Kaburi.FGStpY.L", &s.foundationBeamKaburi.alongY.left},
        {"Kaburi.FGStpY.R", &s.foundationBeamKaburi.alongY.right},
        {"ColumnFukasi.Hokyo.Atu1", &s.columnFukasiHokyoAtu1},
        {"ColumnFukasi.Hokyo.Atu2", &s.columnFukasiHokyoAtu2},
        {"ColumnFukasi.Hokyo.Kei1", &s.columnFukasiHokyoKei1},
        {"ColumnFukasi.Hokyo.Pitch1", &s.columnFukasiHokyoPitch1},
        {"ColumnFukasi.Hokyo.Kei2", &s.columnFukasiHokyoKei2},
        {"ColumnFukasi.Hokyo.Pitch2", &s.columnFukasiHokyoPitch2},
        {"ColumnFukasi.Hokyo.Kei3", &s.columnFukasiHokyoKei3},
        {"ColumnFukasi.Hokyo.Pitch3", &s.columnFukasiHokyoPitch3},
        {"ColumnFukasi.Hokyo.TeiType", &s.columnFukasiHokyoTeiType},
        {"ColumnFukasi.Hokyo.TeiD", &s.columnFukasiHokyoTeiD},
        {"ColumnFukasi.Hokyo.TeiMM", &s.columnFukasiHokyoTeiMM},
        {"ColumnFukasi.Hoop.KeiFlag", &s.columnFukasiHoopKeiFlag},
        {"ColumnFukasi.Hoop.Kei", &s.columnFukasiHoopKei},
        {"ColumnFukasi.Hoop.PitchFlag", &s.columnFukasiHoopPitchFlag},
        {"ColumnFukasi.Hoop.Pitch", &s.columnFukasiHoopPitch},
        {"ColumnFukasi.Hoop.TeiType", &s.columnFukasiHoopTeiType},
        {"ColumnFukasi.Hoop.TeiD", &s.columnFukasiHoopTeiD},
        {"ColumnFukasi.Hoop.TeiMM", &s.columnFukasiHoopTeiMM},
        {"ColumnFukasi.Hoop.Kaburi", &s.columnFukasiHoopKaburi},
        {"GirderFukasi.Hokyo.Atu1", &s.girderFukasiHokyoAtu1},
        {"GirderFukasi.Hokyo.Atu2", &s.girderFukasiHokyoAtu2},
        {"GirderFukasi.Hokyo.Kei1", &s.girderFukasiHokyoKei1},
        {"GirderFukasi.Hokyo.Pitch1", &s.girderFukasiHokyoPitch1},
        {"GirderFukasi.Hokyo.Kei2", &s.girderFukasiHokyoKei2},
        {"GirderFukasi.Hokyo.Pitch2", &s.girderFukasiHokyoPitch2},
        {"GirderFukasi.Hokyo.Kei3", &s.girderFukasiHokyoKei3},
        {"GirderFukasi.Hokyo.Pitch3", &s.girderFukasiHokyoPitch3},
        {"GirderFukasi.Hokyo.TeiType", &s.girderFukasiHokyoTeiType},
        {"GirderFukasi.Hokyo.TeiD", &s.girderFukasiHokyoTeiD},
        {"GirderFukasi.Hokyo.TeiMM", &s.girderFukasiHokyoTeiMM},
        {"GirderFukasi.Stp.KeiFlag", &s.girderFukasiStpKeiFlag},
        {"GirderFukasi.Stp.Kei", &s.girderFukasiStpKei},
        {"GirderFukasi.Stp.PitchFlag", &s.girderFukasiStpPitchFlag},
        {"GirderFukasi.Stp.Pitch", &s.girderFukasiStpPitch},
        {"GirderFukasi.Stp.TeiType", &s.girderFukasiStpTeiType},
        {"GirderFukasi.Stp.TeiD", &s.girderFukasiStpTeiD},
        {"GirderFukasi.Stp.TeiMM", &s.girderFukasiStpTeiMM},
        {"GirderFukasi.Stp.Kaburi", &s.girderFukasiStpKaburi},
        {"GirderFukasi.Hara.KeiFlag", &s.girderFukasiHaraKeiFlag},
        {"GirderFukasi.Hara.Kei", &s.girderFukasiHaraKei},
        {"BarJoint.Kei1", &s.barJointKei1},
        {"BarJoint.Kei2", &s.barJointKei2},
        {"BarJoint.Rank", &s.barJointRank},
        {"GBtmAnc.Top", &s.gBtmAncTop},
        {"GBtmAnc.Btm", &s.gBtmAncBtm},
        {"PlateNutUse", &s.plateNutUse},
    };
}

// Accepts the word "true" in any mix of capitals and small letters. Everything else gives false,
// including an empty text, "1" and "yes".
void Convert(const std::string& value, bool& field) {
    // No character of two bytes begins with a letter, so going by bytes cannot match one.
    const auto isLetter = [](char byte, char lower) { return byte == lower || byte == lower - 'a' + 'A'; };
    // The capital is computed from the small letter: for 't', 116 - 97 + 65 = 84, which is 'T'.
    // The lengths must agree too, so "TRUE" matches but "true " with a trailing blank does not.
    field = std::ranges::equal(value, std::string_view("true"), isLetter);
}

void Convert(const std::string& value, std::int32_t& field) {
    field = ParseInteger(value);
}

void Convert(const std::string& value, double& field) {
    // A text for which ParseNumber gives no value is stored as 0, so afterwards it cannot be told
    // from a missing key.
    field = ParseNumber(value).value_or(0);
}

void Convert(const std::string& value, std::string& field) {
    // Stored without trimming or a check of the content.
    field = value;
}

} // namespace

void ReadBuildingStandards(const Database& database) {
    // Without this, a key that the new database lacks would keep its value from the database read
    // before.
    gBuildingStandards = {};
    const auto fields = MapKeys(gBuildingStandards);
    // `SELECT *` leaves the columns in the table's own order, and the code relies on the key being
    // column 0 and the value column 1. When a key occurs in two rows, the later one wins.
    database.ForEachRow("SELECT * FROM [BLDSTD]", [&](const Row& row) {
        if (const auto found = fields.find(row.Text(0)); found != fields.end()) {
            // `auto*` takes on the field's own pointer type, and overload resolution finds the
            // matching Convert. The text "25" for "Kutai.PinAki" goes to the std::int32_t
            // overload, for "Rebar.SiguHoop.Pitch" to the double one. A type added to Field needs
            // a Convert of its own.
            std::visit([&](auto* field) { Convert(row.Text(1), *field); }, found->second);
        }
    });
}

} // namespace data
