#pragma once

#include "host/AddOn.h"
#include "sample/Model.h"
#include "sample/PlacementText.h"
#include "support/ScratchFolder.h"

namespace support {

using standin::CommandReport;
using standin::Element;

/// The lines of the settings file.
enum class Setting {
    Accepted = 1,
    RangeFilter,
    MinGridX,
    MinGridY,
    MinStory,
    MaxGridX,
    MaxGridY,
    MaxStory,
    Foundations,
    Piles,
    GroupPiles,
    BaseWraps,
    Columns = 14,
    Posts,
    Girders,
    SmallBeams,
    Walls,
    WallOpenings,
    Braces,
    Slabs,
    SteelEndGap,
    DeleteExisting,
    ConvertStories,
    Grids,
    UseOriginOffset,
    OriginOffsetX,
    OriginOffsetY,
    Rebar,
    RebarRangeFilter,
    RebarMinGridX,
    RebarMinGridY,
    RebarMinStory,
    RebarMaxGridX,
    RebarMaxGridY,
    RebarMaxStory,
    ColumnRebar,
    GirderRebar,
    SmallBeamRebar,
    FoundationPileRebar,
    ColumnRn,
    GirderRn,
    SmallBeamRn,
    FoundationPileRn,
};

/// The stand-in host with the module loaded, and a temporary folder and user settings of its own.
class Workbench {
public:
    Workbench();

    /// Saves the model as `dataFile` and imports it with `settings`.
    CommandReport Import(sample::Model& model);

    /// Imports the job, spelt as the module is to receive it.
    CommandReport ImportJob(const std::string& job);

    /// Saves the model as `dataFile` and brings the project up to date with it, as the comparison program's placement
    /// file says. The last import's settings stay.
    CommandReport Update(sample::Model& model, const std::vector<sample::PlacementRecord>& records);
    /// The same with the placement file's text as the comparison program is to hand it over.
    CommandReport Update(sample::Model& model, const std::string& placement);

    /// Writes `settings` where the conversion settings tool takes them from.
    void WriteSettings();

    /// Throws when the command leaves anything open or unreleased.
    CommandReport RunMenu(const host::HostMenuParameters& command);

    /// Lets the calls of that name fail: all of them, or in each command only the n-th.
    void FailCalls(const std::string& name, int only = 0);

    /// The command lines of the siblings since the last time this was asked.
    std::vector<std::string> TakeCommandLines() const;

    std::vector<const Element*> ElementsOn(const std::string& layer) const;
    std::vector<const Element*> ElementsOfType(host::HostElementType type) const;
    std::vector<const Element*> ElementsNamed(const std::string& id) const;
    /// Throws unless exactly one element has that ID.
    const Element& ElementNamed(const std::string& id) const;

    /// As it would be saved.
    std::string ProjectText() const;

    const ScratchFolder folder;
    const std::filesystem::path tempFolder = folder / "temp";
    std::filesystem::path dataFile = folder / "model.db";
    /// At first: every class of member and the stories, but no grids; the bars of every class as soon as `Rebar` is
    /// set. A line that is not in the map is 0.
    std::map<Setting, double> settings;
    standin::Host host;
    standin::AddOn addOn{host};

private:
    std::vector<const Element*> ElementsWhere(const std::function<bool(const Element&)>& wanted) const;
};

/// A library part of another make: one that lacks some parameters, or one that has them but will not take a number for
/// them. The part keeps its name, so that it is found in place of the old one.
enum class PartMake { Without, Refusing };

/// Gives the library the part of that name anew, of that make as to the parameters named.
void RemakePart(standin::Library& library, const std::string& part, const std::vector<std::string>& parameters,
                PartMake make);

/// The library part of a placed object.
const std::string& PartOf(const standin::Host& host, const Element& object);

/// Each element's line of the project file, by its GUID.
std::map<std::string, std::string> ElementLines(const std::string& projectText);

/// An element's line without what a sound project, host or library part may refuse it too, which is no failure
/// (Workbench.cpp lists it).
std::string WithoutWhatASoundSetupMayRefuse(const std::string& line);

/// The elements of the first project text that the second lacks or has otherwise, but for what a sound setup may
/// refuse.
int CountDifferingElements(const std::string& expected, const std::string& later);

/// The text of the command's last message that is not a question; empty when there is none.
std::string ClosingMessage(const CommandReport& report);

/// The number of elements that the closing message reports as failed.
int FailureCount(const CommandReport& report);

bool WasInterrupted(const CommandReport& report);

} // namespace support
