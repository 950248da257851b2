/*
 * Builds the steel story between the frame's last two levels: columns, girders, small beams, two
 * posts and a pair of braces. Each of the functions stores its own sections, and all but the
 * braces deal them out through a `Rota`, so the order of the loops decides which member gets which
 * section. A member is first placed by a `Place` function, whose result goes straight to
 * `WriteMember`. The grades are written ahead of everything else, and a joint ahead of the
 * sections that name it.
 */
#include "sample/BuildingSteel.h"

#include "sample/Placements.h"
#include "sample/Steel.h"

namespace sample {
namespace {

using enum SteelGrade;

constexpr double kColumnInset = 200;
constexpr double kGirderInset = 110;
constexpr double kJointDistance = 1100;

/// Hands out its sections in turn.
template <typename Section>
class Rota {
public:
    // Stores all the sections at once, whether or not their turn comes. `write` is a plain
    // function pointer, from which `Section` is deduced.
    Rota(Model& model, Stored<Section> (*write)(Model&, const Section&), const std::vector<Section>& sections) {
        for (const Section& section : sections) {
            sections_.push_back(write(model, section));
        }
    }

    // The count runs on past the end and the remainder wraps it, so the list must not be empty.
    // The reference stays good as long as the rota lives, since the list is not changed after
    // construction.
    const Stored<Section>& Next() { return sections_[turn_++ % sections_.size()]; }

