/*
 * Turns the command line into options: a parse error ends with exit code 2, help or version with
 * 0, and otherwise the result of the game run becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "prankhouse: " << error << "\n" << app::UsageText();
        return 2;
    }
    // Help is tested before version, so giving both prints just the usage text.
    if (options->help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "prankhouse " << PRANKHOUSE_VERSION << "\n";
        return 0;
    }
    return app::RunGame(*options, std::cout, std::cerr);
}
