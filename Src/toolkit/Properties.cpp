#include "toolkit/Properties.h"

#include "platform/host/Operations.h"
#include "toolkit/CommandCache.h"
#include "toolkit/Elements.h"

#include <map>
#include <optional>
#include <utility>

using namespace host;

namespace toolkit {
namespace {

/// By property name, which is the definition's name without its prefix.
using PropertyDefinitionGuids = std::map<std::string, API_Guid, std::less<>>;

CommandCache<std::optional<PropertyDefinitionGuids>> gPropertyDefinitionGuids;

/// Set when the definitions could not be looked up for a value, which is then left out of its list.
CommandCache<bool> gValueLeftOut;

std::optional<PropertyDefinitionGuids> LookUpPropertyDefinitions() {
    constexpr std::string_view kPrefix = "ZRK_";
    std::vector<HostPropertyDefinition> definitions;
    if (Failed(HostGetPropertyDefinitions(definitions))) {
        return std::nullopt;
    }
    PropertyDefinitionGuids guids;
    for (const HostPropertyDefinition& definition : definitions) {
        if (const std::string name = definition.name.ToAnsi(); name.starts_with(kPrefix)) {
            guids[name.substr(kPrefix.size())] = definition.guid;
        }
    }
    return guids;
}

API_Guid ChooseDefinition(std::string_view name, const API_Guid& passed) {
    if (!passed.IsNull()) {
        return passed;
    }
    auto& guids = gPropertyDefinitionGuids.Get();
    if (!guids && !(guids = LookUpPropertyDefinitions())) {
        gValueLeftOut.Get() = true;
        return {};
    }
    const auto found = guids->find(name);
    return found != guids->end() ? found->second : API_Guid{};
}

void SetFaceProperties(PropertyList& list, std::string_view stem, const FaceThicknesses& faces) {
    NamedValues rows;
    Append(rows, stem,
           {{"", faces.all}, {"上", faces.up}, {"下", faces.down}, {"左", faces.left}, {"右", faces.right}});
    SetProperties(list, rows);
}

} // namespace

API_Guid SetElementNumberProperty(PropertyList& list, std::string_view name, double value, const API_Guid& definition) {
    const API_Guid chosen = ChooseDefinition(name, definition);
    if (!chosen.IsNull()) {
        const API_Property property = {chosen, value}; // moving a temporary draws a false warning from g++ 12
        list.push_back(property);
    }
    return chosen;
}

API_Guid SetElementTextProperty(PropertyList& list, std::string_view name, std::string_view value,
                                const API_Guid& definition) {
    const API_Guid chosen = ChooseDefinition(name, definition);
    if (!chosen.IsNull()) {
        list.push_back({chosen, GS::UniString::FromAnsi(value)});
    }
    return chosen;
}

void SetProperties(PropertyList& list, const NamedValues& rows) {
    for (const NamedValue& row : rows) {
        if (const std::string* text = row.Text()) {
            SetElementTextProperty(list, row.name, *text);
        } else {
            SetElementNumberProperty(list, row.name, row.Number());
        }
    }
}

void WriteProperties(const API_Guid& element, const PropertyList& list) {
    const bool leftOut = std::exchange(gValueLeftOut.Get(), false);
    // The values go into the project's own definitions, whose types and whose availability to this kind of element are
    // the project's choice: a sound project may refuse the list, and the element is complete without it. A value left
    // out because the host could not list the definitions is another matter.
    HostSetElementProperties(element, list);
    if (leftOut) {
        NoteIncomplete(element);
    }
}

void WriteProperties(const API_Guid& element, const NamedValues& rows) {
    PropertyList list;
    SetProperties(list, rows);
    WriteProperties(element, list);
}

void SetFukashiProperties(PropertyList& list, const FaceThicknesses& fukashi) {
    SetFaceProperties(list, "ふかし厚さ", fukashi);
}

void SetGridLineProperties(PropertyList& list, const GridLineNames& grid) {
    NamedValues rows = {
        {"所属通芯始点X", grid.startX},
        {"所属通芯始点Y", grid.startY},
        {"所属通芯終点X", grid.endX},
        {"所属通芯終点Y", grid.endY},
    };
    std::erase_if(rows, [](const NamedValue& row) { return row.Text()->empty(); });
    SetProperties(list, rows);
}

void SetJointDistanceProperties(PropertyList& list, double start, double end) {
    SetProperties(list, {{"始端_ジョイント距離", start}, {"終端_ジョイント距離", end}});
}

void SetRebarCoverProperties(PropertyList& list, const FaceThicknesses& cover) {
    SetFaceProperties(list, "鉄筋かぶり厚さ", cover);
}

void SetStructureKindProperties(PropertyList& list, const StructureKind& kind) {
    SetProperties(list, {{"構造種別", kind.structure}, {"部位", kind.part}});
}

void SetWallSlitProperties(PropertyList& list, const WallSlits& slits) {
    const NamedValues rows = {
        {"ふかし厚さ左", slits.fukashiLeft},
        {"ふかし厚さ右", slits.fukashiRight},
        {"スリット壁際上", slits.up},
        {"スリット壁際下", slits.down},
        {"スリット壁際始端", slits.start},
        {"スリット壁際終端", slits.end},
        {"スリット袖壁始端", slits.wingStart},
        {"スリット袖壁終端", slits.wingEnd},
        {"スリット開口際始端", slits.openingStart},
        {"スリット開口際終端", slits.openingEnd},
    };
    SetProperties(list, rows);
}

} // namespace toolkit
