// The stand-in host. It is stricter than a host needs to be, because it is our only witness.
#pragma once

#include "host/Project.h"
#include "platform/host/Interface.h"
#include "system/System.h"

#include <set>
#include <unordered_set>

namespace standin {

/// What happened during one command.
struct CommandReport {
    std::vector<Message> messages;
    std::vector<std::string> undoSteps; ///< the names of the undoable commands
    std::vector<std::string> refusals;  ///< the calls that the host refused, with its reasons
    std::vector<std::string> leaks;     ///< what was still open or lent at the end, or was given back twice
    std::int64_t callCount = 0;
    double secondsInHost = 0; ///< only with `Host::measureTime`

    /// The module said that it finished, and that no element failed.
    bool CompletedInFull() const;
};

struct Progress {
    std::string mainText;
    std::string subText;
    int bar = 0;
};

struct ParameterEdit {
    const Part* part = nullptr;
    std::vector<host::HostParameter> parameters;
};

/// The host's state. The calls in Calls.h work on it; tests and the command line look at it and set its hooks.
/// There is one at a time.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static Host& Current();

    /// Runs what would be a menu command, and then takes back whatever it left open.
    CommandReport RunCommand(const std::function<void()>& command);

    host::HostHandle Lend();
    /// Clears the handle. Handle 0 is nothing to give back.
    void TakeBack(host::HostHandle& handle);

    Library library = Library::Load();
    Project project = MakeTemplateProject();

    /// Asked before each call, with its name (its selector's, where it has one) and its number in the command, from 1.
    /// True fails the call. One that gives something back or closes it has its effect all the same.
    std::function<bool(std::string_view name, std::int64_t number)> failCall;
    /// Without it a question is answered with Yes.
    std::function<os::Answer(const Message&)> onMessage;
    /// Called when the bar of the progress dialog is set.
    std::function<void(const Progress&)> onProgress;
    bool measureTime = false;

    CommandReport report;
    MainWindow window;
    std::set<host::ResourceId> menus;
    std::map<host::ResourceId, host::HostMenuHandler> menuHandlers;
    std::string debugOutput;

    std::optional<std::vector<GS::UniString>> dialogTexts; ///< of the open dialog's items
    std::optional<ParameterEdit> session;
    std::vector<host::API_Guid> selection;
    bool groupsSuspended = false;
    /// The segments whose GUIDs were handed out in this command, with the profile of each, or 0.
    std::unordered_map<host::API_Guid, std::int32_t> segmentProfiles;

private:
    std::unordered_set<host::HostHandle> lentHandles_;
    host::HostHandle lastHandle_ = 0;
};

/// Its entries work on `Host::Current()`, which is the token too.
const host::HostFunctionTable& GetFunctionTable();

/// A call that gives back or closes what the host lent, which `Host::failCall` cannot stop from taking effect.
bool GivesSomethingBack(std::string_view name);

} // namespace standin
