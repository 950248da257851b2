// The names of concrete strengths, bar grades and steel grades, which the readers put into their records.
#pragma once

#include "data/ChildRows.h"

#include <map>
#include <tuple>

namespace data {

/// The member types (Buzai) of the material tables.
enum class MemberCode : std::int32_t {
    Foundation = 1,
    ColumnBaseWrap = 3,
    FoundationColumn = 4,
    Column = 5,
    Post = 7,
    FoundationGirder = 8,
    Girder = 10,
    FoundationBeam = 12,
    Beam = 14,
    Wall = 16,
    BasementWall = 17,
    Slab = 18,
    SlabFukashi = 19,
};

/// `Shear` is for hoops and stirrups.
enum class BarPosition { Main, Shear, Other };

/// What the material tables need to know of a member.
struct MaterialUse {
    std::int32_t story = 0;
    MemberCode member{};
    bool alongY = false; ///< counts for the bars of girders and beams only
};

/// A member that lies at a level, such as a beam or a slab, takes the materials of the story under that level.
std::int32_t StoryBelow(std::int32_t level);

struct ConcreteStrengthSlot {
    std::string name; ///< the kind, such as "L1"
    float value = 0;
};

/// By member code, 1 to 20: the last row for it in any of the alternative tables, active or not. Nothing reads it yet.
extern Table<ConcreteStrengthSlot> gConcreteStrengthSlots;

void ReadConcreteStrengths(const Database& database);

/// Lives for one import. A question is put to the database once, for all stories together, so the number of queries
/// does not grow with the building.
///
/// Precedence, rising: the active one of the alternative tables, the standard table, the story table's row for every
/// story, its row for the story itself. Within a table the last row wins.
class Materials {
public:
    explicit Materials(const Database& database);

    /// Such as "Fc24", with the kind in parentheses for light and special concrete; "Fc0" when no table has a row.
    std::string GetConcreteStrengthName(const MaterialUse& use);

    /// Trimmed; empty for an empty designation and when no table has a row.
    std::string GetRebarGradeName(const MaterialUse& use, BarPosition position, std::string_view barSpec);

    /// Empty for an unknown number.
    std::string LookUpSteelGrade(std::int32_t materialNo) const;

private:
    struct NameByStory {
        std::string general;
        std::map<std::int32_t, std::string> ofStory;

        void SetForStory(std::optional<std::int32_t> story, std::string name);
        const std::string& Get(std::int32_t story) const;
    };

    /// Member type, BarIti, BarDirc and designation.
    using BarKey = std::tuple<MemberCode, std::string_view, std::string_view, std::string>;

    NameByStory QueryConcrete(MemberCode member) const;
    NameByStory QueryStandardBar(const BarKey& bar) const;
    std::string QuerySpecialBar(std::string_view barSpec) const;

    const Database& database_;
    ChildRows<std::string, 1> steelGrades_;
    std::map<MemberCode, NameByStory> concretes_;
    std::map<BarKey, NameByStory> standardBars_;
    std::map<std::string, std::string> specialBars_;
};

} // namespace data
