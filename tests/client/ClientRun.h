#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace client {

// One run of the desktop client on a console script under a virtual X display with Mesa's software
// renderer, in a data folder of its own, and what it printed (standard output and error).
class ClientRun {
public:
    // Writes `script` and runs the client on it in a `window` window on a `screen` display,
    // with `options` (more client options) added.
    void start(const std::string& script, const std::string& window, const std::string& screen,
               const std::string& options = "") {
        std::ofstream(dir.path() / "script.txt") << script;
        const std::string command = "xvfb-run -a -s '-screen 0 " + screen +
                                    "x24' env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "
                                    "'" CASTAWAY_BINARY "' --window " + window + " " + options +
                                    " --data '" + (dir.path() / "data").string() + "' --script '" +
                                    (dir.path() / "script.txt").string() + "' > '" +
                                    (dir.path() / "out.txt").string() + "' 2>&1";
        status = std::system(command.c_str());
        std::ifstream in(dir.path() / "out.txt");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    std::string output() const {
        std::string all;
        for (const auto& l : lines) all += l + '\n';
        return all;
    }
    // The index of the first line at or after `from` that starts with `prefix`, or lines.size().
    size_t find(const std::string& prefix, size_t from = 0) const {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        return lines.size();
    }
    // The position of an "at X Y Z" line.
    std::vector<double> positionOf(size_t line) const {
        std::istringstream in(lines[line].substr(3));
        double x = 0, y = 0, z = 0;
        in >> x >> y >> z;
        return {x, y, z};
    }

    support::TempDir dir;
    int status = -1;
    std::vector<std::string> lines;
};

}  // namespace client
