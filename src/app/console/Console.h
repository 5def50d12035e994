#pragma once
#include <istream>
#include <ostream>
#include <string_view>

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
    int exitCode() const { return exitCode_; }

private:
    App& app_;
    std::ostream& out_;
    bool strict_;
    int exitCode_ = 0;
    ConsoleCommandTable commands_;
};