    /// Of the sections that have not had their turn yet.
    std::size_t Unused() const { return sections_.size() - std::min(turn_, sections_.size()); }

private:
    // In the order given to the constructor, which is the order of the turns.
    std::vector<Stored<Section>> sections_;
    // Counts the calls of `Next` and is not wrapped, which lets `Unused` tell how many sections
    // have been handed out. `Unused` caps it at the number of sections, as the unsigned difference
    // would otherwise wrap around.
    std::size_t turn_ = 0;
};

void WriteColumns(Model& model, const Frame& frame) {
    const SteelPiece h = {"H", 400, 300, 10, 16, 13, SN490B};
    const std::vector<SteelColumnSection> sections = {
        {.name = "SC1"},
        {.name = "SC2", .base = ColumnSteel{"C", h, {"H", 350, 175, 7, 11, 13, SN490B}}},
        {.name = "SC3", .top = {"P", {"P", 406.4, 0, 12.7}}, .filled = true},
        {.name = "SC4", .top = {"H", h}, .joint = "CJ1"},
    };
    WriteColumnJoint(model, "CJ1");
    Rota rota(model, WriteSteelColumnSection, sections);
    // X runs fastest. With two lines each way the four crossings take SC1 and SC2 on line Y1, then
    // SC3 and SC4 on line Y2.
    for (int y = 1; y <= frame.LineCountY(); ++y) {
        for (int x = 1; x <= frame.LineCountX(); ++x) {
            const SteelColumn column = {.section = rota.Next(), .foot = {x, y, frame.StoryCount()}};
            WriteMember(model, PlaceSteelColumn(model, frame, column));
        }
    }
}

void WriteGirders(Model& model, const Frame& frame, bool everySection) {
    // The haunch is 1100 - 200 = 900 long: the joint distance without the part that the column
    // inset takes off.
    const Haunch haunch = {{"BH", 550, 200, 9, 16, 0, SN490B}, kJointDistance - kColumnInset};
    const std::vector<SteelBeamSection> sections = {
        {.name = "SG1", .joint = "GJ1"},
        {.name = "SG2", .type = "O", .start = haunch, .end = haunch, .joint = "GJ1"},
        {.name = "SG3", .centre = {"C", 380, 100, 13, 20, 24}},
        {.name = "SG4", .type = "D", .start = haunch, .end = haunch},
        {.name = "SG5", .type = "O", .centre = {"B", 350, 200, 9, 9, 22, BCR295}},
        {.name = "SG6", .type = "O", .centre = {"P", 318.5, 0, 10.3}},
    };
    WriteGirderJoint(model, "GJ1");
    Rota rota(model, WriteSteelBeamSection, sections);
    const auto write = [&](const Node& start, const Node& end, Point3 offset = {}, const std::string& guid = {}) {
        SteelBeam girder = {rota.Next(), start, end, offset, kColumnInset, kColumnInset};
        // A section without a joint gets the distance 0.
        girder.jointDistance = girder.section.joint.empty() ? 0 : kJointDistance;
        girder.guid = guid;
        WriteMember(model, PlaceSteelBeam(model, frame, girder));
    };
    // The roof is the level above the last story, hence the 1.
    const int roof = frame.StoryCount() + 1;
    for (int y = 1; y <= frame.LineCountY(); ++y) {
        // Both loops include the last line, since girders run along it too; the two conditions
        // drop the girder that would leave the grid. A single bay takes SG1 to SG4 in this way.
        for (int x = 1; x <= frame.LineCountX(); ++x) {
            if (x < frame.LineCountX()) {
                write({x, y, roof}, {x + 1, y, roof});
            }
            if (y < frame.LineCountY()) {
                write({x, y, roof}, {x, y + 1, roof});
            }
        }
    }
    // Spread evenly across the first bay, along X.
    const std::size_t unused = everySection ? rota.Unused() : 0;
    // Six sections less the four of a single bay leave two, so a span of 6000 puts them at 2000
    // and 4000. `unused` is read once beforehand because every `write` takes a further turn. When
    // it is 0 the divisor is still 1 and the loop does not run.
    const double spacing = frame.spansY.front() / static_cast<double>(unused + 1);
    for (std::size_t across = 1; across <= unused; ++across) {
        const Node start = {1, 1, roof};
        const Point3 offset = {0, spacing * static_cast<double>(across), 0};
        // These girders share both nodes, so the number in the guid tells them apart.
        write(start, {2, 1, roof}, offset, MakeGuid("girderAcross" + std::to_string(across), start));
    }
}

/// A small beam is placed by the nodes of its bay's side of lower X.
void WriteSmallBeams(Model& model, const Frame& frame) {
    const SteelPiece h = {"H", 300, 150, 6.5, 9, 13};
    const Haunch haunch = {{"BH", 380, 150, 9, 12}, 600};
    const std::vector<SteelBeamSection> sections = {
        {.kind = "BBB", .name = "SB1", .centre = h, .joint = "BJ1"},
        {.kind = "BBB", .name = "SB2", .type = "O", .centre = h, .start = haunch, .end = haunch},
    };
    WriteBeamJoint(model, "BJ1");
    Rota rota(model, WriteSteelBeamSection, sections);
    const int roof = frame.StoryCount() + 1;
    for (int y = 1; y < frame.LineCountY(); ++y) {
        for (int x = 1; x < frame.LineCountX(); ++x) {
            // With two sections and two beams in a bay, the beam at one third is always SB1 and
            // the one at two thirds SB2. In a span of 6000 they lie at 2000 and 4000.
            for (const int third : {1, 2}) {
                const SteelBeam beam = {
                    .section = rota.Next(),
                    .start = {x, y, roof},
                    .end = {x, y + 1, roof},
                    .offset = {frame.spansX[x - 1] * third / 3, 0, 0},
                    .startInset = kGirderInset,
                    .endInset = kGirderInset,
                    .pins = {1, 1},
                    .guid = MakeGuid("beamY" + std::to_string(third), {x, y, roof}),
                };
                WriteMember(model, PlaceSteelBeam(model, frame, beam));
            }
        }
    }
}

void WritePosts(Model& model, const Frame& frame) {
    const SteelPiece tee = {"CT", 150, 150, 6.5, 9, 13};
    const std::vector<SteelColumnSection> sections = {
        {.name = "SP1", .isPost = true, .top = {"H", {}, {"H", 200, 100, 5.5, 8, 8}}},
        {.name = "SP2", .isPost = true, .top = {"LX", tee, tee}},
    };
    Rota rota(model, WriteSteelColumnSection, sections);
    // The posts stand under the girder from (1, 1) to (2, 1). It is the first that `WriteGirders`
    // writes, so it has SG1 with the default centre piece, whose height `headOffset` takes off.
    // Changing SG1 or the order of the turns there means changing this as well.
    const Node foot = {1, 1, frame.StoryCount()};
    for (const int third : {1, 2}) {
        const SteelColumn post = {
            .section = rota.Next(),
            .foot = foot,
            .offset = {frame.spansX.front() * third / 3, 0, 0},
            .headOffset = kUp * -SteelBeamSection().centre.h, // under the girder
            .pins = {1, 1},
            .guid = MakeGuid("post" + std::to_string(third), foot),
        };
        WriteMember(model, PlaceSteelColumn(model, frame, post));
    }
}

void WriteBraces(Model& model, const Frame& frame) {
    const int floor = frame.StoryCount();
    const auto h = WriteBraceSection(model, {});
    const auto pipe = WriteBraceSection(model, {.name = "V2", .type = "P", .dimensions = {114.3, 4.5}});
    // Both braces lie on line X1 between Y1 and Y2. One rises towards Y2 and the other towards Y1,
    // which makes them cross.
    WriteMember(model, PlaceBrace(model, frame, {h, {1, 1, floor}, {1, 2, floor + 1}}));
    WriteMember(model, PlaceBrace(model, frame, {pipe, {1, 2, floor}, {1, 1, floor + 1}}));
}

} // namespace

void WriteBuildingSteel(Model& model, const Frame& frame, bool everySection) {
    WriteSteelGrades(model);
    WriteColumns(model, frame);
    WriteGirders(model, frame, everySection);
    WriteSmallBeams(model, frame);
    WritePosts(model, frame);
    WriteBraces(model, frame);
}

} // namespace sample
