// The change of one element, as every applier makes it: gather what the lines ask for, then write it back at once.
#pragma once

#include "diff/update/PlacementFile.h"
#include "platform/host/Operations.h"
#include "toolkit/NamedValue.h"

namespace diff {

/// A change line that stands for a field of the element's record.
struct FieldLine {
    ChangeCategory category;
    std::string_view name;
    host::HostField mark;
    std::variant<double*, std::int16_t*, bool*> field;
    double (*convert)(double) = nullptr; ///< to the host's unit
};

/// A line whose value is "null", or is no finite number where a number is wanted, changes nothing. On an element that
/// is not of the applier's type only its ID and its IFC properties change. An element to which something that was
/// asked for could not be done is counted as failed, once.
class ElementChange {
public:
    using Fields = decltype(host::HostElementRecord::fields);

    /// `blank` is a value of the type of fields that the applier knows.
    ElementChange(const host::HostElementRecord& element, const Fields& blank);

    /// The element's own fields; on an element of another type, a copy of `blank` that goes nowhere.
    template <typename Known>
    Known& As() {
        return isOfKnownType_ ? record_.As<Known>() : std::get<Known>(blank_);
    }
    std::int16_t& FloorInd() { return record_.floorInd; }

    /// Does nothing when the line is none of these.
    void SetField(const PlacementChange& line, std::span<const FieldLine> fields);
    /// Does nothing unless the line is the member's symbol.
    void SetElementId(const PlacementChange& line);
    void SetTypedIfcProperty(const PlacementChange& line);
    void SetTypedGdlParameter(const PlacementChange& line, double divisor);

    /// For a change that takes more than a field: the extras to change together with the marked fields. Null, and the
    /// element is counted, when it is of another type.
    host::HostElementExtras* Reshape(std::initializer_list<host::HostField> marks);

    /// Something that a line asks for cannot be done.
    void Fail() { failed_ = true; }

    void WriteBack();

private:
    bool RequireKnownType();
    bool EditParameters();
    bool WriteToHost();

    host::HostElementRecord record_;
    Fields blank_;
    bool isOfKnownType_;
    host::OwnedExtras extras_;
    bool hasExtras_;
    host::HostChangeMask mask_;
    toolkit::NamedValues ifc_;
    toolkit::NamedValues parameters_;
    bool failed_ = false;
};

/// Makes the story of the record's first "floorInd" line current, whether that line applies or not; else story 1.
void ChooseStory(const PlacementFileRecord& record);

bool IsOneOf(ChangeCategory category, std::initializer_list<ChangeCategory> categories);
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names);

} // namespace diff
