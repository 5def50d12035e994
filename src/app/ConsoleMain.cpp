/*
 * Runs the headless console from its arguments to its exit status, and holds the usage text and
 * the script opening that the desktop client uses too. The steps go from cheap to costly: help,
 * options, script, signal handlers, App, and then a Console over the script or standard input. A
 * bad option or an unreadable script returns its own status before an App exists, so the data
 * folder is not claimed for a start that cannot go on.
 */
#include "app/ConsoleMain.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "app/App.h"
#include "app/StopSignal.h"
#include "app/console/Console.h"

namespace {

// sysexits: a bad command line, an input file that cannot be read.
constexpr int kUsageError = 64;
constexpr int kNoInput = 66;
// sysexits: try again later (another running game holds the data folder).
constexpr int kTryAgainLater = 75;

// Compares whole words at any position, so even "--data --help" prints the usage.
bool asksForHelp(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

}  // namespace

// Takes the stream because the same text goes to standard output when asked for and to standard
// error after a bad option.
void printConsoleUsage(std::ostream& out) {
    // The defaults and ranges are written out by hand: a change in AppOptions or parseAppOptions,
    // such as the 1 to 1000 of --fps, must be repeated here.
    out << "usage: castaway console [--data DIR] [--seed N] [--fps N] [--script FILE] [--strict]\n"
           "                        [--online yes|no] [--ads-ready yes|no] [--api-level N] [--memory-mb N]\n"
           "                        [--clock \"YYYY-MM-DD HH:MM:SS\"] [--lang en|zh]\n"
           "       castaway console --help\n"
           "Runs the game headless and reads one command a line from standard input (or FILE);\n"
           "'help' lists the commands, 'help COMMAND' explains one, docs/console.md has them all.\n"
           "  --data DIR         save data folder (default $XDG_DATA_HOME/castaway or "
           "~/.local/share/castaway)\n"
           "  --seed N           seed of every random draw (default 1)\n"
           "  --fps N            frames per second of the fixed frame time, 1 to 1000 (default 60)\n"
           "  --script FILE      read the commands from FILE\n"
           "  --strict           the first error line ends the console with exit status 2\n"
           "  --online yes|no, --ads-ready yes|no, --api-level N (1 to 999), --memory-mb N\n"
           "                     device facts for the ads (defaults yes, yes, 30, 4096)\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"  the local date and time the game reads (default: the "
           "system's)\n"
           "  --lang en|zh       the language shown this session (default: the one chosen in the\n"
           "                     settings, else the locale's: zh... is Chinese, any other English)\n"
           "Exit status: 0, or the code given to quit; 2 after an error with --strict; 64 for a bad\n"
           "option; 66 when the script cannot be read.\n";
}

bool openScript(const AppOptions& options, std::ifstream& script) {
    // No script counts as success and leaves the stream closed, so callers must look at
    // `options.script` before they read from it.
    if (!options.script) return true;
    std::error_code ec;
    // Tested on its own because opening a directory for reading can succeed on Linux and fail only
    // at the first read. With `ec` a missing path does not throw; it gives false here and then
    // fails to open.
    const bool directory = std::filesystem::is_directory(*options.script, ec);
    if (!directory) script.open(*options.script);
    if (!directory && script) return true;
    std::cerr << "castaway: cannot read script " << options.script->string()
              << (directory ? " (it is a directory)" : "") << '\n';
    return false;
}

int runConsoleMain(const std::vector<std::string>& args) {
    if (asksForHelp(args)) {
        printConsoleUsage(std::cout);
        return 0;
    }
    std::string error;
    auto options = parseAppOptions(args, error);
    if (options) options->systemLanguage = engine::systemLanguage();
    if (!options) {
        std::cerr << "castaway: " << error << '\n';
        printConsoleUsage(std::cerr);
        return kUsageError;
    }
    std::ifstream script;
    if (!openScript(*options, script)) return kNoInput;
    // Installed before the App is built, so that a signal during the start is recorded and does
    // not end the process halfway.
    stop_signal::install();
    std::unique_ptr<App> started;
    try {
        started = std::make_unique<App>(*options);
    } catch (const DataFolderInUse& e) {
        std::cerr << "castaway: " << e.what() << '\n';
        return kTryAgainLater;
    }
    App& app = *started;
    app.boot();
    Console console(app, std::cout, options->strict);
    // Shown only to a person at a terminal, and on standard error, so that standard output carries
    // just what the commands print.
    if (!options->script && isatty(STDIN_FILENO))
        std::cerr
            << "Castaway console: one command a line ('help' lists them, docs/console.md explains them); "
               "Ctrl-D or 'quit' ends.\n";
    const int code = console.run(options->script ? static_cast<std::istream&>(script) : std::cin);
    // run()'s status goes through shutDown(), which saves and with --strict turns a 0 into 1 when
    // changes stay unsaved.
    return console.shutDown(code);
}
