#include "support/Inspect.h"

#include "system/Files.h"

#include <cmath>

using namespace host;
using namespace standin;

namespace support {
namespace {

const ParameterValue& ParameterOf(const Element& element, const std::string& name) {
    // An element without a library part takes the same path as an unknown name, so both end in the
    // exception below.
    const auto position = element.part != nullptr ? element.part->FindParameter(ToAnsi(name)) : std::nullopt;
    if (!position) {
        throw std::runtime_error("no parameter " + name);
    }
    return element.parameters[*position];
}

// Takes metres, with the height counted from the element's story. StoryElevation is in millimetres
// already, so only the other terms are multiplied.
Point3 ToWorld(const Project& project, const Element& element, Point2 plan, double height) {
    return {plan.x * 1000, plan.y * 1000, StoryElevation(project, element) + height * 1000};
}

} // namespace

double Number(const Element& element, const std::string& parameter) {
    return std::get<double>(ParameterOf(element, parameter));
}

std::string Text(const Element& element, const std::string& parameter) {
    return std::get<std::string>(ParameterOf(element, parameter));
}

std::optional<Value> Ifc(const Element& element, const std::string& name) {
    for (const IfcProperty& property : element.ifc) {
        if (property.set == "ZRKPropertySet" && property.name == name) {
            return property.value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> IfcNames(const Element& element) {
    std::vector<std::string> names;
    for (const IfcProperty& property : element.ifc) {
        names.push_back(property.name);
    }
    return names;
}

Axis BeamAxis(const Project& project, const Element& beam) {
    const auto& fields = beam.record.As<HostBeam>();
    // The slant angle is measured from the horizontal: a 4 m plan length at 45 degrees rises 4 m.
    const double rise = fields.isSlanted ? Length(fields.endC - fields.begC) * std::tan(fields.slantAngle) : 0;
    return {ToWorld(project, beam, fields.begC, fields.level),
            ToWorld(project, beam, fields.endC, fields.level + rise)};
}

Axis ColumnAxis(const Project& project, const Element& column) {
    const auto& fields = column.record.As<HostColumn>();
    // Here too the angle is from the horizontal, hence the division: 3 m of height at 45 degrees
    // leans 3 m sideways.
    const double reach = fields.isSlanted ? fields.height / std::tan(fields.slantAngle) : 0;
    // Direction 0 leans towards +y, and a quarter turn towards -x.
    const Point2 lean = Point2{-std::sin(fields.slantDirectionAngle), std::cos(fields.slantDirectionAngle)} * reach;
    return {ToWorld(project, column, fields.origoPos, fields.bottomOffset),
            ToWorld(project, column, fields.origoPos + lean, fields.bottomOffset + fields.height)};
}

Point3 ObjectPosition(const Project& project, const Element& object) {
    const auto& fields = object.record.As<HostObject>();
    return ToWorld(project, object, fields.pos, fields.level);
}

double StoryElevation(const Project& project, const Element& element) {
    // at() throws for a story that the project lacks.
    return project.stories.at(element.record.floorInd).elevation * 1000;
}

} // namespace support
