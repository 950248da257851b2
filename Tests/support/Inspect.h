// Reads elements of the stand-in host for a test. Each function throws when the element has no such thing.
#pragma once

#include "host/Project.h"

namespace support {

using Geometry::Point2;
using Geometry::Point3;
using standin::Element;

/// A library-part parameter, as the host keeps it: metres and radians.
double Number(const Element& element, const std::string& parameter);
std::string Text(const Element& element, const std::string& parameter);

/// Of "ZRKPropertySet"; nothing when the element has no such property.
std::optional<standin::Value> Ifc(const Element& element, const std::string& name);
/// In the order in which they were written.
std::vector<std::string> IfcNames(const Element& element);

// Places in the world, in millimetres above the project's zero.

struct Axis {
    Point3 start;
    Point3 end;
};

Axis BeamAxis(const standin::Project& project, const Element& beam);
Axis ColumnAxis(const standin::Project& project, const Element& column);
Point3 ObjectPosition(const standin::Project& project, const Element& object);
double StoryElevation(const standin::Project& project, const Element& element);

} // namespace support
