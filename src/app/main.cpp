#include "app/Options.h"
#include "app/Program.h"

// On Android this renames main to SDL_main, which SDL's activity calls in libmain.so.
#include <SDL_main.h>

#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "druse: " << error << "\n" << app::UsageText();
        return 2;
    }
    return app::RunProgram(*options, std::cout, std::cerr);
}
