/*
 * Keeps diagnostic lines in memory in the order written, echoing them to stderr unless that is
 * off.
 */
#include "platform/ErrorLog.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void ErrorLog::Write(std::string line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(std::move(line));
}

bool ErrorLog::HasLineSince(size_t mark, const std::string& line) const {
    // A mark past the end would form an invalid iterator below.
    if (mark > lines_.size()) return false;
    return std::find(lines_.begin() + static_cast<long>(mark), lines_.end(), line) != lines_.end();
}

}  // namespace platform
