#pragma once

#include <string>
#include <vector>

namespace platform {

// Diagnostic lines of the running game. They never change play; the console reads them back.
class ErrorLog {
  public:
    void Write(std::string line);
    const std::vector<std::string>& Lines() const { return lines_; }
    // Lines after `mark` only, so a script sees what happened since it began.
    bool HasLineSince(size_t mark, const std::string& line) const;
    void SetEcho(bool echo) { echo_ = echo; }

  private:
    std::vector<std::string> lines_;
    bool echo_ = true;
};

}  // namespace platform
