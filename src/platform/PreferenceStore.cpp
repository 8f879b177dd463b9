#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/ErrorLog.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A file that holds bytes no text editor would write is not ours to parse line by line.
bool LooksBinary(const std::string& content) {
    for (unsigned char ch : content) {
        if (ch == 0 || (ch < 0x20 && ch != '\n' && ch != '\r' && ch != '\t')) return true;
    }
    return false;
}

std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path folder, ErrorLog& log)
    : folder_(std::move(folder)), log_(log) {
    if (folder_.empty()) return;
    file_ = folder_ / "prefs";
    std::error_code ec;
    fs::create_directories(folder_, ec);  // a failure here shows up, clearly, at the first save
    Load();
}

bool PreferenceStore::IsValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char ch : key) {
        if (ch <= 0x20 || ch >= 0x7f || ch == '=') return false;
    }
    return true;
}

std::optional<int32_t> PreferenceStore::ParseValue(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

void PreferenceStore::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream buf;
    if (in) buf << in.rdbuf();
    if (!in || in.bad() || fs::is_directory(file_, ec)) {
        MoveAside(std::string("it cannot be read (") + std::strerror(errno) + ")");
        return;
    }
    std::string content = buf.str();
    if (LooksBinary(content)) {
        MoveAside("it is not a text file");
        return;
    }
    std::istringstream lines(content);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string t = Trim(line);
        if (t.empty()) continue;
        size_t eq = t.find('=');
        std::optional<int32_t> value;
        std::string key;
        if (eq != std::string::npos) {
            key = Trim(std::string_view(t).substr(0, eq));
            value = ParseValue(Trim(std::string_view(t).substr(eq + 1)));
        }
        if (!value || !IsValidKey(key)) {
            log_.Write("preferences: " + file_.string() + " line " + std::to_string(number) +
                       " is not a key=32-bit-integer line and was skipped: \"" + t + "\"");
            continue;
        }
        values_[key] = *value;
    }
}

void PreferenceStore::MoveAside(const std::string& why) {
    fs::path aside = folder_ / ("prefs.corrupt-" + std::to_string(std::time(nullptr)));
    std::error_code ec;
    fs::rename(file_, aside, ec);
    std::string where = ec ? "it could not be moved aside (" + ec.message() + ")"
                           : "it was moved to " + aside.string();
    log_.Write("preferences: " + file_.string() + " was not loaded because " + why + "; " + where +
               "; the game starts from default values");
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
    if (!IsValidKey(key)) {
        log_.Write("preferences: the key \"" + std::string(key) +
                   "\" cannot be stored (keys are printable and have no '=' or spaces)");
        return false;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    dirty_ = true;
    ++version_;
    return true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    ++version_;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
    ++version_;
}

void PreferenceStore::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    if (file_.empty()) return;  // a store that lives in memory only
    // A failed write is reported once; the values stay in memory and the next change tries again.
    bool ok = WriteFile();
    if (!ok && !lastWriteFailed_) {
        log_.Write("preferences: cannot save to " + file_.string() + " (" + std::strerror(errno) +
                   "); the game goes on with the values in memory");
    }
    lastWriteFailed_ = !ok;
}

bool PreferenceStore::WriteFile() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::string content;
    for (auto& [k, v] : values_) content += k + "=" + std::to_string(v) + "\n";
    fs::path tmp = folder_ / ("prefs.tmp-" + std::to_string(::getpid()));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ::close(fd);
    if (ok && ::rename(tmp.c_str(), file_.c_str()) == 0) {
        int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }
    if (ok) savedErrno = errno;
    ::unlink(tmp.c_str());
    errno = savedErrno;
    return false;
}

}  // namespace platform
