#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/ConsoleCommand.h"

class App;

// The headless console: runs one command a line against the app and prints what it answers.
class Console {
public:
    Console(App& app, std::ostream& out, bool strict);

    // Runs one line; returns false once the console should stop (quit, or an error with --strict).
    bool execute(std::string_view line);
    // Runs every line of `in` until its end or a stop; returns the exit status.
    int run(std::istream& in);
    // Shuts the app down; changes that could not be saved then are an error line and, with
    // --strict, exit status 1 unless `code` (run()'s) is already another. Returns the exit status.
    int shutDown(int code);
    int exitCode() const { return exitCode_; }

private:
    // `help` lists every usage; `help NAME` prints NAME's usage, summary and example.
    bool help(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) const;
    static std::string errorLine(std::string_view what);

    App& app_;
    std::ostream& out_;
    bool strict_;
    int exitCode_ = 0;
    ConsoleCommandTable commands_;
};
