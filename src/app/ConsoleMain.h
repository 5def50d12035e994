#pragma once
#include <string>
#include <vector>

// Runs `castaway console [options]` with the arguments after "console"; returns the exit status.
int runConsoleMain(const std::vector<std::string>& args);
