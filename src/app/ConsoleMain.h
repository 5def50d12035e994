#pragma once
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// Runs `castaway console [options]` with the arguments after "console"; returns the exit status
// (--help prints the usage and returns 0).
int runConsoleMain(const std::vector<std::string>& args);

// The console's usage: its options, what it reads and its exit statuses.
void printConsoleUsage(std::ostream& out);
struct AppOptions;
// Opens the options' script, if any, into `script`; false (with a line on standard error) when it
// cannot be read.
bool openScript(const AppOptions& options, std::ifstream& script);
