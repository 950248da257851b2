/*
 * Reads and writes a project as text with one JSON object on each line, whose "record" entry tells
 * its kind. Reading applies the lines one by one to a growing project, and elements are written
 * last, so the layers, stories and other entries are in place when ElementFromJson is given the
 * project. Field lists serve both directions, which keeps the names the same. SaveProject goes
 * through a draft file, so a write that fails leaves the former project file intact.
 */
#include "host/ProjectFile.h"

#include "host/Json.h"
#include "system/Files.h"

#include <fstream>

using namespace host;

namespace standin {
namespace {

// Used in both directions, and its order is the order in the file. An attribute type without a row
// is not written, and a record name found neither here nor in ReadRecord is refused.
const std::pair<HostAttributeType, std::string> kAttributeRecords[] = {
    {HostAttributeType::Layer, "layer"},         {HostAttributeType::LayerCombination, "layerCombination"},
    {HostAttributeType::Material, "material"},   {HostAttributeType::BuildingMaterial, "buildingMaterial"},
    {HostAttributeType::Composite, "composite"}, {HostAttributeType::Profile, "profile"},
};

/// "contours" holds the vertices only; what stands in each contour's closing slot is kept apart.
Json HatchToJson(HatchObject hatch) {
    Json json = FieldsToJson(ListFields(hatch));
    json["contours"] = Json::array();
    Contour closingSlots;
    // A hatch whose contour ends do not fit is refused here, which stops the writing. A square
    // arrives as five points: four go to "contours" and the fifth to "closingSlots".
    for (Contour contour : SplitHatch(hatch)) {
        closingSlots.push_back(contour.back());
        contour.pop_back();
        json["contours"].push_back(ContourToJson(contour));
    }
    json["closingSlots"] = ContourToJson(closingSlots);
    json["arcAngles"] = hatch.arcAngles;
    return json;
}

HatchObject HatchFromJson(const Json& json) {
    Contour closingSlots = ContourFromJson(json.value("closingSlots", Json::array()));
    // Closing slots may be absent or too few; the rest are filled with default points, so the
    // lookup below stays in range.
    closingSlots.resize(json.at("contours").size());
    std::vector<Contour> contours;
    for (const Json& vertices : json.at("contours")) {
        contours.push_back(ContourFromJson(vertices));
        // The size already includes the contour just added, so the first one takes entry 0.
        contours.back().push_back(closingSlots[contours.size() - 1]);
    }
    const HostPolygon joined = JoinContours(contours);
    HatchObject hatch{joined.coordinates, joined.contourEnds, json.value("arcAngles", std::vector<double>())};
    // Sets only the fields that the JSON has; the others keep their initial values.
    FieldsFromJson(json, ListFields(hatch));
    return hatch;
}

Json AttributeToJson(const std::string& record, std::int32_t index, const Attribute& attribute) {
    Json json = {{"record", record}, {"index", index}, {"name", attribute.name}};
    if (attribute.image) {
        // Written even when the image has no hatches, because the presence of this entry is what
        // makes AttributeFromJson create an image.
        json["hatches"] = Json::array();
        for (const HatchObject& hatch : attribute.image->hatches) {
            json["hatches"].push_back(HatchToJson(hatch));
        }
        json["hotspots"] = ContourToJson(attribute.image->hotspots);
    }
    if (record == "profile") {
        json["forWalls"] = attribute.use.walls;
        json["forBeams"] = attribute.use.beams;
        json["forColumns"] = attribute.use.columns;
    }
    json["flags"] = attribute.flags;
    PutList(json, "skins", attribute.skins);
    PutList(json, "layers", attribute.layers);
    return json;
}

Attribute AttributeFromJson(const Json& json) {
    // The name is required; flags and uses fall back to 0 and false, which also covers the types
    // for which no uses are written.
    Attribute attribute{
        .name = json.at("name"),
        .flags = json.value("flags", std::int16_t{0}),
        .use = {json.value("forWalls", false), json.value("forBeams", false), json.value("forColumns", false)},
    };
    if (json.contains("hatches")) {
        attribute.image = {.hotspots = ContourFromJson(json.value("hotspots", Json::array()))};
        for (const Json& hatch : json["hatches"]) {
            attribute.image->hatches.push_back(HatchFromJson(hatch));
        }
    }
    GetList(json, "skins", attribute.skins);
    GetList(json, "layers", attribute.layers);
    return attribute;
}

void ReadRecord(const Json& json, Project& project, const Library& library) {
    const std::string record = json.at("record");
    if (record == "element") {
        project.Add(ElementFromJson(json, project, library));
    } else if (record == "project") {
        json.at("info").get_to(project.info);
        json.at("currentStory").get_to(project.currentStory);
        // Elements come later in the file, so one without a GUID continues the numbering from
        // here.
        json.at("guidsGiven").get_to(project.guidsGiven);
    } else if (record == "story") {
        project.stories[json.at("index")] = {json.at("name"), json.at("elevation"), json.at("height")};
    } else if (record == "classificationItem") {
        // The order of these lines matters, since a parent is given as a position in this list.
        project.classificationItems.push_back({json.at("id"), json.at("system"), json.at("parent")});
    } else if (record == "propertyDefinition") {
        project.propertyDefinitions.push_back(json.at("name"));
    } else {
        const auto* kind = std::find_if(std::begin(kAttributeRecords), std::end(kAttributeRecords),
                                        [&](const auto& known) { return known.second == record; });
        if (kind == std::end(kAttributeRecords)) {
            throw std::runtime_error("unknown record " + record);
        }
        // Put under its stored index rather than through AddAttribute, which would choose a new
        // index and add a layer to the combinations once more.
        project.PutAttribute(kind->first, json.at("index"), AttributeFromJson(json));
    }
}

} // namespace

Json FieldsToJson(const Fields& fields) {
    Json json = Json::object();
    for (const Field& field : fields) {
        const double value = field.Get();
        // Every field passes through a double, and its kind decides the form: the value 1 is
        // written as 1.0 for a real, true for a flag and 1 for a whole number.
        json[field.name] = field.kind == Field::Kind::Real   ? Json(value)
                           : field.kind == Field::Kind::Flag ? Json(value != 0)
                                                             : Json(static_cast<std::int64_t>(value));
    }
    return json;
}

void FieldsFromJson(const Json& json, const Fields& fields) {
    for (const Field& field : fields) {
        if (const auto value = json.find(field.name); value != json.end()) {
            // Flags are stored as booleans, which get<double> does not accept, so they are turned
            // into 0 or 1 first.
            field.Set(value->is_boolean() ? static_cast<double>(value->get<bool>()) : value->get<double>());
        }
    }
}

Json ContourToJson(const Contour& points) {
    Json json = Json::array();
    for (const Geometry::Point2& point : points) {
        json.push_back({point.x, point.y});
    }
    return json;
}

Contour ContourFromJson(const Json& json) {
    Contour points;
    for (const Json& point : json) {
        // A point with fewer than two numbers throws; further numbers are ignored.
        points.push_back({point.at(0), point.at(1)});
    }
    return points;
}

Project ReadProject(std::istream& stream, const Library& library) {
    Project project;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        try {
            // An empty line is no valid JSON and fails like any other malformed one. The message
            // counts lines from 1.
            ReadRecord(Json::parse(line), project, library);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + " of the project file: " + error.what());
        }
    }
    // The loop ends in the same way at the end of the file and on a read error, so the error is
    // checked afterwards. Requiring story 0 also catches an empty file or a stream that did not
    // open.
    if (stream.bad() || !project.stories.contains(0)) {
        throw std::runtime_error("the project file cannot be read, or has no story 0");
    }
    return project;
}

