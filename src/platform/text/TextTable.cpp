/*
 * Reads a table of "key = text" lines and collects what is wrong with it instead of stopping at
 * the first problem. ReadTextTable fetches the file and hands its content to ParseTextTable, which
 * skips blank lines and comments and passes the others to CheckLine. That checks the bytes first,
 * then the key, the length and the escapes. Good lines enter the table even when others have
 * problems, so a caller must look at `problems` to know whether it is whole.
 */
#include "platform/text/TextTable.h"

#include "platform/GuardedFile.h"
#include "platform/PrintableExcerpt.h"
#include "platform/TextLines.h"

namespace platform {

namespace {

// The result is a view into `s` and lives no longer than the text behind it.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The byte offset of the first thing in `line` that is no printable UTF-8 text (a broken or
// overlong sequence, a surrogate, a control character other than tab), or npos.
size_t FirstBadByte(std::string_view line) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(line[i]); };
    for (size_t i = 0; i < line.size();) {
        unsigned char c = byte(i);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) return i;
            ++i;
            continue;
        }
        // The lead byte gives the length. C0 and C1 could only start overlong forms, F5 and above
        // lie past Unicode, and 80 to BF are continuation bytes, so all of these get 0.
        size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                        : c >= 0xE0 && c <= 0xEF ? 3
                        : c >= 0xF0 && c <= 0xF4 ? 4
                                                 : 0;
        // This also keeps the reads below inside the line when a sequence is cut off at its end.
        if (length == 0 || i + length > line.size()) return i;
        unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
        // After E0 a lower second byte would encode something below U+0800, which fits in two
        // bytes; F0 has the same limit for U+10000.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
        if (byte(i + 1) < lo || byte(i + 1) > hi) return i;
        for (size_t k = 2; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return i;
        }
        if (c == 0xC2 && byte(i + 1) <= 0x9F) return i;  // the C1 control characters
        i += length;
    }
    return std::string_view::npos;
}

bool KeyPartChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// "\n" and "\\"; false with the escape in `bad` for any other.
bool Unescape(std::string_view text, std::string& out, std::string& bad) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // '\0' stands for the end of the text. CheckLine has already refused lines with a real
        // one.
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            // The whole character after it, which may take more than one byte.
            size_t end = i + 2;
            // Takes in continuation bytes so that the message does not quote half a character: for
            // a backslash before "é" (C3 A9), `end` moves from 2 to 3 bytes past the backslash.
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            bad = std::string(text.substr(i, next ? end - i : 1));
            return false;
        }
        // Skips the second character of the escape, so in "\\\\n" the second backslash does not
        // begin another one.
        ++i;
    }
    return true;
}

// The problem with one line, or an empty string when it is a good one (its key and text set).
std::string CheckLine(std::string_view raw, std::string_view& key, std::string& text) {
    // Checks the untrimmed line so that the column counts from its true start. Columns count bytes
    // from 1, not characters.
    if (size_t bad = FirstBadByte(raw); bad != std::string_view::npos) {
        return "a byte that is no UTF-8 text, at column " + std::to_string(bad + 1) + ": \"" +
               PrintableExcerpt(raw) + "\"";
    }
    std::string_view line = Trim(raw);
    // The first '=' divides the line and later ones belong to the text: "sum = a=b" gives the key
    // "sum" and the text "a=b".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return "no '=' between a key and its text: \"" + PrintableExcerpt(raw) + "\"";
    key = Trim(line.substr(0, eq));
    if (!IsValidTextKey(key)) {
        return "\"" + PrintableExcerpt(key) +
               "\" is no key (lower-case letters, digits, '-' and '_' in parts joined by dots)";
    }
    std::string_view value = Trim(line.substr(eq + 1));
    // Measured before the escapes are resolved, so a "\n" counts as two bytes.
    if (value.size() > kTextLimit)
        return "the text of \"" + std::string(key) + "\" is longer than " +
               std::to_string(kTextLimit) + " bytes";
    std::string escape;
    if (!Unescape(value, text, escape)) {
        return "\"" + escape + "\" in the text of \"" + std::string(key) +
               "\" is no escape (\\n breaks the line, \\\\ is a backslash)";
    }
    return {};
}

}  // namespace

bool IsValidTextKey(std::string_view key) {
    if (key.empty() || key.front() == '.' || key.back() == '.') return false;
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '.') {
            // Looking back is within bounds because a leading dot was refused above. This catches
            // empty parts, as in "menu..start".
            if (key[i - 1] == '.') return false;
        } else if (!KeyPartChar(key[i])) {
            return false;
        }
    }
    return true;
}

TextTable ParseTextTable(std::string_view content, std::string source) {
    TextTable table;
    table.source = std::move(source);
    TextLines lines(content);
    std::string_view raw;
    while (lines.Next(raw)) {
        const int number = lines.number();
        std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || trimmed.front() == '#') {
            // A comment need not be text, but a comment in another encoding says the whole file
            // is in it.
            if (size_t bad = FirstBadByte(raw); bad != std::string_view::npos)
                table.problems.push_back({number, "a byte that is no UTF-8 text, at column " +
                                                      std::to_string(bad + 1) + ": \"" +
                                                      PrintableExcerpt(raw) + "\""});
            continue;
        }
        std::string_view key;
        std::string text;
        std::string problem = CheckLine(raw, key, text);
        if (problem.empty()) {
            // The first good line with a key keeps it; a repeat is reported and its text dropped.
            // A line refused by CheckLine does not claim its key, so a later good one may still
            // give it.
            if (auto it = table.lines.find(key); it != table.lines.end()) {
                problem = "the key \"" + std::string(key) + "\" was given already on line " +
                          std::to_string(it->second);
            }
        }
        if (!problem.empty()) {
            table.problems.push_back({number, std::move(problem)});
            continue;
        }
        // Both maps are filled together, so each entry has the line number that a repeat's message
        // needs.
        table.lines.emplace(std::string(key), number);
        table.entries.emplace(std::string(key), std::move(text));
    }
    return table;
}

TextTable ReadTextTable(const std::filesystem::path& file) {
    GuardedRead read = ReadGuardedFile(file, kTextTableSizeLimit);
    if (read.outcome != GuardedRead::Outcome::Read) {
        TextTable table;
        table.source = file.string();
        const bool missing = read.outcome == GuardedRead::Outcome::Missing;
        // A file that cannot be read still yields a table, with no entries and one problem. Its
        // line is 0 because the lines of a file that was read count from 1.
        table.problems.push_back(
            {0, missing ? "it cannot be read (No such file or directory)" : read.why});
        return table;
    }
    return ParseTextTable(read.content, file.string());
}

}  // namespace platform
