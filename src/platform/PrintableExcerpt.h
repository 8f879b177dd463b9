#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` fit for one log line: bytes outside printable ASCII as \xNN (\t, \r and \n by name),
// cut after `limit` bytes of input with "..." to show it was.
std::string PrintableExcerpt(std::string_view text, size_t limit = 60);

}  // namespace platform