void WriteProject(std::ostream& stream, const Project& project) {
    // Without an indent, dump keeps a record on one line and escapes line breaks inside texts,
    // which reading line by line depends on.
    const auto write = [&](const Json& record) { stream << record.dump() << '\n'; };
    write({{"record", "project"},
           {"info", project.info},
           {"currentStory", project.currentStory},
           {"guidsGiven", project.guidsGiven}});
    for (const auto& [index, story] : project.stories) {
        write({{"record", "story"},
               {"index", index},
               {"name", story.name},
               {"elevation", story.elevation},
               {"height", story.height}});
    }
    for (const auto& [type, record] : kAttributeRecords) {
        for (const auto& [index, attribute] : project.Attributes(type).All()) {
            write(AttributeToJson(record, index, attribute));
        }
    }
    for (const ClassificationItem& item : project.classificationItems) {
        write({{"record", "classificationItem"}, {"id", item.id}, {"system", item.system}, {"parent", item.parent}});
    }
    for (const std::string& name : project.propertyDefinitions) {
        write({{"record", "propertyDefinition"}, {"name", name}});
    }
    for (const Element* element : project.Elements()) {
        write(ElementToJson(*element, project));
    }
}

void SaveProject(const std::filesystem::path& file, const Project& project) {
    // The draft lies beside the project file, so the rename stays within one folder.
    const auto draft = std::filesystem::path(file).concat(".saving");
    std::ofstream stream(draft, std::ios::binary);
    WriteProject(stream, project);
    // Closing flushes the last data, so the check has to come after it to notice a full disk.
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + PathToText(file));
    }
    // Replaces the former file only once the draft is complete.
    std::filesystem::rename(draft, file);
}

// Gives the same text as the element's line in the project file.
std::string FormatElement(const Element& element, const Project& project) {
    return ElementToJson(element, project).dump();
}

} // namespace standin
