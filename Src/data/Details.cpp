// The tree is read a level at a time, and a level's rows are dropped once their parents have them, so that never more
// than one table is in memory twice.
#include "data/Details.h"

#include "data/ChildRows.h"

namespace data {

// ReadDetails replaces these five tables whole and then adds the children to the records in place.
Table<DetailRecord> gColumnDetails;
Table<DetailRecord> gGirderDetails;
Table<DetailRecord> gBeamDetails;
Table<DetailRecord> gFoundationDetails;
Table<DetailRecord> gPileDetails;

namespace {

// Ties a global table to the query that fills it and to the class key under which its children are
// looked up. For columns that key is not always the record's own `bzType`.
struct DetailClass {
    Table<DetailRecord>* details;
    BzType type;
    const char* query;
};

// Columns take two values of BzType but have one key, Column, because ReadClassKey turns a child's
// 4 into 1. A row with a BzType outside 1 to 6 lands in no table.
constexpr std::array<DetailClass, 5> kClasses = {{
    {&gColumnDetails, BzType::Column, "SELECT * FROM [Detail3DArray] WHERE BzType=1 or BzType=4"},
    {&gGirderDetails, BzType::Girder, "SELECT * FROM [Detail3DArray] WHERE BzType=2"},
    {&gBeamDetails, BzType::Beam, "SELECT * FROM [Detail3DArray] WHERE BzType=3"},
    {&gFoundationDetails, BzType::Foundation, "SELECT * FROM [Detail3DArray] WHERE BzType=5"},
    {&gPileDetails, BzType::Pile, "SELECT * FROM [Detail3DArray] WHERE BzType=6"},
}};

// Values of HoopStpKind.
constexpr std::int32_t kHoops = 0;
// ReadHoopStps asks for these two kinds alone, so a row of another kind reaches no detail.
constexpr std::int32_t kPanelHoops = 1;

/// The SolID of points that belong to a bar itself.
constexpr std::int32_t kNoSolid = 1;

/// The lists that the solids and points are sorted into by their ParentName.
constexpr std::array<std::string_view, 16> kParentNames = {
    "Detail3DShukin",
    "TeiSolid1",
    "TeiSolid2",
    "TeiSolid1Detail3DSolid",
    "TeiSolid2Detail3DSolid",
    "ST_XYZ1",
    "ED_XYZ1",
    "Info_XYZ1",
    "ST_XYZ2",
    "ED_XYZ2",
    "Info_XYZ2",
    "Detail3DKisoKuiBlock",
    "HoopStps",
    "Panels",
    "HoopStpsDetail3DSolid",
    "PanelsDetail3DSolid",
};

/// The key of that ParentName; an unknown name does not compile.
consteval std::int32_t Parent(std::string_view name) {
    // The key is the position in `kParentNames`: "Detail3DShukin" gives 0 and "ST_XYZ1" gives 5.
    // For an unknown name `at` runs past the end and throws, which a constant evaluation may not
    // do, and so the build stops.
    std::int32_t key = 0;
    while (kParentNames.at(key) != name) {
        ++key;
    }
    return key;
}

// The run-time counterpart of Parent. Both count positions in the same list, so its entries can be
// reordered without the keys falling out of step. The comparison is exact: a name with a trailing
// blank or in another letter case gives no key.
std::optional<std::int32_t> ReadParentKey(const Row& row, int column) {
    const auto* const found = std::ranges::find(kParentNames, row.Text(column));
    return found != kParentNames.end() ? std::optional(static_cast<std::int32_t>(found - kParentNames.begin()))
                                       : std::nullopt;
}

/// The two column classes share their children.
std::optional<std::int32_t> ReadClassKey(const Row& row, int column) {
    // A column with no usable number passes through as no key, since an empty optional never
    // equals OtherColumn.
    const auto key = row.Key(column);
    return key == static_cast<std::int32_t>(BzType::OtherColumn) ? static_cast<std::int32_t>(BzType::Column) : key;
}

// These two key columns need a translation of their own; the others are given to ChildRows by name
// alone.
constexpr KeyColumn kClassColumn("BzType", ReadClassKey);
constexpr KeyColumn kParentColumn("ParentName", ReadParentKey);

// The numbers are positions in the table itself, because the query is SELECT *. A field of several
// values covers the gap up to the next entry: `axis.start` takes 10 to 12, and `moreSectionDims`
// takes 29 to 32, just before the covers.
void MapDetail(const Row& row, DetailRecord& detail) {
    row.Read({
        {0, detail.id},
        {2, detail.stored.text2},
        {3, detail.node.gridX},
        {4, detail.node.gridY},
        {5, detail.node.story},
        {6, detail.stored.value6},
        {7, detail.endGridX},
        {8, detail.endGridY},
        {9, detail.stored.value9},
        {10, detail.axis.start},
        {13, detail.axis.end},
        {16, detail.stored.values16To21},
        {22, detail.stored.texts22To24},
        {25, detail.stored.value25},
        {26, detail.sectionShape},
        {27, detail.sectionDims},
        {29, detail.stored.moreSectionDims},
    });
    // Row has no ReadInto for an enum, so the class is read apart from the map. It keeps the
    // stored value, 1 or 4 for a column.
    detail.bzType = static_cast<BzType>(row.Integer(1));
    // Only the low 16 bits of a cover count.
    detail.coverTop = static_cast<std::int16_t>(row.Integer(33));
    // A stored 65576 thus becomes 40, and 40000 becomes -25536.
    detail.coverBottom = static_cast<std::int16_t>(row.Integer(34));
    detail.coverLeft = static_cast<std::int16_t>(row.Integer(35));
    detail.coverRight = static_cast<std::int16_t>(row.Integer(36));
}

// The eight corners of three coordinates fill columns 3 to 26, which is why the bar's designation
// begins at 27.
void MapHoopStp(const Row& row, DetailHoopStpRecord& group) {
    row.Read({
        {1, group.id},
        {2, group.stored.value2},
        {3, group.points},
        {27, group.barSeries},
        {28, group.barSpec},
        {29, group.barMaterial},
        {30, group.endsOnly},
        {31, group.legKind},
        {32, group.pitch},
        {33, group.endCondition},
        {34, group.stored.value34},
    });
}

// `cornerDir` takes columns 8 and 9, and `ints13To14` the two in its name. Columns 5, 15 and 16
// are passed over.
void MapMainBar(const Row& row, DetailMainBarRecord& bar) {
    row.Read({
        {1, bar.id},
        {2, bar.stored.barSeries},
        {3, bar.barSize},
        {4, bar.barMaterial},
        {6, bar.stored.value6},
        {7, bar.cornerCode},
        {8, bar.cornerDir},
        {10, bar.stored.value10},
        {11, bar.stored.value11},
        {12, bar.stored.value12},
        {13, bar.stored.ints13To14},
        {17, bar.bottomPlateFlag},
        {18, bar.topPlateFlag},
        {19, bar.stored.value19},
    });
}

// `setCount1` and `setCount2` are provisional here; FillSubHoopStp raises them once the points are
// known.
void MapSubHoopStp(const Row& row, DetailSubHoopStpRecord& group) {
    row.Read({
        {1, group.id},
        {2, group.setCount1},
        {3, group.stored.text3},
        {4, group.stored.setCount2},
        {5, group.stored.value5},
    });
}

// The id read here is what the bar's blocks carry as TekID, and the points of those blocks as
// well.
void MapKisoKuiSub(const Row& row, DetailKisoKuiSubRecord& bar) {
    row.Read({{1, bar.id}, {2, bar.ints2To3}, {4, bar.barSpec}});
}

// `pointCount` is not taken from the row; ReadPoints sets it from the list it attaches. Column 6
// is passed over.
void MapKisoKuiBlock(const Row& row, DetailKisoKuiBlockRecord& block) {
    row.Read({
        {2, block.id},
        {3, block.ints3To5},
        {7, block.start},
        {10, block.end},
        {13, block.third},
        {16, block.radius},
        {17, block.angle},
    });
}

// The id matters beyond this level: the solid's points name it in their SolID.
void MapSolid(const Row& row, DetailSolidRecord& solid) {
    row.Read({{3, solid.id}, {5, solid.kind}, {6, solid.angle}, {7, solid.value7}});
}

// A point keeps no id or number of its own, so its place in the list is all that tells it from its
// neighbours.
void MapPoint(const Row& row, Point3D& point) {
    row.Read({{5, point}});
}

// Records are numbered from 1, so the loop includes Count() itself. For an empty table `change` is
// not called.
template <typename Record, typename Change>
void EditEach(Table<Record>& table, const Change& change) {
    for (std::int32_t number = 1; number <= table.Count(); ++number) {
        change(table.Edit(number));
    }
}

/// Calls `change(classKey, detail)`.
template <typename Change>
void EditEachDetail(const Change& change) {
    // The key comes from the class entry and not from `detail.bzType`: a detail of class 4 has its
    // children filed under 1 and would find none under its own value.
    for (const DetailClass& detailClass : kClasses) {
        EditEach(*detailClass.details,
                 [&](DetailRecord& detail) { change(static_cast<std::int32_t>(detailClass.type), detail); });
    }
}

// One read of the table serves both lists of every detail, and HoopStpKind decides between them.
// The rows are released when the function returns.
void ReadHoopStps(const Database& database) {
    const ChildRows<DetailHoopStpRecord, 3> groups(database, "SELECT * FROM [Detail3DHoopStp]",
                                                   {kClassColumn, "RecID", "HoopStpKind"}, MapHoopStp);
    EditEachDetail([&](std::int32_t type, DetailRecord& detail) {
        detail.hoopStps = groups.All(type, detail.id, kHoops);
        detail.panelHoopStps = groups.All(type, detail.id, kPanelHoops);
    });
}

// Serves the child tables that hang directly on a detail and have a single list there. The member
// pointer says which list is filled, and the map fixes the record type.
template <typename Record>
void ReadList(const Database& database, std::string_view query, void (*map)(const Row&, Record&),
              Table<Record> DetailRecord::*list) {
    // RecID is paired with the class, so that details of two classes with the same id do not share
    // children.
    const ChildRows<Record, 2> rows(database, query, {kClassColumn, "RecID"}, map);
    EditEachDetail([&](std::int32_t type, DetailRecord& detail) { detail.*list = rows.All(type, detail.id); });
}

// Goes through the bars already in `kisoKuiSubs`, so these must have been read; on an empty list
// it attaches nothing.
void ReadKisoKuiBlocks(const Database& database) {
    const ChildRows<DetailKisoKuiBlockRecord, 3> blocks(database, "SELECT * FROM [Detail3DKisoKuiBlock]",
                                                        {kClassColumn, "RecID", "TekID"}, MapKisoKuiBlock);
    EditEachDetail([&](std::int32_t type, DetailRecord& detail) {
        EditEach(detail.kisoKuiSubs,
                 [&](DetailKisoKuiSubRecord& bar) { bar.blocks = blocks.All(type, detail.id, bar.id); });
    });
}

// Hoop groups and main bars both use TekID for their own id, so the parent name has to be part of
// the key. It also parts the two anchorages of one bar.
void ReadSolids(const Database& database) {
    const ChildRows<DetailSolidRecord, 4> solids(database, "SELECT * FROM [Detail3DSolid]",
                                                 {kClassColumn, "RecID", "TekID", kParentColumn}, MapSolid);
    EditEachDetail([&](std::int32_t type, DetailRecord& detail) {
        EditEach(detail.hoopStps, [&](DetailHoopStpRecord& group) {
            group.solids = solids.All(type, detail.id, group.id, Parent("HoopStps"));
        });
        EditEach(detail.panelHoopStps, [&](DetailHoopStpRecord& group) {
            group.solids = solids.All(type, detail.id, group.id, Parent("Panels"));
        });
        // For bar 7 of girder detail 12 the first anchorage has the key 2, 12, 7, 1 and the second
        // 2, 12, 7, 2.
        EditEach(detail.mainBars, [&](DetailMainBarRecord& bar) {
            bar.anchorageSolids1 = solids.All(type, detail.id, bar.id, Parent("TeiSolid1"));
            bar.anchorageSolids2 = solids.All(type, detail.id, bar.id, Parent("TeiSolid2"));
        });
    });
}

/// The points of one detail.
struct DetailPoints {
    // Only a reference, so the object must not outlive the rows; ReadPoints makes a new one for
    // each detail.
    const ChildRows<Point3D, 5>& rows;
    std::int32_t type;
    std::int32_t detailId;

