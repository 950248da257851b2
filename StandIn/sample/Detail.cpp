/*
 * Writes one member's reinforcement as a tree of rows: the detail, its bars and groups, the pieces
 * of those and their points. `WriteDetail` takes a number for the detail, adds the top row and
 * then hands the children to a `TreeWriter` kind by kind. The writer keeps one running bar number
 * for all kinds, and the rows below a bar repeat that number to point back to it. A bar's pieces
 * and points must therefore be written before the next bar begins.
 */
#include "sample/Detail.h"

namespace sample {
namespace {

template <typename Item>
int CountOf(const std::vector<Item>& items) {
    return static_cast<int>(items.size());
}

/// Writes the children of one detail, numbering its bars and groups as they come.
class TreeWriter {
public:
    // The class decides which end of a main bar counts as first. Foundations and piles follow the
    // beams' order, since only the two column classes set `isColumn_`.
    TreeWriter(Model& model, DetailClass memberClass, int id)
        : model_(model), isColumn_(memberClass == DetailClass::Column || memberClass == DetailClass::OtherColumn),
          type_(static_cast<int>(memberClass)), id_(id) {}

    // Hoops in the panel and ordinary ties share one table and one numbering, and only column 2
    // tells them apart.
    void WriteTies(const TieGroup& group, bool inPanel) {
        Cells row = {
            {0, id_},
            {1, ++barId_},
            {2, inPanel ? 1 : 0},
            {27, group.series},
            {28, std::to_string(group.size)},
            {29, GradeOf(group.size)},
            {32, group.pitch},
            {33, group.zone},
            {35, type_},
        };
        // Each corner takes three columns from 3 on. The eight corners of a box fill 3 to 26, and
        // a ninth would run into the series in column 27.
        for (int corner = 0; corner < CountOf(group.corners); ++corner) {
            row.push_back({3 + 3 * corner, group.corners[corner]});
        }
        model_.Insert("Detail3DHoopStp", row + group.more);
    }

    // The bar's row comes first and takes the new number, which the points and anchorage pieces
    // after it then use. Columns 15 and 16 must count the same anchorages that are written as
    // "TeiSolid1" and "TeiSolid2", hence the shared `first` and `second`.
    void WriteMainBar(const MainBar& bar) {
        // The first anchorage is a beam's start but a column's top.
        const Anchorage& first = isColumn_ ? bar.atEnd : bar.atStart;
        const Anchorage& second = isColumn_ ? bar.atStart : bar.atEnd;
        const Cells row = {
            {0, id_},
            {1, ++barId_},
            {2, "D"},
            {3, std::to_string(bar.size)},
            {4, GradeOf(bar.size)},
            {5, 2},
            {7, bar.cornerCode},
            {8, bar.cornerDirection.x},
            {9, bar.cornerDirection.y},
            {15, CountOf(first.pieces)},
            {16, CountOf(second.pieces)},
            {17, bar.atStart.plate ? 1 : 0},
            {18, bar.atEnd.plate ? 1 : 0},
            {20, type_},
        };
        model_.Insert("Detail3DShukin", row + bar.more);
        WritePoints("Detail3DShukin", 1, {bar.line.start, bar.line.end});
        WriteAnchorage("TeiSolid1", first);
        WriteAnchorage("TeiSolid2", second);
    }

    // All the bars share one row and one bar number. Each adds a start, an end and an info point
    // whose Y is its size, so a size of 10 gives (0, 10, 0). Nothing in these rows numbers the
    // bar, so the order of writing is what matches the three up.
    void WriteStraightBars(const std::vector<StraightBar>& bars) {
        model_.Insert("Detail3DSubHoopStp", {{0, id_}, {1, ++barId_}, {2, CountOf(bars)}, {6, type_}});
        for (const StraightBar& bar : bars) {
            WritePoints("ST_XYZ1", 1, {bar.line.start});
            WritePoints("ED_XYZ1", 1, {bar.line.end});
            WritePoints("Info_XYZ1", 1, {{0, static_cast<double>(bar.size), 0}});
        }
    }

