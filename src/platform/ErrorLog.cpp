/*
 * Appends diagnostic lines to a bounded buffer and counts each write, so a mark keeps its meaning
 * after old lines are dropped.
 */
#include "platform/ErrorLog.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void ErrorLog::Write(std::string line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (lines_.size() >= 2 * kKeptLines) {
        lines_.erase(lines_.begin(), lines_.end() - static_cast<long>(kKeptLines));
    }
    lines_.push_back(std::move(line));
    ++written_;
}

bool ErrorLog::HasLineSince(size_t mark, const std::string& line) const {
    if (mark > written_) return false;
    const size_t first = written_ - lines_.size();  // the count of the oldest line kept
    // After 2001 writes 1001 lines are kept and `first` is 1000: mark 1500 starts at index 500,
    // mark 10 at 0.
    const size_t from = mark > first ? mark - first : 0;
    return std::find(lines_.begin() + static_cast<long>(from), lines_.end(), line) != lines_.end();
}

}  // namespace platform