    // The default SolID is 1, a number that a solid may have too. The parent name is what keeps a
    // bar's own points apart from those of such a solid.
    Table<Point3D> Of(std::int32_t barId, std::int32_t parent, std::int32_t solidId = kNoSolid) const {
        return rows.All(type, detailId, barId, parent, solidId);
    }

    // `barId` is the id of the bar or group that owns the solids. `parent` must be the name ending
    // in "Detail3DSolid", not the one under which the solids themselves were found.
    void Fill(Table<DetailSolidRecord>& solids, std::int32_t barId, std::int32_t parent) const {
        EditEach(solids, [&](DetailSolidRecord& solid) { solid.points = Of(barId, parent, solid.id); });
    }
};

void FillSubHoopStp(const DetailPoints& points, DetailSubHoopStpRecord& group) {
    auto& stored = group.stored;
    group.startPoints = points.Of(group.id, Parent("ST_XYZ1"));
    group.endPoints = points.Of(group.id, Parent("ED_XYZ1"));
    group.infoPoints = points.Of(group.id, Parent("Info_XYZ1"));
    stored.startPoints2 = points.Of(group.id, Parent("ST_XYZ2"));
    stored.endPoints2 = points.Of(group.id, Parent("ED_XYZ2"));
    stored.infoPoints2 = points.Of(group.id, Parent("Info_XYZ2"));
    // Has to come after the lists are attached. A stored count of 4 with lists of 5, 5 and 3
    // points becomes 5; a stored 6 stays 6.
    group.setCount1 =
        std::max({group.setCount1, group.startPoints.Count(), group.endPoints.Count(), group.infoPoints.Count()});
    stored.setCount2 = std::max(
        {stored.setCount2, stored.startPoints2.Count(), stored.endPoints2.Count(), stored.infoPoints2.Count()});
}

// Points hang on every level above them, so each owner must already be in place with its id:
// groups, bars, solids and blocks.
void ReadPoints(const Database& database) {
    const ChildRows<Point3D, 5> rows(database, "SELECT * FROM [Detail3DPoint]",
                                     {kClassColumn, "RecID", "TekID", kParentColumn, "SolID"}, MapPoint);
    EditEachDetail([&](std::int32_t type, DetailRecord& detail) {
        const DetailPoints points = {rows, type, detail.id};
        EditEach(detail.hoopStps, [&](DetailHoopStpRecord& group) {
            points.Fill(group.solids, group.id, Parent("HoopStpsDetail3DSolid"));
        });
        EditEach(detail.panelHoopStps, [&](DetailHoopStpRecord& group) {
            points.Fill(group.solids, group.id, Parent("PanelsDetail3DSolid"));
        });
        EditEach(detail.mainBars, [&](DetailMainBarRecord& bar) {
            bar.points = points.Of(bar.id, Parent("Detail3DShukin"));
            points.Fill(bar.anchorageSolids1, bar.id, Parent("TeiSolid1Detail3DSolid"));
            points.Fill(bar.anchorageSolids2, bar.id, Parent("TeiSolid2Detail3DSolid"));
        });
        EditEach(detail.subHoopStps, [&](DetailSubHoopStpRecord& group) { FillSubHoopStp(points, group); });
        EditEach(detail.kisoKuiSubs, [&](DetailKisoKuiSubRecord& bar) {
            EditEach(bar.blocks, [&](DetailKisoKuiBlockRecord& block) {
                // Here SolID holds the block's id, while TekID is still that of the bar around it.
                block.points = points.Of(bar.id, Parent("Detail3DKisoKuiBlock"), block.id);
                // Taken from the list, so the two cannot disagree; a block without points gets 0.
                block.pointCount = block.points.Count();
            });
        });
    });
}

} // namespace

// The shortest list decides, so a number from 1 to this count is valid in all three. Lists of 5, 5
// and 3 give 3, although `setCount1` is then at least 5.
std::int32_t DetailSubHoopStpRecord::BarCount() const {
    return std::min({startPoints.Count(), endPoints.Count(), infoPoints.Count()});
}

// Parents come before children throughout. A step run too early would raise no error: it would
// loop over empty lists and leave its records out.
void ReadDetails(const Database& database) {
    for (const DetailClass& detailClass : kClasses) {
        *detailClass.details = ReadTable<DetailRecord>(database, detailClass.query, MapDetail);
    }
    ReadHoopStps(database);
    ReadList(database, "SELECT * FROM [Detail3DShukin]", MapMainBar, &DetailRecord::mainBars);
    ReadList(database, "SELECT * FROM [Detail3DSubHoopStp]", MapSubHoopStp, &DetailRecord::subHoopStps);
    ReadList(database, "SELECT * FROM [Detail3DKisoKuiSub]", MapKisoKuiSub, &DetailRecord::kisoKuiSubs);
    // Needs the bars of the line before. ReadSolids likewise needs the hoop groups and main bars,
    // and ReadPoints looks its rows up by the ids of solids and blocks, so it comes last.
    ReadKisoKuiBlocks(database);
    ReadSolids(database);
    ReadPoints(database);
}

} // namespace data
