#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Diagnostic lines of the running game. They never change play; the console reads them back.
// Only the most recent lines are kept in memory, so a game that runs for hours (every load of
// the gameplay scene writes a few) holds a log of the same size as one that has just started.
class ErrorLog {
  public:
    void Write(std::string line);
    // The lines still kept, oldest first: every line when fewer than kKeptLines were written.
    const std::vector<std::string>& Lines() const { return lines_; }
    // How many lines were ever written; a mark for HasLineSince.
    size_t written() const { return written_; }
    // Lines after `mark` only (a count of written()), so a script sees what happened since it
    // began; of those, the ones still kept.
    bool HasLineSince(size_t mark, const std::string& line) const;
    void SetEcho(bool echo) { echo_ = echo; }

    // Lines kept at least; past twice as many, the oldest half goes.
    static constexpr size_t kKeptLines = 1000;

  private:
    std::vector<std::string> lines_;
    size_t written_ = 0;
    bool echo_ = true;
};

}  // namespace platform
