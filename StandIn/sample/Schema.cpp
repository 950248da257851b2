#include "sample/Schema.h"

namespace sample {

const std::vector<TableSchema>& GetSchema() {
    static const std::vector<TableSchema> schema = {
        {"KEI001", 13},
        {"KEI002", 3},
        {"DWTNAME", 3},
        {"VerticalPlane", 2, {{0, "VID"}, {1, "Tno"}}},
        {"HorizontalPlane", 2, {{0, "HID"}, {1, "Zno"}}},
        {"KEINODE", 7, {{0, "ID"}, {1, "VID1"}, {2, "VID2"}, {3, "HID"}, {4, "X"}, {5, "Y"}, {6, "Z"}}},

        {"Polygon3DArray", 23, {{0, "RecID"}}},
        {"Polygon3DSolid", 5, {{0, "RecID"}, {1, "SolID"}}},
        {"Polygon3DPoint", 6, {{0, "RecID"}, {1, "SolID"}, {2, "PointID"}}},
        {"Polygon3DConnect", 4, {{0, "RecID"}, {1, "No"}}},
    };
    return schema;
}

} // namespace sample
