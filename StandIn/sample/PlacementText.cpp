/*
 * Turns placement records into text, a block of lines for each: a header, then the changes, the
 * elements and the members, each list under a line with its length, and a blank line to close. An
 * empty list still writes its 0. Texts go in unquoted, so they must hold no comma or line break.
 */
#include "sample/PlacementText.h"

#include <algorithm>
#include <sstream>

namespace sample {

std::string FormatPlacement(const std::vector<PlacementRecord>& records) {
    std::ostringstream text;
    for (const PlacementRecord& record : records) {
        text << "0,0," << record.kind << ",,," << record.action;
        // Six fields come before the flags, numbered 0 to 5 with the action last, so `Symbol`
        // lands in field 6 and `SteelGrade` in 17.
        for (int field = static_cast<int>(Flag::Symbol); field <= static_cast<int>(Flag::SteelGrade); ++field) {
            text << (std::ranges::find(record.off, static_cast<Flag>(field)) != record.off.end() ? ",0" : ",1");
        }
        text << '\n' << record.changes.size() << '\n';
        for (const ChangeLine& line : record.changes) {
            text << line.structure << ',' << line.category << ',' << line.name << ',' << line.value << ",0,"
                 << line.type << (line.ignored ? ",1\n" : ",0\n");
        }
        text << record.elements.size() << '\n';
        for (const std::string& element : record.elements) {
            text << element << '\n';
        }
        text << record.members.size() << '\n';
        for (const int member : record.members) {
            text << member << '\n';
        }
        text << '\n';
    }
    return text.str();
}

} // namespace sample
