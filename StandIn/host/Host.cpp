#include "host/Host.h"

#include <algorithm>
#include <utility>

using namespace host;

namespace standin {
namespace {

constexpr os::Rect kWindowBounds = {10, 20, 1610, 920};

Host* gCurrentHost = nullptr;

os::Answer Show(Host& host, const Message& message) {
    host.report.messages.push_back(message);
    if (host.onMessage) {
        return host.onMessage(message);
    }
    return message.style == os::MessageStyle::Question ? os::Answer::Yes : os::Answer::Ok;
}

} // namespace

bool CommandReport::CompletedInFull() const {
    return std::ranges::any_of(messages, [](const Message& message) {
        return message.text.starts_with("変換が完了しました。") &&
               message.text.find("処理できなかった要素") == std::string::npos;
    });
}

Host::Host() : window(kWindowBounds, [this](const Message& message) { return Show(*this, message); }) {
    if (gCurrentHost != nullptr) {
        throw std::logic_error("there is a host already");
    }
    gCurrentHost = this;
}

Host::~Host() {
    gCurrentHost = nullptr;
}

Host& Host::Current() {
    return *gCurrentHost;
}

CommandReport Host::RunCommand(const std::function<void()>& command) {
    report = {};
    command();

    if (!lentHandles_.empty()) {
        report.leaks.push_back(std::to_string(lentHandles_.size()) + " extras or handles were not released");
    }
    if (session) {
        report.leaks.emplace_back("a parameter session was left open");
    }
    if (dialogTexts) {
        report.leaks.emplace_back("the progress dialog was left open");
    }
    lentHandles_.clear();
    session.reset();
    dialogTexts.reset();
    segmentProfiles.clear();
    return std::exchange(report, {});
}

HostHandle Host::Lend() {
    lentHandles_.insert(++lastHandle_);
    return lastHandle_;
}

void Host::TakeBack(HostHandle& handle) {
    if (handle != 0 && lentHandles_.erase(handle) == 0) {
        report.leaks.emplace_back("a handle was released twice");
    }
    handle = 0;
}

} // namespace standin
