#include <string>
#include <vector>

#include "app/ClientMain.h"
#include "app/ConsoleMain.h"

// `castaway console ...` runs the headless console; a plain `castaway ...` the desktop client.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "console") {
        args.erase(args.begin());
        return runConsoleMain(args);
    }
    return runClientMain(args);
}
