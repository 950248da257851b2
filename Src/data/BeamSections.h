// The sections of girders and small beams, concrete and steel alike. Millimetres.
#pragma once

#include "data/FieldGroups.h"
#include "data/IndexedTable.h"

#include <array>
#include <optional>

namespace data {

class Database;

enum class BeamZone { Start, Center, End };

inline constexpr std::array kBeamZones = {BeamZone::Start, BeamZone::Center, BeamZone::End};

template <typename Value>
struct PerBeamZone {
    Value start{};
    Value center{};
    Value end{};

    const Value& operator[](BeamZone zone) const {
        return zone == BeamZone::Start ? start : zone == BeamZone::Center ? center : end;
    }
    Value& operator[](BeamZone zone) { return const_cast<Value&>(std::as_const(*this)[zone]); }
};

struct Stirrups {
    std::string diameter;
    std::int32_t count = 0; ///< of legs
    std::string suffix;     ///< the form; the count followed by it is the stirrup type
    double pitch = 0;
};

/// Everything of the concrete that changes places when a beam's ends are exchanged.
struct ConcreteZone {
    double width = 0;
    double depth = 0;
    double length = 0; ///< over which an end's section holds; 0 in the centre
    std::string thickBarDiameter;
    std::string thinBarDiameter;
    /// Main bars: top layer 1 thick, thin; top layer 2 thick, thin; top layer 3 thick, thin; then the bottom likewise.
    std::array<std::int32_t, 12> barCounts{};
    Stirrups stirrups;
    double cutOff = 0; ///< the cut-off length of an end's main bars; 0 in the centre
};

/// Everything of the steel that changes places when a beam's ends are exchanged.
struct SteelZone : SteelPiece {
    double haunchLength = 0;           ///< over which an end's section holds; 0 in the centre
    std::array<double, 2> extraPair{}; ///< of unknown meaning
};

struct BeamSectionRecord {
    StoryRange stories; ///< girders only
    std::string sectionName;
    std::string rcType; ///< how the zones differ: "A" not at all, "O" by outer and inner end, "D" and so on
    PerBeamZone<ConcreteZone> concrete;
    CountedBars webBars;   ///< on one side
    std::string steelType; ///< as `rcType`
    PerBeamZone<SteelZone> steel;
    std::string jointName; ///< of a girder joint in a girder's section, of a beam joint in a small beam's
    struct {
        std::string extraText;
        std::int32_t extraCode = 0;
        std::int32_t tailCode = 0;
    } stored; ///< nothing reads these yet
};

using BeamSectionTable = IndexedTable<BeamSectionRecord, std::string>;

extern BeamSectionTable gGirderSectionsGGG;
extern BeamSectionTable gGirderSectionsCGG;
extern BeamSectionTable gGirderSectionsFGG;
extern BeamSectionTable gGirderSectionsCFG;
extern BeamSectionTable gBeamSectionsBBB;
extern BeamSectionTable gBeamSectionsCBB;
extern BeamSectionTable gBeamSectionsFBB;
extern BeamSectionTable gBeamSectionsCFB;

extern BeamSectionRecord gCurrentBeamSection;

/// One of the eight tables above, and what it holds.
struct BeamSectionKind {
    const BeamSectionTable& sections; ///< numbered as `MemberRecord::sectionIndex`
    bool girder = false;
    bool foundation = false;
    bool cantilever = false;
};

/// Of a member's section table: "GGGSTA", "CBBSTA" and so on.
std::optional<BeamSectionKind> FindBeamSectionKind(std::string_view sectionTable);

struct FoundBeamSection {
    const BeamSectionRecord& section;
    bool foundation = false;
};

/// Searches FBB, BBB, CFB and CBB, in this order.
std::optional<FoundBeamSection> FindBeamSection(const std::string& name);

/// Searches FGG, then GGG; for a cantilever length other than 0, CFG, then CGG. A foundation girder's section holds
/// for every story.
std::optional<FoundBeamSection> FindGirderSection(std::int32_t story, const std::string& name, double cantilever);

void ReadGirderSections(const Database& database, const Materials& materials);
void ReadBeamSections(const Database& database, const Materials& materials);

} // namespace data
