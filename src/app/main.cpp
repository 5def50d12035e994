#include <string>
#include <vector>

#include "app/ConsoleMain.h"

// `castaway console ...` runs the headless console; until the desktop client exists, a plain
// `castaway` runs the console too.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "console") args.erase(args.begin());
    return runConsoleMain(args);
}
