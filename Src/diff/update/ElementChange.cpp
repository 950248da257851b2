/*
 * Gathers the changes to one host element and writes them in one go. The setters turn lines of
 * text into field values, IFC properties and library part parameters, and mark the altered fields
 * in a mask. Nothing gathered reaches the host before WriteBack, which sends parameters first,
 * then IFC properties, then the element with its extras. A failure on the way is kept in failed_
 * and noted at the end.
 */
#include "diff/update/ElementChange.h"

#include "frame/context/Tally.h"
#include "frame/project/Stories.h"
#include "toolkit/Elements.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Parameters.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace host;
using namespace toolkit;

namespace diff {

// The blank stands for the expected type: if the element holds another alternative, field and
// parameter changes are refused. The read in the last initializer fills extras_, which must be
// constructed before hasExtras_.
ElementChange::ElementChange(const HostElementRecord& element, const Fields& blank)
    : record_(element), blank_(blank), isOfKnownType_(element.fields.index() == blank.index()),
      hasExtras_(!Failed(HostGetElementExtras(element.guid, extras_))) {}

void ElementChange::SetField(const PlacementChange& line, std::span<const FieldLine> fields) {
    const auto found = std::ranges::find_if(
        fields, [&](const FieldLine& known) { return known.category == line.category && known.name == line.name; });
    const auto number = ParseNumber(line.value);
    // RequireKnownType comes last because it records a failure: a line with an unknown name or no
    // number is ignored without one.
    if (found == fields.end() || !number || !RequireKnownType()) {
        return;
    }
    if (double* const* real = std::get_if<double*>(&found->field)) {
        **real = found->convert != nullptr ? found->convert(*number) : *number;
    } else if (bool* const* flag = std::get_if<bool*>(&found->field)) {
        **flag = ParseInteger(line.value) != 0;
    } else {
        *std::get<std::int16_t*>(found->field) = Truncate<std::int16_t>(ParseInteger(line.value));
    }
    mask_.Mark(found->mark);
}

void ElementChange::SetElementId(const PlacementChange& line) {
    if (line.category == ChangeCategory::Symbol && line.name == "符号" && !line.IsNull()) {
        extras_.elementId = GS::UniString::FromAnsi(line.value);
        mask_.Mark(HostField::ElementId);
    }
}

void ElementChange::SetTypedIfcProperty(const PlacementChange& line) {
    if (line.IsNull()) {
        return;
    }
    const auto number = ParseNumber(line.value);
    // The type decides before the value does: "3" is text as string, 3 as int, and true under a
    // type other than these and double. An int or double that does not parse is dropped.
    if (line.valueType == "string") {
        ifc_.emplace_back(line.name, line.value);
    } else if (!IsOneOf(line.valueType, {"int", "double"})) {
        ifc_.emplace_back(line.name, ParseInteger(line.value) != 0);
    } else if (number) {
        ifc_.push_back(line.valueType == "int" ? NamedValue(line.name, ParseInteger(line.value))
                                               : NamedValue(line.name, *number));
    }
}

void ElementChange::SetTypedGdlParameter(const PlacementChange& line, double divisor) {
    // The divisor applies to numbers only, ints included: 600 with a divisor of 1000 is stored as
    // 0.6.
    const auto number = IsOneOf(line.valueType, {"int", "double"}) ? ParseNumber(line.value) : std::nullopt;
    const bool isText = line.valueType == "string" && !line.IsNull();
    if ((number || isText) && line.name.size() <= kMaxParameterNameBytes && RequireKnownType()) {
        parameters_.push_back(number ? NamedValue(line.name, *number / divisor) : NamedValue(line.name, line.value));
    }
}

// The fields are marked before the caller fills them in, so a caller that gets the extras must set
// them. Null means the element is of another type.
HostElementExtras* ElementChange::Reshape(std::initializer_list<HostField> marks) {
    if (!RequireKnownType()) {
        return nullptr;
    }
    for (const HostField mark : marks) {
        mask_.Mark(mark);
    }
    return &extras_;
}

void ElementChange::WriteBack() {
    // Extras that were not read must not be written: they would wipe the element's own.
    if (!hasExtras_ || !EditParameters() || !WriteToHost() || failed_) {
        toolkit::NoteIncomplete(record_.guid); // once, with a refused IFC property
    }
}

bool ElementChange::RequireKnownType() {
    failed_ = failed_ || !isOfKnownType_;
    return isOfKnownType_;
}

bool ElementChange::EditParameters() {
    if (parameters_.empty()) {
        return true;
    }
    const ParameterSession session({.element = record_.guid, .elementType = HostElementType::Object});
    if (!session.IsOpen()) {
        return false;
    }
    for (const NamedValue& parameter : parameters_) {
        // The call stands before `|| failed_` so that one refused parameter does not keep the rest
        // from being tried.
        failed_ = Failed(ChangeLibPartParameter(parameter)) || failed_;
    }
    // The old handle is released before the edited parameters take its place in the extras.
    HostReleaseParameterHandle(extras_.parameters);
    return !Failed(HostUtilityCall(HostSelector::GPAR, &extras_.parameters));
}

bool ElementChange::WriteToHost() {
    failed_ = !WriteIfc(record_.guid, ifc_) || failed_;
    if (!parameters_.empty() && Failed(HostChangeElementList({&record_.guid, 1}, record_, extras_, mask_))) {
        return false;
    }
    return !Failed(HostSetElementExtras(record_.guid, extras_)) && !Failed(HostChangeElement(record_, mask_, &extras_));
}

void ChooseStory(const PlacementFileRecord& record) {
    const PlacementChange* line = record.FindChange("floorInd");
    // Story numbers are one above floorInd: 0 leads to story 1 and 2 to story 3. Without such a
    // line it is story 1.
    project::GoToStory(line != nullptr ? Truncate(ParseInteger(line->value) + 1.0) : 1);
}

bool IsOneOf(ChangeCategory category, std::initializer_list<ChangeCategory> categories) {
    return std::ranges::find(categories, category) != categories.end();
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace diff
