// The numeric fields of the host's records by name. One list per record serves the project file, the change mask and
// the test for finite numbers.
#pragma once

#include "platform/host/Attributes.h"
#include "platform/host/Extras.h"

#include <type_traits>

namespace standin {

class Field {
public:
    enum class Kind { Real, Integer, Flag };

    template <typename Number>
    Field(const char* fieldName, Number& number, std::optional<host::HostField> changedAs = {})
        : name(fieldName), mark(changedAs), kind(std::is_same_v<Number, double> ? Kind::Real
                                                 : std::is_same_v<Number, bool> ? Kind::Flag
                                                                                : Kind::Integer),
          address_(&number),
          get_([](const void* from) { return static_cast<double>(*static_cast<const Number*>(from)); }),
          set_([](void* to, double value) {
              using Whole = std::conditional_t<std::is_same_v<Number, double>, double, std::int64_t>;
              *static_cast<Number*>(to) = static_cast<Number>(static_cast<Whole>(value));
          }) {}

    double Get() const { return get_(address_); }
    void Set(double value) const { set_(address_, value); }

    const char* name;
    std::optional<host::HostField> mark; ///< what a change mask calls it
    Kind kind;

private:
    void* address_;
    double (*get_)(const void*);
    void (*set_)(void*, double);
};

using Fields = std::vector<Field>;

/// Those of the element's own type. Its library part and an opening's owner are not among them.
Fields ListFields(host::HostElementRecord& record);
Fields ListFields(host::HostSegment& segment);
Fields ListFields(host::HostSegmentCut& cut);
Fields ListFields(host::HostSegmentScheme& scheme);
Fields ListFields(host::HostArc& arc);
Fields ListFields(host::HostEdgeTrim& trim);
Fields ListFields(host::HostSurface& surface);
Fields ListFields(host::HostCutPlane& plane);
Fields ListFields(host::HostDimensionPoint& point);
Fields ListFields(host::HostLayerState& state);
Fields ListFields(host::HostSkin& skin);
Fields ListFields(host::HatchObject& hatch);

} // namespace standin
