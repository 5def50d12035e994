/*
 * Finds out whether the desktop named in the environment accepts a connection, by connecting to
 * its local socket and closing it again without sending anything. unreachableDisplay reads the two
 * variables, xAnswers and waylandAnswers turn a name into a socket path, and `answers` tries it.
 * One display that answers is enough.
 */
#include "app/DisplayReach.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Whether something accepts a connection on the local socket `path` (a leading '\0' names one in
// the abstract namespace).
bool answers(const std::string& path) {
    sockaddr_un address{};
    // A path must leave room for the zero that ends it in `sun_path`; an empty one would break
    // front() below.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // In an abstract name each byte counts, so no ending zero is added, while a file path includes
    // its own. For display 0 the path "/tmp/.X11-unix/X0" has 17 bytes and counts as 18; its
    // abstract name has 18 with the leading zero and counts as 18.
    const socklen_t size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                                  (path.front() == '\0' ? 0 : 1));
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    ::close(fd);
    return connected;
}

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether the X display `display` ("[host]:N[.S]") answers; true when it is on another host.
bool xAnswers(std::string_view display) {
    // The last colon, since a host may contain colons. ":0.1" has an empty host and the number
    // "0.1", cut to "0", which leads to the socket X0.
    const size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return true;  // reached over the network, by SDL
    std::string_view number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const std::string socket = "/tmp/.X11-unix/X" + std::string(number);
    return answers(std::string(1, '\0') + socket) || answers(socket);
}

bool waylandAnswers(const std::string& name) {
    // `name` must not be empty; the caller checks that. A name such as "wayland-0" is looked up in
    // XDG_RUNTIME_DIR, an absolute path is used as it is.
    if (name.front() == '/') return answers(name);
    const std::string runtime = setting("XDG_RUNTIME_DIR");
    return !runtime.empty() && answers(runtime + "/" + name);
}

}  // namespace

std::optional<std::string> unreachableDisplay() {
    const std::string x = setting("DISPLAY"), wayland = setting("WAYLAND_DISPLAY");
    if (x.empty() && wayland.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if ((!x.empty() && xAnswers(x)) || (!wayland.empty() && waylandAnswers(wayland))) return std::nullopt;
    std::string named;
    if (!x.empty()) named = "DISPLAY=" + x;
    // With both set the text reads "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0 cannot be reached".
    if (!wayland.empty()) named += (named.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
    return named + " cannot be reached";
}
