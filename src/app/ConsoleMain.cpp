#include "app/ConsoleMain.h"

#include <fstream>
#include <iostream>

#include <unistd.h>

#include "app/App.h"
#include "app/StopSignal.h"
#include "app/console/Console.h"

int runConsoleMain(const std::vector<std::string>& args) {
    std::string error;
    auto options = parseAppOptions(args, error);
    if (!options) {
        std::cerr << "castaway: " << error << '\n'
                  << "usage: castaway console [--data DIR] [--seed N] [--fps N] [--script FILE] [--strict]\n"
                     "                        [--online yes|no] [--ads-ready yes|no] [--api-level N] "
                     "[--memory-mb N]\n";
        return 64;
    }
    std::ifstream script;
    if (options->script) {
        script.open(*options->script);
        if (!script) {
            std::cerr << "castaway: cannot read script " << options->script->string() << '\n';
            return 66;
        }
    }
    stop_signal::install();
    App app(*options);
    app.boot();
    Console console(app, std::cout, options->strict);
    if (!options->script && isatty(STDIN_FILENO))
        std::cerr
            << "Castaway console: one command a line ('help' lists them, docs/console.md explains them); "
               "Ctrl-D or 'quit' ends.\n";
    int code = console.run(options->script ? static_cast<std::istream&>(script) : std::cin);
    app.shutdown();
    return code;
}
