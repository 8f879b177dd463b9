/*
 * Checks where the game finds its data folder and which locales the platform reports. The folder
 * tests give app::FindGameFiles a program path and a source tree, first in a scratch tree that
 * changes between calls, then with this build's own paths. The locale test rewrites four
 * environment variables of the process for each row and asks the same Device again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameFiles.h"
#include "platform/Device.h"

namespace fs = std::filesystem;

TEST(GameFiles, an_installed_game_reads_its_share_folder_and_a_build_its_source_tree) {
    fs::path root = fs::temp_directory_path() / ("prankhouse-files-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path prefix = root / "usr", source = root / "source" / "data";
    fs::create_directories(prefix / "bin");
    fs::create_directories(source / "text");
    fs::path program = prefix / "bin" / "prankhouse";

    EXPECT_EQ(app::FindGameFiles(program, source), source) << "not installed: the source tree";
    fs::create_directories(prefix / "share" / "prankhouse" / "text");
    EXPECT_EQ(app::FindGameFiles(program, source), prefix / "share" / "prankhouse");
    // Without a program path there is no prefix to look under, so the source tree answers even
    // though the share folder now exists.
    EXPECT_EQ(app::FindGameFiles({}, source), source);
    fs::remove_all(source);
    EXPECT_EQ(app::FindGameFiles(root / "elsewhere" / "bin" / "prankhouse", source), fs::path());
    fs::remove_all(root);
}

TEST(GameFiles, this_build_finds_the_tables_of_its_source_tree) {
    fs::path found = app::FindGameFiles(app::ProgramFile(), app::SourceGameFiles());
    EXPECT_TRUE(fs::exists(found / "text" / "en.txt")) << found;
}

TEST(PreferredLocales, come_from_the_variables_the_c_library_reads_and_a_c_locale_names_none) {
    struct Case {
        const char *language, *all, *messages, *lang;
        std::vector<std::string> locales;
    };
    // The entries of LANGUAGE, split at the colons, come before the locale itself, but a locale of
    // C silences them too.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE.UTF-8"}},
        {nullptr, "fr_FR", nullptr, "de_DE", {"fr_FR"}},
        {nullptr, nullptr, "ru_RU", "de_DE", {"ru_RU"}},
        {"pt_BR:es", nullptr, nullptr, "en_US.UTF-8", {"pt_BR", "es", "en_US.UTF-8"}},
        {"pt_BR", nullptr, nullptr, "C", {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
    };
    // A null has to unset the variable, or the value from the row before would still count.
    auto set = [](const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    platform::Device device;
    for (const Case& c : cases) {
        set("LANGUAGE", c.language);
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        EXPECT_EQ(device.PreferredLocales(), c.locales) << (c.lang ? c.lang : "(no LANG)");
    }
}
