#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/FileCalls.h"

// A disk for tests that, while alive, refuses the store's opens, reads or folder listings of the
// paths it is told, with the errno it is told, and passes every other call to the system.
class RefusingDisk : public engine::FileCalls {
public:
    // Refuses the calls on a path that holds `pathPart` with `error`.
    struct Refusal {
        std::string pathPart;
        int error = 0;
    };
    std::optional<Refusal> openToRead;  // an open that neither writes nor makes the file
    std::optional<Refusal> create;      // an open that makes the file
    std::optional<Refusal> reading;     // reads of a file opened on the path
    std::optional<Refusal> listing;

    RefusingDisk();
    ~RefusingDisk() override;
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    // Refuses nothing from now on.
    void heal();

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* data, size_t size) override;
    int close(int fd) override;
    int list(const char* dir, std::vector<std::string>& names) override;

private:
    engine::FileCalls* replaced_;
    std::map<int, std::string> paths_;  // the paths of open descriptors
};
