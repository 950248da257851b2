#pragma once

#include "sample/Cages.h"
#include "support/SystemTest.h"

namespace support {

using Elements = std::vector<const Element*>;
/// Lengths in millimetres and angles in degrees.
using Parameters = std::map<std::string, std::variant<int, double, std::string>>;

/// Grid lines at x = 0, 6000 and 10800 and at y = 0, 3600 and 9600, levels at 0, 4000 and 7600: the second span in X
/// has a diagonal of 6000 with the first in Y and with the second story. "rn" is 1 for columns, 2 for girders, 3 for
/// small beams and 4 in the ground. No column or beam is built, only its bars.
class RebarTest : public SystemTest {
protected:
    RebarTest();

    /// `part` is the library part's name without "ZRK標準 " and ".gsm".
    Elements Bars(const std::string& part) const;
    std::vector<Point3> Positions(const std::string& part) const;

    /// Imports with the combined objects left whole.
    void ImportUnsplit();

    /// Expects the import to run to its end, with so many failures and no call refused.
    void ImportWithFailures(int count);

    /// Writes the member, and gives its bars for the test to change and write.
    sample::Detail AddColumn(sample::Node foot, double rotation = 0);
    sample::Detail AddBeam(sample::Node start, sample::Node end, const sample::BeamSection& section = {},
                           const sample::Cells& placement = {});
    void Write(const sample::Detail& detail) { sample::WriteDetail(model, detail); }
};

void ExpectParameters(const Element& bar, const Parameters& expected);

/// Also expects every other parameter of the part to be untouched, and "MAT" to be the bars' material.
void ExpectAllParameters(const Element& bar, Parameters expected);

Parameters operator+(Parameters parameters, const Parameters& more);

/// In degrees.
double PlanAngle(const Element& bar);

/// So many numbers from `first` on.
std::vector<double> Steps(double first, double step, int count);
std::vector<double> Join(std::initializer_list<std::vector<double>> lists);

/// Expects a point at each of the offsets from the origin along the unit vector, and no other.
void ExpectRow(const std::vector<Point3>& points, Point3 origin, Point3 direction, const std::vector<double>& offsets,
               double tolerance = kPointTolerance);

} // namespace support
