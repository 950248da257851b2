/*
 * Gives steel tests short ways to put one member into the model and to look at the element it
 * became. Each Add method writes a section, stores the result in the member's placement, places
 * the member in the frame and passes it to Write, which applies the test's Change last. After an
 * import the checks find elements by the section's name.
 */
#pragma once

#include "sample/Steel.h"
#include "support/SystemTest.h"

namespace support {

/// Writes each member with a section of its own, whose name becomes the element's ID.
class SteelTest : public SystemTest {
protected:
    using Change = std::function<void(sample::Member&)>;

    /// On level 2, from X1 to X2 on Y1, unless the beam names other nodes.
    void AddBeam(const sample::SteelBeamSection& section, sample::SteelBeam beam = {}, const Change& change = {}) {
        beam.section = WriteSteelBeamSection(model, section);
        // Equal nodes are taken to mean that none were given. A beam from a node to itself
        // therefore cannot be asked for here; a test has to shorten the member in its Change.
        if (frame.NodeId(beam.start) == frame.NodeId(beam.end)) {
            beam.start = {1, 1, 2};
            beam.end = {2, 1, 2};
        }
        Write(PlaceSteelBeam(model, frame, beam), change);
    }

    void AddColumn(const sample::SteelColumnSection& section, sample::SteelColumn column = {},
                   const Change& change = {}) {
        column.section = WriteSteelColumnSection(model, section);
        Write(PlaceSteelColumn(model, frame, column), change);
    }

    /// From (0, 0, 4000) up to (6000, 0, 7500).
    void AddBrace(const sample::BraceSection& section, const sample::Cells& more = {}, const Change& change = {}) {
        const sample::Brace brace = {WriteBraceSection(model, section), {1, 1, 2}, {2, 1, 3}, {1, 0}, {}, more};
        Write(PlaceBrace(model, frame, brace), change);
    }

    // Looks at the first segment only. The result is empty if that segment has no profile
    // structure or its profile is not in the project.
    std::string ProfileOf(const Element& element) const {
        const auto& shape = element.Shape();
        const auto& segment = shape.beamSegments.empty() ? shape.columnSegments.at(0) : shape.beamSegments.at(0);
        const auto* profile = host.project.Attributes(host::HostAttributeType::Profile).Find(segment.profile);
        return profile != nullptr && segment.structure == host::HostStructure::Profile ? profile->name : "";
    }
    std::string ProfileOf(const std::string& id) const { return ProfileOf(ElementNamed(id)); }

    void ExpectAxis(const Element& element, Point3 start, Point3 end) const {
        // An element that is not a beam is measured as a column.
        const bool isBeam = element.record.type == host::HostElementType::Beam;
        const Axis axis = (isBeam ? BeamAxis : ColumnAxis)(host.project, element);
        EXPECT_THAT(axis.start, IsAt(start)) << element.id;
        EXPECT_THAT(axis.end, IsAt(end)) << element.id;
    }
    void ExpectAxis(const std::string& id, Point3 start, Point3 end) const { ExpectAxis(ElementNamed(id), start, end); }

    void ExpectNumbers(const std::string& id, const std::map<std::string, double>& parameters) const {
        for (const auto& [name, value] : parameters) {
            EXPECT_NEAR(Number(ElementNamed(id), name), value, 1e-9) << id << ' ' << name;
        }
    }

private:
    // The member is a copy that is already placed, so a Change sees its solids and can damage them
    // before they are written. An empty Change is skipped, as calling it would throw.
    void Write(sample::Member member, const Change& change) {
        if (change) {
            change(member);
        }
        WriteMember(model, member);
    }
};

} // namespace support
