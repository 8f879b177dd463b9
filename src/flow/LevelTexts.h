#pragma once

#include <string>
#include <string_view>

// A level's words live in the text tables under its number: "level.07.mission" for its
// briefing, "level.07.prompt.2" for the words of its prompt slot 2, "level.07.step.1" for the
// first step of its hint panel, and "level.07.<what>" for words of its own.
inline std::string LevelTextKey(int level, std::string_view part) {
    std::string number = std::to_string(level);
    if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
    return "level." + number + "." + std::string(part);
}
