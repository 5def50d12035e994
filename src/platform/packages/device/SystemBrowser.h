#pragma once
#include <string>

namespace engine {

// Starts `program` with `url` as its one and only argument, directly (no shell reads the url);
// does not wait for it. Returns the child's process id, or -1 (logged) when it could not start.
int spawnLinkOpener(const std::string& program, const std::string& url);

// Opens `url` with the desktop's opener ("xdg-open"), reaping the child when it ends. Meant as
// the desktop client's Application link opener.
void openInSystemBrowser(const std::string& url);

}  // namespace engine
