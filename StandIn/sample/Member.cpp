/*
 * Stores an entry of the member list as a row of Polygon3DArray, with its solids, their points and
 * its connections in three child tables that repeat the entry's record id. The child rows go in
 * first, so that the solids are already counted when the entry's own row is written.
 */
#include "sample/Member.h"

namespace sample {

int WriteMember(Model& model, const Member& member) {
    // The record id differs from the member's number, so that a reader cannot get away with confusing them.
    const int id = 1000 + model.NextNumber("Polygon3DArray");

    int solidId = 0;
    for (const Solid& solid : member.solids) {
        const int pointCount = static_cast<int>(solid.points.size());
        model.Insert("Polygon3DSolid", {{0, id}, {1, ++solidId}, {2, pointCount}, {3, solid.code}, {4, solid.flag}});
        int pointId = 0;
        for (const Point3& point : solid.points) {
            model.Insert("Polygon3DPoint", {{0, id}, {1, solidId}, {2, ++pointId}, {3, point}});
        }
    }
    int number = 0;
    for (const Connection& connection : member.connections) {
        model.Insert("Polygon3DConnect", {{0, id}, {1, ++number}, {2, connection.end}, {3, connection.otherMember}});
    }

    // `solidId` has ended as the number of solids, 0 if there are none. A point fills three
    // columns, so the start takes 15 to 17 and the end 18 to 20.
    const Cells row = {
        {0, id},
        {1, member.kind},
        {2, solidId},
        {6, member.placementTable},
        {7, member.placementId},
        {9, member.sectionTable},
        {10, member.sectionIndex},
        {13, member.label},
        {15, member.start},
        {18, member.end},
    };
    // The first member gets record id 1001 but returns 1.
    return model.Insert("Polygon3DArray", row);
}

} // namespace sample
