#include "app/Options.h"
#include "app/Program.h"
#include "engine/text/utf8.h"

// On Android this renames main to SDL_main, which SDL's activity calls in libmain.so.
#include <SDL_main.h>

#include <csignal>
#include <iostream>

#ifdef __ANDROID__
#include <SDL_log.h>

#include <sstream>
#endif

int main(int argc, char** argv) {
    // A reader that closes standard output early must not kill the game before it saves: the
    // failed write is noticed instead and ends the run as a quit.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error;
    const auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "druse: " << engine::SanitizeUtf8(error) << "\n" << app::UsageText();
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
