#pragma once

#include "sample/Model.h"

namespace sample {

struct Solid {
    std::vector<Point3> points;
    double code = 0;
    int flag = 0;
};

struct Connection {
    int end = 1; ///< 1 the start, 2 the end
    int otherMember = 0;
};

/// An entry of the member list. Millimetres.
struct Member {
    int kind = 0;
    std::string label;
    std::string placementTable;
    int placementId = 0;
    std::string sectionTable;
    int sectionIndex = 0;
    Point3 start;
    Point3 end;
    std::vector<Solid> solids;
    std::vector<Connection> connections;
};

/// Gives the member's number in the list.
int WriteMember(Model& model, const Member& member);

} // namespace sample
