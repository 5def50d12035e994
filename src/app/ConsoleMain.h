#pragma once
#include <ostream>
#include <string>
#include <vector>

// Runs `castaway console [options]` with the arguments after "console"; returns the exit status
// (--help prints the usage and returns 0).
int runConsoleMain(const std::vector<std::string>& args);

// The console's usage: its options, what it reads and its exit statuses.
void printConsoleUsage(std::ostream& out);
