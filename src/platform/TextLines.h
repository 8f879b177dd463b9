#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The lines of a text file as any editor may have saved it: LF, CRLF and CR line ends, and a
// leading byte-order mark that is no part of the first line.
class TextLines {
  public:
    explicit TextLines(std::string_view content);
    // The next line without its end; false when there is none.
    bool Next(std::string_view& line);
    int number() const { return number_; }  // 1-based, of the line Next gave last

  private:
    std::string_view rest_;
    int number_ = 0;
};

// More bad lines than this in one file are counted, not quoted: a file of junk would else fill
// the log with a line for each of its own.
inline constexpr size_t kQuotedBadLines = 20;

}  // namespace platform
