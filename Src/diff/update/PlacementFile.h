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
    /// A line that the record needs was malformed or missing: a change line, or a count. Its lists may then not be
    /// what the comparison program meant, so the record deletes nothing.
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

/// The records in their order; none when the folder has no placement file. A malformed line never stops the reading.
std::vector<PlacementFileRecord> ReadPlacementFile(const std::string& folder);

} // namespace diff
