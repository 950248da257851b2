/*
 * Gives the reinforcement tests their frame, their settings and their way of reading results back.
 * A test adds a member, changes the detail it gets back, writes it, imports, and then looks for
 * the bars by the name of their library part. The Expect functions compare what was placed in
 * millimetres and degrees, while the host keeps metres and radians.
 */
#include "RebarTest.h"

#include <numbers>

using namespace host;

namespace support {

// Tests that call StartAfresh again between their cases rely on these settings still holding
// afterwards.
RebarTest::RebarTest() {
    using enum Setting;
    frame = {.spansX = {6000, 4800}, .spansY = {3600, 6000}, .storyHeights = {4000, 3600}};
    StartAfresh();
    settings[Rebar] = 1;
    settings[ColumnRn] = 1;
    settings[GirderRn] = 2;
    settings[SmallBeamRn] = 3;
    settings[FoundationPileRn] = 4;
    for (const Setting members : {Columns, Posts, Girders, SmallBeams}) {
        settings[members] = 0;
    }
}

Elements RebarTest::Bars(const std::string& part) const {
    Elements bars = ElementsOfType(HostElementType::Object);
    // The whole name is compared, so a combined part and its single counterpart are never mixed
    // up.
    std::erase_if(bars, [&](const Element* bar) { return bar->part->Name() != "ZRK標準 " + part + ".gsm"; });
    return bars;
}

std::vector<Point3> RebarTest::Positions(const std::string& part) const {
    std::vector<Point3> positions;
    for (const Element* bar : Bars(part)) {
        positions.push_back(ObjectPosition(host.project, *bar));
    }
    return positions;
}

// Without a selection no combined object can be split, and each is counted as a failure, so only
// the refusals are checked here. The failing call is cleared at the end, and a later import splits
// again.
void RebarTest::ImportUnsplit() {
    FailCalls("GetSelection");
    EXPECT_THAT(Import().refusals, testing::IsEmpty());
    host.failCall = nullptr;
}

void RebarTest::ImportWithFailures(int count) {
    const CommandReport report = Import();
    EXPECT_FALSE(WasInterrupted(report));
    EXPECT_EQ(FailureCount(report), count);
    EXPECT_THAT(report.refusals, testing::IsEmpty());
}

// The detail is only returned, not written: without a call of Write the model has the column but
// no bars for it.
sample::Detail RebarTest::AddColumn(sample::Node foot, double rotation) {
    const sample::RcColumn column = {.section = WriteColumnSection(model, {}), .foot = foot, .rotation = rotation};
    WriteRcColumn(model, frame, column);
    return MakeColumnDetail(frame, column);
}

sample::Detail RebarTest::AddBeam(sample::Node start, sample::Node end, const sample::BeamSection& section,
                                  const sample::Cells& placement) {
    const sample::RcBeam beam = {
        .section = WriteBeamSection(model, section), .start = start, .end = end, .more = placement};
    WriteRcBeam(model, frame, beam);
    return MakeBeamDetail(frame, beam);
}

void ExpectParameters(const Element& bar, const Parameters& expected) {
    for (const auto& [name, value] : expected) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            EXPECT_EQ(Text(bar, name), *text) << name;
            continue;
        }
        // The part's own parameter type picks the unit: a stored length of 0.7 is compared as 700.
        const HostParameterType type = bar.part->Defaults()[bar.part->FindParameter(name).value()].type;
        const double scale = type == HostParameterType::Length  ? 1000
                             : type == HostParameterType::Angle ? 180 / std::numbers::pi
                                                                : 1;
        const double number = std::holds_alternative<int>(value) ? std::get<int>(value) : std::get<double>(value);
        EXPECT_NEAR(Number(bar, name) * scale, number, 0.005) << name;
    }
}

void ExpectAllParameters(const Element& bar, Parameters expected) {
    // Entries that exist are kept by try_emplace, so the test's own values win, and "MAT" has to
    // go in before the loop would expect 0 for it.
    expected.try_emplace("MAT", 99);
    for (const HostParameter& parameter : bar.part->Defaults()) {
        if (parameter.type == HostParameterType::Text) {
            expected.try_emplace(parameter.name, "");
        } else {
            expected.try_emplace(parameter.name, 0);
        }
    }
    ExpectParameters(bar, expected);
    EXPECT_EQ(bar.record.As<HostObject>().surface.material, 99);
}

// On a shared name the right side wins. Parameters is an alias of a standard map, so callers
// outside this namespace need a using directive to find the operator.
Parameters operator+(Parameters parameters, const Parameters& more) {
    for (const auto& [name, value] : more) {
        parameters[name] = value;
    }
    return parameters;
}

double PlanAngle(const Element& bar) {
    // The angle is not brought into a range: 270 and -90 are different results.
    return bar.record.As<HostObject>().angle * 180 / std::numbers::pi;
}

std::vector<double> Steps(double first, double step, int count) {
    std::vector<double> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(first + i * step);
    }
    return numbers;
}

// Nothing is sorted or merged, so a stirrup shared by two zones must be listed in one of them
// only.
std::vector<double> Join(std::initializer_list<std::vector<double>> lists) {
    std::vector<double> numbers;
    for (const std::vector<double>& list : lists) {
        numbers.insert(numbers.end(), list.begin(), list.end());
    }
    return numbers;
}

void ExpectRow(const std::vector<Point3>& points, Point3 origin, Point3 direction, const std::vector<double>& offsets,
               double tolerance) {
    // A failed assertion leaves this function only, and the calling test goes on. Points are
    // compared in the order of creation, not by distance.
    ASSERT_EQ(points.size(), offsets.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_THAT(points[i], IsWithin(tolerance, origin + direction * offsets[i])) << "bar " << i;
    }
}

} // namespace support
