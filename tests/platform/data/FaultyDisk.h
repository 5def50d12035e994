#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/data/FileCalls.h"
#include "platform/data/PowerCut.h"

// A disk for tests: while alive it is both SQLite's default file layer and the store's FileCalls,
// passes every call to the system and fails one call, or every call from one on, as a faulty disk
// would; or kills the process at one call, as a kill -9 would; or, watching a folder, cuts the power
// before one sync, leaving the folder as the disk would hold it then, and kills the process. The
// real syncs are skipped (the tests restart within one process or its children, where the page cache
// holds every write).
class FaultyDisk : public engine::FileCalls {
public:
    enum class Fault { FullDisk, IoError, ReadOnly, ShortWrite, FailedSync, FailedRename, Kill, PowerCut };
    // The faults a disk can have (a kill is no fault of the disk).
    static constexpr Fault kFaults[] = {Fault::FullDisk,   Fault::IoError,    Fault::ReadOnly,
                                        Fault::ShortWrite, Fault::FailedSync, Fault::FailedRename};

    FaultyDisk();
    ~FaultyDisk() override;
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // From now on counts the calls that `fault` can hit; call number `at` (0-based) fails, and every
    // later one too when `lasting`. A Kill ends the process at call `at` instead, before it is made.
    void arm(Fault fault, int at, bool lasting);
    // Counts the calls that `fault` can hit without failing any.
    void count(Fault fault);
    // Passes every call through again.
    void disarm();
    // Keeps account from now on of what the disk holds of `folder`, for a PowerCut that loses what was
    // not synced as `loss` says. Unless `sqliteSyncsFolders`, SQLite's file layer syncs no folder (as
    // when it is built without), so that only the store's own syncs keep the names it makes.
    void watch(const std::filesystem::path& folder, PowerCut::Loss loss, bool sqliteSyncsFolders = true);
    bool sqliteSyncsFolders() const { return sqliteSyncsFolders_; }
    // Cuts the power now: the watched folder is left as the disk holds it, and the process ends.
    [[noreturn]] void cutPower();
    // What the disk holds, while a folder is watched (null otherwise).
    PowerCut* powerCut() const { return power_.get(); }

    // The calls counted since arm() or count().
    int counted() const { return counted_; }
    // How many calls failed since arm().
    int failed() const { return failed_; }
    // The "phase operation" of the first call that failed since arm().
    const std::string& firstFailed() const { return firstFailed_; }
    // Names the phase that later calls belong to (kept with the points they reach).
    void setPhase(std::string phase) { phase_ = std::move(phase); }
    // Counted calls by "phase operation" since count().
    const std::map<std::string, int>& points() const { return points_; }

    static const char* name(Fault fault);

    // The calls a fault can hit: SQLite's file layer, then the store's own calls.
    enum class Op {
        Open,
        Read,
        Write,
        Truncate,
        Sync,
        Size,
        Lock,
        Delete,
        Access,
        ShmMap,
        FileOpen,
        FileCreate,
        FileRead,
        FileWrite,
        FileSync,
        FileClose,
        FileLock,
        FileStat,
        FileRename,
        FileUnlink,
        FileList,
        FileMkdir,
        FileChmod
    };
    // Whether this call of `op` fails now (a Kill does not return when it hits).
    bool hits(Op op);
    Fault fault() const { return fault_; }

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* data, size_t size) override;
    ssize_t write(int fd, const void* data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int flock(int fd, int operation) override;
    int lstat(const char* path, struct stat* out) override;
    int stat(const char* path, struct stat* out) override;
    int mkdir(const char* path, mode_t mode) override;
    int chmod(const char* path, mode_t mode) override;
    int fchmod(int fd, mode_t mode) override;
    int rename(const char* from, const char* to, bool replace) override;
    int unlink(const char* path) override;
    int list(const char* dir, std::vector<std::string>& names) override;

private:
    // Fails a store call `op` with errno set as the system would for the fault; -1.
    int fail(Op op);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    engine::FileCalls* replaced_ = nullptr;
    Fault fault_ = Fault::IoError;
    bool counting_ = false;
    bool armed_ = false;
    bool lasting_ = false;
    bool shortened_ = false;  // the last write was cut short: the next one meets the full disk
    int at_ = -1;
    int counted_ = 0;
    int failed_ = 0;
    std::unique_ptr<PowerCut> power_;
    PowerCut::Loss loss_ = PowerCut::Loss::Dropped;
    bool sqliteSyncsFolders_ = true;
    static constexpr int kFolder = -2;  // the id in watched_ of the watched folder itself
    std::map<int, int> watched_;        // open descriptors of the watched folder, with their PowerCut ids
    std::string phase_;
    std::string firstFailed_;
    std::map<std::string, int> points_;
};
