// The two files in which the comparison program hands over its result. CP932; millimetres.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace diff {

enum class PlacementMemberKind { Column, Girder, SmallBeam, Brace, Wall, Slab, Other /* a foundation and its piles */ };
enum class PlacementAction { Change, Add, Delete, None };
enum class PlacementStructureKind { Rc, Steel, Foundation, Pile, Other };

enum class ChangeCategory {
    SectionDimensions,
    Reinforcement,
    SteelGrade,
    Position,
    Level,
    Symbol,
    Rotation,
    Concrete,
    Cover,
    Joint,
    Other,
    Unknown,
};

/// A new value for one field, library-part parameter or IFC property.
struct PlacementChange {
    PlacementStructureKind structureKind = PlacementStructureKind::Other;
    ChangeCategory category = ChangeCategory::Unknown;
    std::string name;
    std::string value;
    std::string valueType; ///< "string", "int" or "double"
    bool ignored = false;

    /// The structural data has no such value any more.
    bool IsNull() const { return value == "null"; }
};

/// What is to become of one member. The flags are what the user ticked in the comparison program.
struct PlacementFileRecord {
    PlacementMemberKind memberKind = PlacementMemberKind::Other;
    PlacementAction action = PlacementAction::None;
    bool applySymbol = false;
    bool applyPosition = false;
    bool applyLevel = false;
    bool applyRotation = false;
    bool applyConcrete = false;
    bool applyCover = false;
    bool applyJoint = false;
    bool applyAdd = false;
    bool applyDelete = false;
    bool applySection = false;
    bool applyReinforcement = false;
    bool applySteelGrade = false;
    std::vector<PlacementChange> changes;
    /// A line of the record is not what its place asks for: a count or a member number that is no whole number, a
    /// GUID line that is neither empty nor a GUID, a change line of fewer than 7 fields, or a line that begins the next
    /// record where this one still needs a line. Its lists may then not be those the comparison program wrote, so no
    /// part of it may be carried out.
    bool damaged = false;
    std::vector<std::string> elementGuids;
    std::vector<std::int32_t> memberIndices; ///< in `gMembers`

    /// Whether the line is not to be ignored, and the flag of its category is set.
    bool Applies(const PlacementChange& change) const;

    /// The first line of that name, whether it applies or not; null when there is none.
    const PlacementChange* FindChange(std::string_view name) const;
};

/// The path of the structural data that was compared; nothing when the folder has no settings file.
std::optional<std::string> ReadSettingsFile(const std::string& folder);

enum class PlacementFileState {
    Missing,    ///< the comparison program left none: there is nothing to change
    Read,       ///< to its end; a record damaged in place says so itself
    Unreadable, ///< it is there, but could not be read
    Cut,        ///< it ends inside a record, so what should have followed is unknown
};

struct PlacementFile {
    PlacementFileState state = PlacementFileState::Missing;
    /// In their order, once the file has been read. Lines between records that begin none, other than empty lines, one
    /// line on its own at the end and what follows a damaged record, stand where a header was lost: they are there as
    /// one damaged record of no action.
    std::vector<PlacementFileRecord> records;
};

/// A malformed line never stops the reading.
PlacementFile ReadPlacementFile(const std::string& folder);

} // namespace diff
