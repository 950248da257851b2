#include "support/Workbench.h"

#include "host/Json.h"
#include "host/ProjectFile.h"
#include "siblings/Choices.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;
using namespace standin;

namespace support {

// The variables belong to the whole process, so the workbench made last decides where they point.
Workbench::Workbench() {
    using enum Setting;
    for (const Setting line :
         {Accepted, Foundations, Piles, BaseWraps, Columns, Posts, Girders, SmallBeams, Walls, WallOpenings, Braces,
          Slabs, ConvertStories, ColumnRebar, GirderRebar, SmallBeamRebar, FoundationPileRebar}) {
        settings[line] = 1;
    }
    fs::create_directory(tempFolder);
    SetTempFolder(tempFolder);
    SetVariable("XDG_CONFIG_HOME", PathToText(folder / "config"));
    SetVariable(kLogVariable, PathToText(folder / "siblings.log"));
    SetVariable(kSettingsVariable, PathToText(folder / "settings.txt"));
    SetVariable(kJobVariable, "");
}

CommandReport Workbench::Import(sample::Model& model) {
    model.SaveAs(dataFile);
    return ImportJob(PathToModuleText(dataFile));
}

CommandReport Workbench::ImportJob(const std::string& job) {
    // The file is written anew for each import, so a test may change `settings` between two
    // imports. It has to be there before the command runs.
    WriteSettings();
    SetVariable(kJobVariable, job);
    return RunMenu(kBulkImport);
}

void Workbench::WriteSettings() {
    std::string text;
    // Goes by line number because the position in the file is what gives a value its meaning.
    // Lines without a name in Setting, such as 13 and 45, are written too, so that the later ones
    // keep their places. The look-up adds a missing line to the map as 0.
    for (int line = 1; line <= 45; ++line) {
        text += std::to_string(settings[static_cast<Setting>(line)]) + "\r\n";
    }
    WriteFile(folder / "settings.txt", text);
}

CommandReport Workbench::Update(sample::Model& model, const std::vector<sample::PlacementRecord>& records) {
    return Update(model, sample::FormatPlacement(records));
}

// Leaves the settings file alone: a test that wants other settings for an update calls
// WriteSettings first.
CommandReport Workbench::Update(sample::Model& model, const std::string& placement) {
    model.SaveAs(dataFile);
    WriteFile(folder / "placement.txt", placement);
    SetVariable(kJobVariable, PathToModuleText(dataFile));
    SetVariable(kPlacementVariable, PathToText(folder / "placement.txt"));
    return RunMenu(kDifferentialImport);
}

CommandReport Workbench::RunMenu(const host::HostMenuParameters& command) {
    CommandReport report = addOn.Run(command);
    if (!report.leaks.empty()) {
        throw std::logic_error(report.leaks.front());
    }
    return report;
}

void Workbench::FailCalls(const std::string& name, int only) {
    // The counter lives in the closure and starts again at the first host call of a command. With
    // `only` = 2, the first call of that name makes `seen` 1 and passes, the second makes it 2 and
    // fails, and the third makes it 3 and passes. The hook stays in place for later commands until
    // failCall is set again.
    host.failCall = [name, only, seen = 0](std::string_view call, std::int64_t number) mutable {
        seen = (number == 1 ? 0 : seen) + (call == name ? 1 : 0);
        return call == name && (only == 0 || seen == only);
    };
}

std::vector<std::string> Workbench::TakeCommandLines() const {
    const fs::path log = folder / "siblings.log";
    // The log may not exist, which gives an empty list rather than an error.
    std::istringstream stream(fs::exists(log) ? ReadFile(log) : "");
    // Removing the log is what makes the next call return only newer lines. The text has been
    // copied into the stream by now.
    fs::remove(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<const Element*> Workbench::ElementsWhere(const std::function<bool(const Element&)>& wanted) const {
    std::vector<const Element*> elements = host.project.Elements();
    std::erase_if(elements, [&](const Element* element) { return !wanted(*element); });
    return elements;
}

std::vector<const Element*> Workbench::ElementsOn(const std::string& layer) const {
    return ElementsWhere([&](const Element& element) { return host.project.LayerOf(element) == layer; });
}

std::vector<const Element*> Workbench::ElementsOfType(host::HostElementType type) const {
    return ElementsWhere([&](const Element& element) { return element.record.type == type; });
}

std::vector<const Element*> Workbench::ElementsNamed(const std::string& id) const {
    return ElementsWhere([&](const Element& element) { return element.id == id; });
}

const Element& Workbench::ElementNamed(const std::string& id) const {
    const std::vector<const Element*> named = ElementsNamed(id);
    if (named.size() != 1) {
        throw std::runtime_error(std::to_string(named.size()) + " elements are named " + id);
    }
    return *named.front();
}

std::string Workbench::ProjectText() const {
    std::ostringstream text;
    WriteProject(text, host.project);
    return text.str();
}

// The library must already have the part, since its present defaults are the starting point.
void RemakePart(Library& library, const std::string& part, const std::vector<std::string>& parameters, PartMake make) {
    std::vector<host::HostParameter> defaults = library.Find(part)->Defaults();
    const auto named = [&](const host::HostParameter& parameter) {
        return std::ranges::count(parameters, parameter.name) > 0;
    };
    if (make == PartMake::Without) {
        std::erase_if(defaults, named);
    } else {
        for (host::HostParameter& parameter : defaults) {
            // Refusing keeps the parameter's name and place but makes its type Text, so that it is
            // still found and only the number does not fit.
            parameter.type = named(parameter) ? host::HostParameterType::Text : parameter.type;
        }
    }
    library.Add(part, defaults);
}

const std::string& PartOf(const Host& host, const Element& object) {
    const std::int32_t index = std::visit(
        [](const auto& fields) -> std::int32_t {
            // The record is a variant of element kinds. Those whose fields have no libraryPart
            // yield index 0, so that this compiles for each kind.
            if constexpr (requires { fields.libraryPart; }) {
                return fields.libraryPart;
            } else {
                return 0;
            }
        },
        object.record.fields);
    return host.library.Find(index)->Name();
}

std::map<std::string, std::string> ElementLines(const std::string& projectText) {
    // Relies on "record" and "guid" being the first two keys of the line, in this order. Lines of
    // other records do not match and are passed over.
    static const std::regex element(R"re(^\{"record":"element","guid":"([^"]+)".*)re");
    std::map<std::string, std::string> lines;
    std::istringstream stream(projectText);
    std::smatch match;
    for (std::string line; std::getline(stream, line);) {
        if (std::regex_match(line, match, element)) {
            lines.emplace(match[1], line);
        }
    }
    return lines;
}

/// The line without what a sound project, host or library part may refuse an element, which the module therefore does
/// not count:
///  - its user-property values, which go into the project's own definitions;
///  - a slab's or roof's IFC type ("PredefinedType"), which a roof may not take;
///  - a slab's contour as it was given rather than as the host corrects it: the same corners, in another order or with
///    a corner repeated, and the edges' settings in the corners' order;
///  - a dispensable parameter that its library part lacks: none here, as the stand-in's parts have every parameter.
std::string WithoutWhatASoundSetupMayRefuse(const std::string& line) {
    Json element = Json::parse(line);
    element.erase("properties");
    if (element.contains("ifcAttributes")) {
        element["ifcAttributes"].erase("PredefinedType");
        // An object left empty would still differ from an element that never had IFC attributes,
        // so it goes as well.
        if (element["ifcAttributes"].empty()) {
            element.erase("ifcAttributes");
        }
    }
    // Sorting makes the order irrelevant. Corners also lose their repeats: A, B, C, A and B, C, A
    // both become A, B, C. Edge settings keep theirs, because several edges may rightly have the
    // same setting.
    const auto sort = [](Json& list, bool distinct) {
        std::vector<Json> items(list.begin(), list.end());
        std::ranges::sort(items);
        if (distinct) {
            items.erase(std::unique(items.begin(), items.end()), items.end());
        }
        list = items;
    };
    const std::string type = element.value("type", "");
    // A contour with holes is compared exactly as it stands, order included.
    if ((type == "slab" || type == "roof") && element.contains("polygon") && !element.contains("holes")) {
        sort(element["polygon"], true);
        for (const char* edges : {"edgeTrims", "edgeSurfaces"}) {
            if (element.contains(edges)) {
                sort(element[edges], false);
            }
        }
    }
    return element.dump();
}

// Goes one way only: elements that only the later text has are not counted. The plain comparison
// of the lines comes first, so that JSON is parsed only for those that differ.
int CountDifferingElements(const std::string& expected, const std::string& later) {
    const auto wanted = ElementLines(expected);
    const auto now = ElementLines(later);
    return static_cast<int>(std::ranges::count_if(wanted, [&](const auto& entry) {
        const auto found = now.find(entry.first);
        return found == now.end() ||
               (found->second != entry.second &&
                WithoutWhatASoundSetupMayRefuse(found->second) != WithoutWhatASoundSetupMayRefuse(entry.second));
    }));
}

std::string ClosingMessage(const CommandReport& report) {
    std::string text;
    for (const Message& message : report.messages) {
        // Each message that is not a question replaces the one before, so the last one remains; a
        // question after it changes nothing.
        text = message.style != os::MessageStyle::Question ? message.text : text;
    }
    return text;
}

int FailureCount(const CommandReport& report) {
    const std::string lead = "処理できなかった要素が";
    const std::string text = ClosingMessage(report);
    const std::size_t found = text.find(lead);
    // Reads the number that directly follows the lead and stops at the first character that is not
    // a digit. Without the lead the count is 0; a lead with no number after it makes stoi throw.
    return found != std::string::npos ? std::stoi(text.substr(found + lead.size())) : 0;
}

bool WasInterrupted(const CommandReport& report) {
    return ClosingMessage(report).starts_with("変換を中断しました！！");
}

} // namespace support
