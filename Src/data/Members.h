// The member list, through which everything else finds its work. Millimetres, in the model's frame.
#pragma once

#include "data/IndexedTable.h"
#include "toolkit/Geometry.h"

#include <array>
#include <string>
#include <tuple>

namespace data {

class Database;

using toolkit::Point3D;

/// Other codes occur; nothing builds them.
enum class MemberKind : std::int16_t {
    Foundation = 2002,
    Pile = 2052,
    FoundationColumn = 2102,
    ColumnBaseWrap = 2202,
    RcColumn = 2302,
    RcGirder = 2402,
    RcBeam = 2502,
    Wall = 2602,
    WallOpening = 2652,
    Slab = 2702,
    RcPost = 2802,
    SteelColumn = 3002,
    SteelGirder = 3102,
    SteelBeam = 3202,
    Brace = 3302,
    SteelPost = 3702,
};

struct MemberSolidRecord {
    std::int32_t pointCount = 0; ///< as stored, where -1 stands for 4; go by `points`
    double solidCode = 0;        ///< of steel: the last digit is 1 for a start piece and 3 for an end piece
    std::int32_t solidFlag = 0;  ///< of a wall: 1 is not built
    Table<Point3D> points;
};

enum class MemberEnd : std::int32_t { Start = 1, End = 2 };

struct MemberConnectRecord {
    MemberEnd end{};              ///< of this member; other values occur
    std::int32_t otherMember = 0; ///< in `gMembers`
};

/// The table names and the label are trimmed.
struct MemberRecord {
    MemberKind kind{};
    std::int32_t solidCount = 0; ///< as stored; `solids` is shorter when that is far beyond the rows there are
    std::string placementTable;
    std::int32_t placementId = 0;
    std::string sectionTable;
    std::int32_t sectionIndex = 0;
    std::string label;
    toolkit::Segment3D axis;
    Table<MemberSolidRecord> solids;
    Table<MemberConnectRecord> connects;
    struct {
        std::array<std::int32_t, 3> ints3To5{};
        std::int32_t value8 = 0;
        double value11 = 0;
        std::int32_t value12 = 0;
        double value14 = 0;
        std::string text21;
        std::int32_t value22 = 0;
    } stored; ///< nothing reads these yet
};

/// Indexed by placement id, kind and placement table.
using MemberTable = IndexedTable<MemberRecord, std::tuple<std::int32_t, MemberKind, std::string>>;

extern MemberTable gMembers;

/// The number in `gMembers` of the first member of that kind with that placement; 0 when there is none.
std::int32_t FindMemberByPlacement(MemberKind kind, const std::string& placementTable, std::int32_t placementId);

/// False when the database has no member list.
bool ReadMembers(const Database& database);

} // namespace data
