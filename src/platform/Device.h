#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class NetworkMode { Auto, On, Off };

// What the game asks of the device: reachability, store pages, quitting, the pointer lock, the
// clock.
class Device {
  public:
    explicit Device(NetworkMode network = NetworkMode::Auto) : network_(network) {}
    virtual ~Device() = default;

    // `auto` asks the system whether any interface other than loopback has a default route.
    virtual bool IsNetworkReachable() const;
    // Hands the address to the system opener as one argument; no shell sees it. Only http(s)
    // addresses are opened. Returns false when nothing could be started.
    bool OpenUrl(const std::string& url);
    virtual void Quit() { quitRequested_ = true; }
    virtual void ReleasePointerLock() { pointerLocked_ = false; }
    virtual void LockPointer() { pointerLocked_ = true; }
    // Seconds since 1970-01-01 UTC.
    virtual int64_t UtcNowSeconds() const;
    // The languages the player has asked the system for, first choice first ("de_DE.UTF-8",
    // "fr"): from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the C library reads them.
    virtual std::vector<std::string> PreferredLocales() const;

    bool quitRequested() const { return quitRequested_; }
    bool pointerLocked() const { return pointerLocked_; }
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
    void SetNetworkMode(NetworkMode m) { network_ = m; }
    // Headless runs record the address instead of starting a browser.
    void SetOpensUrls(bool opens) { opensUrls_ = opens; }

  protected:
    // Starts the system's opener on an address already checked; false if it cannot start.
    virtual bool LaunchOpener(const std::string& url);

  private:
    NetworkMode network_;
    bool quitRequested_ = false;
    bool pointerLocked_ = false;
    bool opensUrls_ = true;
    std::string lastOpenedUrl_;
};

}  // namespace platform
