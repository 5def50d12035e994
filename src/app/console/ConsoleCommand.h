#pragma once
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/console/ConsoleLine.h"

class App;

// What a command works with: the app, the output, and the error it reports.
struct ConsoleContext {
    App& app;
    std::ostream& out;
    std::string error;            // set by fail(); the console prints it as "error: ..."
    std::optional<int> quitCode;  // set by quit

    // Records the command's failure; returns false so that commands can `return ctx.fail(...)`.
    bool fail(std::string what) {
        error = std::move(what);
        return false;
    }
};

// A console command: the words after its name; returns false after ctx.fail().
using ConsoleCommandFn = std::function<bool(ConsoleContext& ctx, const std::vector<ConsoleWord>& args)>;

// A command's usage line, what it runs, and what `help NAME` says of it: one sentence on what it
// does and an example line.
struct ConsoleCommand {
    std::string usage;
    ConsoleCommandFn run;
    std::string summary;
    std::string example;
};

using ConsoleCommandTable = std::map<std::string, ConsoleCommand>;

// Each group of commands adds its own to the table.
void addSessionCommands(ConsoleCommandTable& table);
void addPrefCommands(ConsoleCommandTable& table);
void addItemCommands(ConsoleCommandTable& table);
void addObjectCommands(ConsoleCommandTable& table);
void addInventoryCommands(ConsoleCommandTable& table);
void addServiceCommands(ConsoleCommandTable& table);
void addPlayCommands(ConsoleCommandTable& table);
void addFindCommands(ConsoleCommandTable& table);
void addScreenshotCommands(ConsoleCommandTable& table);
void addWindowInputCommands(ConsoleCommandTable& table);
void addFrontEndCommands(ConsoleCommandTable& table);
void addPointerCommands(ConsoleCommandTable& table);
void addWalkCommands(ConsoleCommandTable& table);
void addAnimationCommands(ConsoleCommandTable& table);
void addDrawCommands(ConsoleCommandTable& table);
