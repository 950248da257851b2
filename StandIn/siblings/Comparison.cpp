// Stands in for the comparison program. It compares nothing: it hands over a prepared placement file, in which a line
// "@TEXT" becomes the GUID of the first exported element whose IFC property "guid" is TEXT.
#include "siblings/Choices.h"
#include "siblings/Sibling.h"
#include "system/Files.h"
#include "system/System.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace fs = std::filesystem;
using namespace standin;

namespace {

/// CP932.
using GuidsByText = std::unordered_map<std::string, std::string>;

// Adds one exported file's texts to the map. A property belongs to the element named last above
// it, so the order of lines matters. A file that cannot be opened adds nothing.
void ReadGuids(const fs::path& file, GuidsByText& guids) {
    constexpr std::string_view kProperty = ",ZRKPropertySet,guid,IfcText,String,";
    std::ifstream stream(file, std::ios::binary);
    std::string element;
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("//Tag,GUID,") && std::getline(stream, line)) {
            element = line.substr(0, line.find(','));
        } else if (const std::size_t found = line.find(kProperty); found != std::string::npos) {
            // A line with ",String,5 beam1," gives "beam1". The text ends at the next comma.
            const std::size_t text = line.find(' ', found) + 1; // after the count of its characters
            // `emplace` keeps an earlier entry, so the first element with a text wins.
            guids.emplace(line.substr(text, line.find(',', text) - text), element);
        }
    }
}

std::string ResolveGuids(const std::string& placement, const fs::path& workFolder) {
    GuidsByText guids;
    // The order decides between files too: a text found in both Column and Beam stands for the
    // column.
    for (const char* name : {"Column", "Beam", "Wall", "Window", "Door", "Slab", "Object"}) {
        ReadGuids((workFolder / name).concat(".csv"), guids);
    }
    std::string resolved;
    std::istringstream stream(placement);
    for (std::string line; std::getline(stream, line);) {
        // A carriage return left on the line would spoil the lookup. Each line gets its ending
        // back below.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        // A marked line whose text is unknown goes through as it is, with its "@".
        const auto guid = line.starts_with('@') ? guids.find(line.substr(1)) : guids.end();
        resolved.append(guid != guids.end() ? guid->second : line).append("\r\n");
    }
    return resolved;
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3 || arguments[0] != "S1" || arguments[1] != "26") {
        throw std::runtime_error("unknown command line");
    }
    const fs::path workFolder = PathFromModuleText(arguments[2]).parent_path();
    // Written before the job is looked up, so it is there after a cancelled dialog too.
    WriteFile(workFolder.parent_path() / "Conf.dat", "");

    const std::string job = GetVariable(kJobVariable);
    if (job.empty()) {
        return;
    }
    if (const std::string placement = GetVariable(kPlacementVariable); !placement.empty()) {
        // The placement is converted from UTF-8 first, so that its texts match the map's bytes and
        // the output is in CP932 throughout.
        WriteFile(workFolder / u8"配置ファイル.txt",
                  ResolveGuids(ToAnsi(ReadFile(PathFromText(placement))), workFolder));
    }
    WriteFile(workFolder / u8"設定ファイル.txt", ToAnsi("変換ファイル," + job + "\r\n"));
}

} // namespace

int main(int argc, char** argv) {
    return RunSibling(argc, argv, Run);
}
