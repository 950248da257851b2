/*
 * Adds two members to a model that holds the older state and returns the records that describe the
 * change. Each section is written while its member is being described, because the member needs
 * the stored section. The numbers that the member writers return then go into the records, where
 * existing members appear by "@" and their GUID.
 */
#include "sample/Revision.h"

#include "sample/Concrete.h"
#include "sample/Steel.h"

namespace sample {

// The frame needs at least one X span, as the new beam is offset by a quarter of the first.
std::vector<PlacementRecord> ReviseSampleBuilding(Model& model, const Frame& frame) {
    // Members without bars come after those with them, so that the details still find theirs.
    const RcBeam added = {
        .section = WriteBeamSection(model, {.kind = "BBB", .name = "B2", .width = 250, .depth = 450}),
        .start = {1, 1, 2},
        .end = {1, 2, 2},
        .offset = {frame.spansX[0] / 4, 0, 0},
        .guid = "beamY-added",
    };
    const int addedBeam = WriteRcBeam(model, frame, added);
    // It takes the GUID of the concrete column in its place.
    const SteelColumn replacement = {.section = WriteSteelColumnSection(model, {.name = "SC9"}), .foot = {1, 1, 1}};
    const int steelColumn = WriteMember(model, PlaceSteelColumn(model, frame, replacement));

    const auto line = [](const char* structure, const char* category, const char* name, const char* value,
                         const char* type = "double") {
        return ChangeLine{structure, category, name, value, type};
    };
    // In order: change a girder, change a column, delete a small beam, add one, change a column.
    // The last record names the concrete column by its GUID and the steel one by its number; its
    // two lines set the RC symbol to "null" and the S symbol to "SC9".
    return {
        {"梁",
         "変更",
         {line("RC", "XY座標", "begCY", "300"), line("RC", "XY座標", "endCY", "300")},
         {"@girderX-1-1-2"}},
        {"柱", "変更", {line("RC", "符号", "Shape", "700*700", "string")}, {"@column-2-1-1"}},
        {"小梁", "削除", {}, {"@beamY-1-1-2"}},
        {"小梁", "追加", {}, {}, {addedBeam}},
        {"柱",
         "変更",
         {line("RC", "符号", "符号", "null", "string"), line("S", "符号", "符号", "SC9", "string")},
         {"@column-1-1-1"},
         {steelColumn}},
    };
}

} // namespace sample
