/*
 * Builds the member list in gMembers from the database and finds members by their placement.
 * ReadMembers first loads the solids, points and connections whole, keyed by the ids of their
 * parents, then walks the member rows and hangs the children onto each one. The finished table is
 * indexed in one go at the end, so FindMemberByPlacement finds nothing while a read is under way.
 */
#include "data/Members.h"

#include "data/ChildRows.h"
#include "toolkit/Text.h"

using toolkit::TrimField;

namespace data {

MemberTable gMembers;

namespace {

void MapMember(const Row& row, MemberRecord& member) {
    row.Read({
        {3, member.stored.ints3To5},
        {7, member.placementId},
        {8, member.stored.value8},
        {10, member.sectionIndex},
        {11, member.stored.value11},
        {12, member.stored.value12},
        {14, member.stored.value14},
        {15, member.axis.start},
        {18, member.axis.end},
        {21, member.stored.text21},
        {22, member.stored.value22},
    });
    // Only the low 16 bits of these two count.
    member.kind = static_cast<MemberKind>(static_cast<std::int16_t>(row.Integer(1)));
    // The low 16 bits are taken as signed and a negative count becomes 0: a stored 65535 turns
    // into -1 and then 0, so the member gets no solids.
    member.solidCount = std::max<std::int32_t>(static_cast<std::int16_t>(row.Integer(2)), 0);
    member.placementTable = TrimField(row.Text(6));
    member.sectionTable = TrimField(row.Text(9));
    member.label = TrimField(TrimField(row.Text(13))); // blanks can stand on both sides of a quote
}

void MapSolid(const Row& row, MemberSolidRecord& solid) {
    row.Read({{2, solid.pointCount}, {3, solid.solidCode}, {4, solid.solidFlag}});
}

void MapPoint(const Row& row, Point3D& point) {
    row.Read({{3, point}});
}

void MapConnect(const Row& row, MemberConnectRecord& connect) {
    connect = {static_cast<MemberEnd>(row.Integer(2)), row.Integer(3)};
}

} // namespace

bool ReadMembers(const Database& database) {
    gMembers = {};
    const ChildRows<MemberSolidRecord, 2> solids(database, "SELECT * FROM Polygon3DSolid", {"RecID", "SolID"},
                                                 MapSolid);
    const ChildRows<Point3D, 3> points(database, "SELECT * FROM Polygon3DPoint", {"RecID", "SolID", "PointID"},
                                       MapPoint);
    const ChildRows<MemberConnectRecord, 2> connects(database, "SELECT * FROM Polygon3DConnect", {"RecID", "No"},
                                                     MapConnect);

    Table<MemberRecord> members;
    const bool hasList = database.ForEachRow("SELECT * FROM [Polygon3DArray]", [&](const Row& row) {
        MemberRecord& member = members.Append();
        MapMember(row, member);
        const std::int32_t id = row.Integer(0);
        member.solids = solids.List(member.solidCount, id);
        for (std::int32_t number = 1; number <= member.solids.Count(); ++number) {
            MemberSolidRecord& solid = member.solids.Edit(number);
            // A stored -1 asks for four points, yet pointCount itself keeps the -1. The solid's
            // place in the list serves as its SolID in the key.
            solid.points = points.List(solid.pointCount == -1 ? 4 : solid.pointCount, id, number);
        }
        // The member row gives no count for connections, so the number of rows found under the id
        // is used.
        member.connects = connects.List(static_cast<std::int32_t>(connects.Find(id).size()), id);
    });
    const auto keyOf = [](const MemberRecord& member) {
        // The order must match the key that FindMemberByPlacement builds.
        return std::tuple(member.placementId, member.kind, member.placementTable);
    };
    gMembers = {std::move(members), keyOf};
    return hasList;
}

std::int32_t FindMemberByPlacement(MemberKind kind, const std::string& placementTable, std::int32_t placementId) {
    return gMembers.FindNumber({placementId, kind, placementTable});
}

} // namespace data
