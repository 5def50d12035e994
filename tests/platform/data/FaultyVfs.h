#pragma once
#include <sqlite3.h>

#include <map>
#include <string>

// An SQLite file layer for tests that passes every call to the system's layer and fails one call,
// or every call from one on, as a faulty disk would. While alive it is SQLite's default, so a
// preference store opened meanwhile uses it without knowing. The real syncs are skipped (the tests
// restart within one process, where the page cache holds every write).
class FaultyVfs {
public:
    enum class Fault { FullDisk, IoError, ReadOnly, ShortWrite, FailedSync };
    static constexpr Fault kFaults[] = {Fault::FullDisk, Fault::IoError, Fault::ReadOnly, Fault::ShortWrite,
                                        Fault::FailedSync};

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // From now on counts the calls that `fault` can hit; call number `at` (0-based) fails, and every
    // later one too when `lasting`.
    void arm(Fault fault, int at, bool lasting);
    // Counts the calls that `fault` can hit without failing any.
    void count(Fault fault);
    // Passes every call through again.
    void disarm();

    // The calls counted since arm() or count().
    int counted() const { return counted_; }
    // How many calls failed since arm().
    int failed() const { return failed_; }
    // Names the phase that later calls belong to (kept with the points they reach).
    void setPhase(std::string phase) { phase_ = std::move(phase); }
    // Counted calls by "phase operation" since count().
    const std::map<std::string, int>& points() const { return points_; }

    static const char* name(Fault fault);

    // For the file layer's callbacks: whether this call of `op` fails now.
    enum class Op { Open, Read, Write, Truncate, Sync, Size, Lock, Delete, Access, ShmMap };
    bool hits(Op op);
    Fault fault() const { return fault_; }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    Fault fault_ = Fault::IoError;
    bool counting_ = false;
    bool armed_ = false;
    bool lasting_ = false;
    int at_ = -1;
    int counted_ = 0;
    int failed_ = 0;
    std::string phase_;
    std::map<std::string, int> points_;
};