    void WriteGroundBar(const GroundBar& bar) {
        model_.Insert("Detail3DKisoKuiSub",
                      {{0, id_}, {1, ++barId_}, {4, Designation(bar.size)}, {5, CountOf(bar.pieces)}, {6, type_}});
        int blockId = 0;
        for (const Piece& piece : bar.pieces) {
            Cells row = {
                {0, id_},           {1, barId_},       {2, ++blockId}, {6, CountOf(piece.points)},
                {16, piece.radius}, {17, piece.angle}, {18, type_},
            };
            // The points are kept twice, in the block's row and as point rows. Three points fill
            // columns 7 to 15, and a fourth would run into the radius in column 16.
            for (int point = 0; point < CountOf(piece.points); ++point) {
                row.push_back({7 + 3 * point, piece.points[point]});
            }
            model_.Insert("Detail3DKisoKuiBlock", row);
            WritePoints("Detail3DKisoKuiBlock", blockId, piece.points);
        }
    }

private:
    // Pieces are numbered from 1 within each anchorage, so `name` is needed to tell the two ends
    // of a bar apart. The number of points serves as the piece's kind: 2 is straight, 3 a bend.
    void WriteAnchorage(const std::string& name, const Anchorage& anchorage) {
        int solidId = 0;
        for (const Piece& piece : anchorage.pieces) {
            const int kind = CountOf(piece.points);
            model_.Insert("Detail3DSolid",
                          {{0, type_}, {1, id_}, {2, barId_}, {3, ++solidId}, {4, name}, {5, kind}, {6, piece.angle}});
            WritePoints(name + "Detail3DSolid", solidId, piece.points);
        }
    }

    // These rows begin with the class and then the detail's id, while the bar tables begin with
    // the id. A point has no number of its own, so its place in the list shows only in the order
    // of the inserts.
    void WritePoints(const std::string& parentName, int solidId, const std::vector<Point3>& points) {
        for (const Point3& point : points) {
            model_.Insert("Detail3DPoint",
                          {{0, type_}, {1, id_}, {2, barId_}, {3, solidId}, {4, parentName}, {5, point}});
        }
    }

    Model& model_;
    bool isColumn_;
    int type_;
    int id_;
    // Raised before each bar or group is written, so the first is 1. It never restarts within a
    // detail: three ties, one panel hoop and eight main bars get 1 to 3, 4, and 5 to 12.
    int barId_ = 0;
};

} // namespace

void WriteDetail(Model& model, const Detail& detail) {
    // Taken before the row is added, because both that row and all the children carry it.
    const int id = model.NextNumber("Detail3DArray");
    const Cells row = {
        {0, id},
        {1, static_cast<int>(detail.memberClass)},
        {3, detail.start.x},
        {4, detail.start.y},
        {5, detail.start.level},
        {7, detail.end.x},
        {8, detail.end.y},
        {10, detail.axis.start},
        {13, detail.axis.end},
        {26, detail.round ? 1 : 0},
        {27, detail.size.x},
        {28, detail.size.y},
        {33, detail.cover},
        {34, detail.cover},
        {35, detail.cover},
        {36, detail.cover},
        {37, CountOf(detail.ties)},
        {38, CountOf(detail.mainBars)},
        {39, CountOf(detail.panelHoops)},
    };
    model.Insert("Detail3DArray", row + detail.more);

    TreeWriter tree(model, detail.memberClass, id);
    for (const TieGroup& group : detail.ties) {
        tree.WriteTies(group, false);
    }
    for (const TieGroup& group : detail.panelHoops) {
        tree.WriteTies(group, true);
    }
    for (const MainBar& bar : detail.mainBars) {
        tree.WriteMainBar(bar);
    }
    // Without this check a detail with no straight bars would still get a group row with a count
    // of 0, and use up a bar number.
    if (!detail.straightBars.empty()) {
        tree.WriteStraightBars(detail.straightBars);
    }
    for (const GroundBar& bar : detail.groundBars) {
        tree.WriteGroundBar(bar);
    }
}

} // namespace sample
