/*
 * Takes one job from its data file to filled tables. `ImportStructuralDatabase` chooses the file,
 * has the conversion tool write a database, opens it and hands it to `ReadAllTables`, which runs
 * the readers in the order of their dependencies. Failures travel back as an optional message,
 * where no value means success, and are shown to the user in one place. The readers leave their
 * results in the tables of this folder, so the database can be closed before the cleanup.
 */
#include "data/Import.h"

#include "data/BarEndPlates.h"
#include "data/BasePlates.h"
#include "data/BeamPlacements.h"
#include "data/Braces.h"
#include "data/ColumnPlacements.h"
#include "data/Database.h"
#include "data/Details.h"
#include "data/Foundations.h"
#include "data/Frame.h"
#include "data/Joints.h"
#include "data/Materials.h"
#include "data/Members.h"
#include "data/Nodes.h"
#include "data/RolledProfiles.h"
#include "data/Slabs.h"
#include "data/Standards.h"
#include "data/Walls.h"
#include "frame/context/Job.h"
#include "frame/context/Messages.h"
#include "frame/context/Siblings.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"
#include "toolkit/Text.h"

using namespace context;
using namespace toolkit;

namespace data {
namespace {

constexpr const char* kReadFailed = "データの読み込みに失敗しました";
constexpr int gDatabaseOpenTimeoutSeconds = 10;
constexpr double kSecondsBetweenAttempts = 0.05;

// Gives what follows the last backslash. Without a backslash, a drive prefix is cut off as well,
// so both "C:\jobs\a.dat" and "C:a.dat" give "a.dat"; the prefix counts only when its letter is a
// single byte.
std::string GetFileName(std::string_view path) {
    const std::string_view last = Split(path, '\\').back();
    const bool onlyDriveBefore = last.size() == path.size() && FirstCharacter(path).size() == 1 && path.find(':') == 1;
    return std::string(onlyDriveBefore ? last.substr(2) : last);
}

/// The tool may have ended while a virus scanner still holds its file, so the first attempt need not succeed.
std::optional<Database> OpenPatiently(const std::string& path) {
    const os::Stopwatch waited;
    for (;;) {
        auto database = Database::Open(path);
        // The time is looked at only after an attempt, so there is at least one. With pauses of
        // 0.05 s, 10 s allow for up to about 200.
        if (database || waited.Seconds() >= gDatabaseOpenTimeoutSeconds) {
            return database;
        }
        os::PumpMessages();
        os::Pause(kSecondsBetweenAttempts);
    }
}

std::optional<Database> ConvertAndOpen(const std::string& dataPath, const std::string& workFolder) {
    const auto result = AskConversionTool("S3/" + dataPath + "/" + workFolder, workFolder + "ReadResult");
    const std::string databasePath = workFolder + "Temp.db";
    // An "OK" without the file counts as a failure at once, instead of waiting for a database that
    // was not written.
    if (TrimField(result[0]) != "OK" || !os::PathExists(databasePath)) {
        return std::nullopt;
    }
    return OpenPatiently(databasePath);
}

void RunToolCleanup(const std::string& workFolder) {
    RunConversionTool("S4/" + workFolder);
}

// Runs before `ReadPlacements`, because placements refer to sections by name and take values from
// them, as a footing's bar grades show.
void ReadSections(const Database& database, const Materials& materials) {
    ReadFoundationSections(database);
    ReadPileSections(database);
    ReadColumnBaseSections(database);
    ReadFoundationColumnSections(database);
    ReadColumnSections(database, materials);
    ReadPostSections(database, materials);
    ReadGirderSections(database, materials);
    ReadBeamSections(database, materials);
    ReadWallSections(database);
    ReadBraceSections(database, materials);
    ReadSlabSections(database);
    ReadColumnJointSections(database, materials);
    ReadGirderJointSections(database, materials);
    ReadBeamJointSections(database, materials);
    ReadColumnBasePlateSections(database);
    ReadBasePlateSections(database);
    ReadChannelProfiles(database);
    ReadAngleProfiles(database);
}

// `materials` is not const here: asking it for concrete and bar names fills its store of answers.
void ReadPlacements(const Database& database, Materials& materials) {
    ReadFoundationPlacements(database, materials);
    ReadColumnBasePlacements(database, materials);
    ReadFoundationColumnPlacements(database, materials);
    ReadColumnPlacements(database, materials);
    ReadPostPlacements(database, materials);
    ReadGirderPlacements(database, materials);
    ReadBeamPlacements(database, materials);
    ReadWallPlacements(database, materials);
    ReadXWallPlacements(database, materials);
    ReadBracePlacements(database);
    ReadSlabPlacements(database, materials);
}

// Stops at the first failure. Tables read up to then are already replaced and the later ones are
// untouched, so after a message the tables need not belong to one job.
std::optional<std::string> ReadTablesInOrder(const Database& database) {
    if (!ReadBuildingOutline(database)) {
        return "建物概要情報を取得できませんでした！！";
    }
    if (!ReadSpanLengths(database)) {
        return "スパン長情報を取得できませんでした！！";
    }
    ReadGridNames(database);
    BuildGridCoordinates();
    if (!ReadNodeGrid(database)) {
        return "節点情報を取得できませんでした！！";
    }
    ReadBuildingStandards(database);
    ReadConcreteStrengths(database);
    // One object serves both the sections and the placements, so a question answered for one row
    // is not queried again for the next.
    Materials materials(database);
    ReadSections(database, materials);
    ReadPlacements(database, materials);
    if (!ReadMembers(database)) {
        return kReadFailed;
    }
    ReadDetails(database);
    ReadBarEndPlates(database);
    return std::nullopt;
}

} // namespace

// Both exceptions end in the general message, while a reader's own failure keeps its specific one.
// Other exceptions pass through to the caller.
std::optional<std::string> ReadAllTables(const Database& database) {
    try {
        return ReadTablesInOrder(database);
    } catch (const DatabaseError&) {
        return kReadFailed;
    } catch (const std::bad_alloc&) {
        return kReadFailed;
    }
}

bool ImportStructuralDatabase(bool keepTemp) {
    const std::string job = GetJobArgument();
    const std::string fileName = GetFileName(job);
    const std::string dataPath = keepTemp ? job : gTempFolder + fileName;
    const std::string workFolder = gTempFolder + "ZRKKALDUR1\\";

    // The name must be tested apart from the path: with an empty one, `dataPath` would be the
    // temporary folder itself, which can exist. With `keepTemp` only an empty job is refused here,
    // and a wrong path is left to the conversion.
    const bool hasData = keepTemp ? !job.empty() : !fileName.empty() && os::PathExists(dataPath);
    auto database = hasData ? ConvertAndOpen(dataPath, workFolder) : std::nullopt;
    if (!database) {
        ShowWarning(kReadFailed);
        return false;
    }

    const auto failure = ReadAllTables(*database);
    // Closes the database before the cleanup, since Windows normally refuses to delete a file that
    // is still open. A failed read does not skip the cleanup.
    database.reset();
    if (failure) {
        ShowWarning(*failure);
    }

    if (!keepTemp) {
        os::PumpMessages();
        RunToolCleanup(workFolder);
        // A job that lies in the temporary folder is its own "copy".
        if (!os::IsSameFile(dataPath, job)) {
            os::RemoveFile(dataPath);
        }
    }
    return !failure;
}

} // namespace data
