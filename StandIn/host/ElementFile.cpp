// An element's line in the project file.
#include "host/Json.h"
#include "system/Files.h"

using namespace host;

namespace standin {
namespace {

// Serves both directions: writing looks up the type with at(), which throws for a type not listed
// here, and TypeOfName searches by name. Changing a name makes files that use the old one
// unreadable.
const std::map<HostElementType, std::string> kTypeNames = {
    {HostElementType::Wall, "wall"},     {HostElementType::Column, "column"}, {HostElementType::Beam, "beam"},
    {HostElementType::Window, "window"}, {HostElementType::Door, "door"},     {HostElementType::Object, "object"},
    {HostElementType::Slab, "slab"},     {HostElementType::Roof, "roof"},     {HostElementType::Dimension, "dimension"},
};

HostElementType TypeOfName(const std::string& name) {
    for (const auto& [type, typeName] : kTypeNames) {
        if (typeName == name) {
            return type;
        }
    }
    throw std::runtime_error("unknown element type " + name);
}

template <typename Variant>
Json VariantToJson(const Variant& value) {
    return std::visit([](const auto& alternative) { return Json(alternative); }, value);
}

// The JSON type decides the alternative, so 3 becomes an integer and 3.0 a double. Integers must
// be tested before the fallback to double, or whole numbers would lose their type. Null, arrays
// and objects match nothing, and the final get throws.
Value ValueFromJson(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    return json.is_string() ? Value(json.get<std::string>()) : Value(json.get<double>());
}

/// The member of that name, or an empty object.
const Json& Member(const Json& json, const char* key) {
    // Static because a reference is returned; callers can loop over a missing member as if it were
    // empty.
    static const Json none = Json::object();
    return json.contains(key) ? json[key] : none;
}

void PutShape(Json& json, const HostElementExtras& shape) {
    // Beam and column segments share one key. GetShape decides by the element type which list they
    // go back to.
    PutList(json, "segments", shape.beamSegments);
    PutList(json, "segments", shape.columnSegments);
    PutList(json, "segmentCuts", shape.segmentCuts);
    PutList(json, "segmentSchemes", shape.segmentSchemes);
    for (Contour contour : SplitContours(shape.polygon.coordinates, shape.polygon.contourEnds)) {
        // The last point repeats the first, so it is left out and GetShape adds it again: a square
        // is written with four points instead of five.
        contour.pop_back();
        // The first contour is the outline and later ones are holes, told apart by whether the
        // outline has already been written.
        if (json.contains("polygon")) {
            json["holes"].push_back(ContourToJson(contour));
        } else {
            json["polygon"] = ContourToJson(contour);
        }
    }
    PutList(json, "arcs", shape.polygon.arcs);
    PutList(json, "edgeTrims", shape.edgeTrims);
    PutList(json, "edgeSurfaces", shape.edgeSurfaces);
    PutList(json, "cutPlanes", shape.cutPlanes);
    PutList(json, "points", shape.dimensionPoints);
    for (std::size_t i = 0; i < shape.dimensionPoints.size(); ++i) {
        // Adds the bound element as text to the entry PutList wrote for the same point, so this
        // loop has to follow that call.
        json["points"][i]["element"] = GuidToText(shape.dimensionPoints[i].element);
    }
}

HostElementExtras GetShape(const Json& json, HostElementType type) {
    HostElementExtras shape = MakeDefaultExtras(type);
    GetList(json, "segments", type == HostElementType::Beam ? shape.beamSegments : shape.columnSegments);
    GetList(json, "segmentCuts", shape.segmentCuts);
    GetList(json, "segmentSchemes", shape.segmentSchemes);
    if (json.contains("polygon")) {
        std::vector<Contour> contours = {ContourFromJson(json["polygon"])};
        for (const Json& hole : Member(json, "holes")) {
            contours.push_back(ContourFromJson(hole));
        }
        for (Contour& contour : contours) {
            // Closes the contour again, as CheckShape requires of polygons. A contour without
            // points makes at(0) throw.
            contour.push_back(contour.at(0));
        }
        shape.polygon = JoinContours(contours);
    }
    // The arcs must be read after the contours, because the assignment from JoinContours replaces
    // the whole polygon, arcs included.
    GetList(json, "arcs", shape.polygon.arcs);
    GetList(json, "edgeTrims", shape.edgeTrims);
    GetList(json, "edgeSurfaces", shape.edgeSurfaces);
    GetList(json, "cutPlanes", shape.cutPlanes);
    GetList(json, "points", shape.dimensionPoints);
    for (std::size_t i = 0; i < shape.dimensionPoints.size(); ++i) {
        shape.dimensionPoints[i].element = GuidFromText(json["points"][i].value("element", ""));
    }
    return shape;
}

void GetPart(const Json& json, Element& element, const Library& library) {
    const std::string name = json.at("libraryPart");
    element.part = library.Find(name);
    if (element.part == nullptr) {
        throw std::runtime_error("unknown library part " + name);
    }
    // The defaults come first and fix the number, order and type of the values. A parameter that
    // the file does not mention keeps its default.
    element.SetParameters(element.part->Defaults());
    for (const auto& parameter : Member(json, "parameters").items()) {
        const auto position = element.part->FindParameter(ToAnsi(parameter.key()));
        if (!position) {
            throw std::runtime_error("unknown parameter " + parameter.key());
        }
        // Reads into the alternative the default already holds, so the part decides the type. A
        // number given for a text parameter throws and does not change the type.
        std::visit([&](auto& value) { parameter.value().get_to(value); }, element.parameters[*position]);
    }
}

} // namespace

Json ElementToJson(const Element& element, const Project& project) {
    // A copy, because ListFields needs a record it may write to and the element is const.
    HostElementRecord record = element.record;
    Json json = {
        {"record", "element"},
        {"guid", GuidToText(record.guid)},
        {"type", kTypeNames.at(record.type)},
        {"id", element.id},
        {"floorInd", record.floorInd},
        {"layer", project.LayerOf(element)},
        {"fields", FieldsToJson(ListFields(record))},
    };
    PutShape(json, element.Shape());
    if (const auto* opening = std::get_if<HostOpening>(&record.fields)) {
        json["owner"] = GuidToText(opening->owner);
    }
    if (element.part != nullptr) {
        json["libraryPart"] = element.part->Name();
        Json& parameters = json["parameters"] = Json::object();
        for (std::size_t i = 0; i < element.parameters.size(); ++i) {
            // Parameters are stored by name, so GetPart can still place them if the part's order
            // changes. The values are paired with the defaults by index here.
            parameters[FromAnsi(element.part->Defaults()[i].name)] = VariantToJson(element.parameters[i]);
        }
    }
    Json& ifc = json["ifc"] = Json::object();
    for (const IfcProperty& property : element.ifc) {
        ifc[property.set][property.name] = VariantToJson(property.value);
    }
    // Only attributes that were set are written. The defaults from ListIfcAttributes stay out, so
    // they are not mistaken for set ones after loading.
    if (!element.ifcAttributes.empty()) {
        json["ifcAttributes"] = element.ifcAttributes;
    }
    Json& properties = json["properties"] = Json::object();
    for (const auto& [name, value] : element.properties) {
        properties[name] = VariantToJson(value);
    }
    json["classification"] = element.classification;
    // Group 0 is left out, and ElementFromJson reads a missing group as 0.
    if (element.group != 0) {
        json["group"] = element.group;
    }
    return json;
}

// Builds the element in steps that depend on each other: the type selects the default record, the
// fields fill it, and shape and library part then correct the numbers that follow from them.
// Missing required members and unknown names throw. The project may gain a layer on the way.
Element ElementFromJson(const Json& json, Project& project, const Library& library) {
    Element element{
        .record = MakeDefaultRecord(TypeOfName(json.at("type"))),
        .id = json.value("id", ""),
        .ifcAttributes = Member(json, "ifcAttributes"),
        .classification = json.value("classification", ""),
        .group = json.value("group", 0),
    };
    HostElementRecord& record = element.record;
    record.guid = GuidFromText(json.at("guid").get<std::string>());
    record.floorInd = json.at("floorInd");
    const std::string layer = json.at("layer");
    record.layer = project.Attributes(HostAttributeType::Layer).IndexOf(layer);
    // The file names layers by text, and index 0 means that the project has none of that name yet,
    // so it is added.
    if (record.layer == 0) {
        record.layer = project.AddAttribute(HostAttributeType::Layer, {layer});
    }
    FieldsFromJson(Member(json, "fields"), ListFields(record));

    element.SetShape(GetShape(json, record.type));
    // Runs after the fields are read, so the counts come from the lists actually loaded and not
    // from numbers in the file.
    TakeCounts(record, element.Shape());
    if (auto* opening = std::get_if<HostOpening>(&record.fields)) {
        opening->owner = GuidFromText(json.value("owner", ""));
    }
    // The file identifies the part by name. Its index is taken from the library in use and
    // replaces whatever the fields contained.
    if (std::int32_t* partField = FindLibraryPartField(record)) {
        GetPart(json, element, library);
        *partField = element.part->Index();
    }
    // Undoes the nesting by set and then name that ElementToJson writes, giving one flat entry per
    // property.
    for (const auto& set : Member(json, "ifc").items()) {
        for (const auto& property : set.value().items()) {
            element.ifc.push_back({set.key(), property.key(), ValueFromJson(property.value())});
        }
    }
    for (const auto& property : Member(json, "properties").items()) {
        element.properties[property.key()] = ValueFromJson(property.value());
    }
    return element;
}

} // namespace standin
