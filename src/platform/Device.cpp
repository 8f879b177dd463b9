#include "platform/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace platform {

bool Device::IsNetworkReachable() const {
    switch (network_) {
        case NetworkMode::On:
            return true;
        case NetworkMode::Off:
            return false;
        case NetworkMode::Auto:
            break;
    }
    // A default route (destination 00000000) on a non-loopback interface means a network is there.
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // header
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination;
        fields >> iface >> destination;
        if (iface != "lo" && destination == "00000000") return true;
    }
    return false;
}

bool Device::OpenUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    lastOpenedUrl_ = url;
    if (!opensUrls_) return true;
    return LaunchOpener(url);
}

bool Device::LaunchOpener(const std::string& url) {
    char opener[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {opener, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the opener when it ends, so no zombie is left behind and the frame never waits for it.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

int64_t Device::UtcNowSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<std::string> Device::PreferredLocales() const {
    auto variable = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    std::string locale = variable("LC_ALL");
    if (locale.empty()) locale = variable("LC_MESSAGES");
    if (locale.empty()) locale = variable("LANG");
    // As the C library has it: a plain "C" locale speaks no language, whatever LANGUAGE says.
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::vector<std::string> locales;
    std::stringstream list(variable("LANGUAGE"));
    for (std::string item; std::getline(list, item, ':');) {
        if (!item.empty()) locales.push_back(item);
    }
    locales.push_back(locale);
    return locales;
}

}  // namespace platform
