#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RgbPicture.h"
#include "support/TempDir.h"

// The desktop client's pacing of a scripted run: with --draw-every N the window draws one frame in
// N while the game runs every frame, and a screenshot still draws the frame the script has reached.
namespace {

struct ClientRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs the client under a virtual display with `options` on a fresh data folder and `script`.
ClientRun client(const support::TempDir& dir, const std::string& options, const std::string& script) {
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    const std::string command =
        "xvfb-run -a -s '-screen 0 640x360x24' env LIBGL_ALWAYS_SOFTWARE=1 '" CASTAWAY_BINARY
        "' --window 640x360 " +
        options + " --data '" + (dir.path() / "data").string() + "' --script '" + file.string() + "' > '" +
        (dir.path() / "out.txt").string() + "' 2>&1";
    // Four virtual displays started in quick succession: xvfb-run stops each without waiting for
    // it, and now and then the next one's display does not answer. That run says so and is made
    // again; every other outcome counts.
    ClientRun run;
    for (int attempt = 0; attempt < 3; ++attempt) {
        run = ClientRun{};
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(dir.path() / "out.txt");
        bool noDisplay = false;
        for (std::string line; std::getline(in, line);) {
            noDisplay = noDisplay || line.find("castaway: no usable display") == 0;
            run.lines.push_back(line);
        }
        if (!noDisplay) break;
    }
    return run;
}

// The numbers of the script's `drawn` lines, in order.
std::vector<long> drawnCounts(const ClientRun& run) {
    std::vector<long> counts;
    for (const std::string& line : run.lines)
        if (line.rfind("drawn ", 0) == 0) counts.push_back(std::stol(line.substr(6)));
    return counts;
}

std::string joined(const ClientRun& run) {
    std::string all;
    for (const auto& line : run.lines) all += line + '\n';
    return all;
}

TEST(ClientDrawPacing, TheWindowDrawsOneFrameInNAndScreenshotsStillShowTheScene) {
    struct Case {
        const char* options;
        long drawnIn60Frames;
    };
    for (const Case c :
         {Case{"", 60}, Case{"--draw-every 1", 60}, Case{"--draw-every 10", 6}, Case{"--draw-every 25", 2}}) {
        SCOPED_TRACE(std::string("options '") + c.options + "'");
        support::TempDir dir;
        const std::string shot = (dir.path() / "privacy.png").string();
        // 25 does not divide 60: the 60 frames from frame 10 draw at 25 and 50.
        const ClientRun run =
            client(dir, c.options, "frames 10\ndrawn\nframes 60\ndrawn\nscreenshot " + shot + "\ndrawn\n");
        ASSERT_EQ(run.status, 0) << joined(run);
        const std::vector<long> drawn = drawnCounts(run);
        ASSERT_EQ(drawn.size(), 3u) << joined(run);
        EXPECT_EQ(drawn[1] - drawn[0], c.drawnIn60Frames);
        EXPECT_EQ(drawn[2], drawn[1]) << "a screenshot is not one of the paced frames";
        support::RgbPicture picture;
        ASSERT_TRUE(picture.load(shot)) << joined(run);
        // The privacy screen's dialog on the scene: far from a flat fill.
        long busy = 0;
        for (int y = 0; y < picture.height; y += 2)
            for (int x = 0; x < picture.width; x += 2) {
                const unsigned char* p = picture.at(x, y);
                const unsigned char* q = picture.at(picture.width / 2, picture.height / 2);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++busy;
            }
        EXPECT_GT(busy, picture.width * picture.height / 4 / 50);
    }
}

TEST(ClientDrawPacing, ABadFrameCountIsRefusedBeforeTheWindowOpens) {
    for (const char* bad :
         {"--draw-every 0", "--draw-every x", "--draw-every -3", "--draw-every 1000001", "--draw-every"}) {
        SCOPED_TRACE(bad);
        support::TempDir dir;
        const ClientRun run = client(dir, bad, "frames 1\n");
        EXPECT_EQ(run.status, 64) << joined(run);
        EXPECT_NE(joined(run).find("--draw-every needs a number of frames"), std::string::npos)
            << joined(run);
    }
}

}  // namespace
