/*
 * Takes the place of the engine's file calls while alive: open, read and list return -1 with the
 * chosen errno when a refusal covers the path, and otherwise hand the call to the base class.
 */
#include "platform/data/RefusingDisk.h"

#include <fcntl.h>

#include <cerrno>

namespace {

// Sets errno and returns true when `refusal` covers `path`.
bool refuses(const std::optional<RefusingDisk::Refusal>& refusal, const std::string& path) {
    if (!refusal || path.find(refusal->pathPart) == std::string::npos) return false;
    errno = refusal->error;
    return true;
}

}  // namespace

RefusingDisk::RefusingDisk() : replaced_(engine::FileCalls::use(this)) {}

RefusingDisk::~RefusingDisk() {
    engine::FileCalls::use(replaced_);
}

void RefusingDisk::heal() {
    openToRead.reset();
    create.reset();
    reading.reset();
    listing.reset();
}

int RefusingDisk::open(const char* path, int flags, mode_t mode) {
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT);
    if (refuses(writes ? create : openToRead, path)) return -1;
    const int fd = FileCalls::open(path, flags, mode);
    // A read gets the descriptor alone, so the path is kept here for it.
    if (fd >= 0) paths_[fd] = path;
    return fd;
}

ssize_t RefusingDisk::read(int fd, void* data, size_t size) {
    if (const auto it = paths_.find(fd); it != paths_.end() && refuses(reading, it->second)) return -1;
    return FileCalls::read(fd, data, size);
}

int RefusingDisk::close(int fd) {
    // The system hands closed numbers out again; a stale path would refuse reads of another file.
    paths_.erase(fd);
    return FileCalls::close(fd);
}

int RefusingDisk::list(const char* dir, std::vector<std::string>& names) {
    if (refuses(listing, dir)) return -1;
    return FileCalls::list(dir, names);
}
