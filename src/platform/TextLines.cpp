/*
 * Cuts text into lines by shrinking one view, copying nothing, so the text must outlive the lines.
 */
#include "platform/TextLines.h"

namespace platform {

TextLines::TextLines(std::string_view content) : rest_(content) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        rest_.remove_prefix(kByteOrderMark.size());
    }
}

bool TextLines::Next(std::string_view& line) {
    if (rest_.empty()) return false;
    size_t end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
        rest_ = {};
    } else {
        // CRLF counts as one end: a, CRLF, CRLF, b gives three lines, not five.
        bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
        rest_.remove_prefix(end + (crlf ? 2 : 1));
    }
    ++number_;
    return true;
}

}  // namespace platform
