/*
 * Starts a child process for a link and collects its exit status on a separate thread, so the
 * caller never waits for the browser.
 */
#include "platform/packages/device/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

int spawnLinkOpener(const std::string& program, const std::string& url) {
    std::string programArg = program;
    std::string urlArg = url;
    std::vector<char*> argv{programArg.data(), urlArg.data(), nullptr};
    pid_t pid = -1;
    // Returns the error number itself instead of setting errno, hence strerror(failed).
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        Log::error("open link: cannot start " + program + ": " + std::strerror(failed));
        return -1;
    }
    return pid;
}

void openInSystemBrowser(const std::string& url) {
    const int pid = spawnLinkOpener("xdg-open", url);
    if (pid <= 0) return;
    // An ended child stays a zombie until waited for. The pid is captured by value because this
    // function returns first.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace engine
