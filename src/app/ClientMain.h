#pragma once
#include <string>
#include <vector>

// Runs the desktop client `castaway [--window WxH] [--fullscreen] [console options]`; without a
// display it says so in one line and runs the console instead. Returns the exit status.
int runClientMain(const std::vector<std::string>& args);
