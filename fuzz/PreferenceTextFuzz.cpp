// Any bytes at all as a preferences file: the parser must not fail, what it keeps must survive
// being saved and read again unchanged, and what it reports must be printable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "platform/PreferenceText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view content(reinterpret_cast<const char*>(data), size);
    platform::PreferenceText text = platform::ParsePreferenceText(content);
    int lastLine = 0;
    for (const auto& skipped : text.skipped) {
        Require(skipped.line > lastLine);
        Require(Printable(skipped.text));
        lastLine = skipped.line;
    }
    std::string saved;
    for (const auto& [key, value] : text.values) {
        Require(platform::IsValidPreferenceKey(key));
        saved += key + "=" + std::to_string(value) + "\n";
    }
    platform::PreferenceText again = platform::ParsePreferenceText(saved);
    Require(again.skipped.empty());
    Require(again.values == text.values);
    return 0;
}
