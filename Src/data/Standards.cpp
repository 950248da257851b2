#include "data/Standards.h"

#include "data/Database.h"
#include "toolkit/Text.h"

#include <map>

using namespace toolkit;

namespace data {

BuildingStandards gBuildingStandards;

void ReadBuildingStandards(const Database& database) {
    std::map<std::string, std::string> values;
    database.ForEachRow("SELECT * FROM [BLDSTD]", [&](const Row& row) { values[row.Text(0)] = row.Text(1); });

    const auto real = [&](const std::string& key) { return ParseNumber(values[key]).value_or(0); };
    const auto faces = [&](const std::string& key) {
        return Faces{
            .left = real(key + ".L"), .down = real(key + ".D"), .right = real(key + ".R"), .up = real(key + ".U")};
    };
    gBuildingStandards = {
        .kutaiPinAki = ParseInteger(values["Kutai.PinAki"]),
        .rebarSiguHoopPitch = real("Rebar.SiguHoop.Pitch"),
        .rebarSiguHoopMate = values["Rebar.SiguHoop.Mate"],
        .beamKaburi = {faces("Kaburi.GStpX"), faces("Kaburi.GStpY")},
        .foundationBeamKaburi = {faces("Kaburi.FGStpX"), faces("Kaburi.FGStpY")},
    };
}

} // namespace data
