#include "app/Options.h"
#include "app/Program.h"

// On Android this renames main to SDL_main, which SDL's activity calls in libmain.so.
#include <SDL_main.h>

#include <iostream>

#ifdef __ANDROID__
#include <SDL_log.h>

#include <sstream>
#endif

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "druse: " << error << "\n" << app::UsageText();
        return 2;
    }
#ifdef __ANDROID__
    // Standard error goes nowhere on a phone: what the program says there goes to its log.
    std::ostringstream said;
    const int status = app::RunProgram(*options, std::cout, said);
    if (!said.str().empty()) SDL_Log("%s", said.str().c_str());
    return status;
#else
    return app::RunProgram(*options, std::cout, std::cerr);
#endif
}
