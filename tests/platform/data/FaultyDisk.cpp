/*
 * Makes chosen disk calls fail, both in a SQLite VFS that wraps the default one and in overrides
 * of the engine's file calls. Both sides ask hits() before the real work, so one counter numbers
 * the affected calls across database and plain files. A counting run lists these points, and arm()
 * then picks one of them by index. While a folder is watched, successful changes and syncs are
 * also reported to a PowerCut, which cutPower() applies before the process dies. The VFS callbacks
 * are free functions that reach the object through one global pointer, so only one instance can
 * work at a time.
 */
#include "platform/data/FaultyDisk.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Set at the end of the constructor and cleared first in the destructor. While it is null no fault
// is injected.
FaultyDisk* active = nullptr;

// Which calls each fault can hit.
bool canHit(FaultyDisk::Fault fault, FaultyDisk::Op op) {
    using F = FaultyDisk::Fault;
    using O = FaultyDisk::Op;
    // This also decides which calls are numbered, so the same index means a different call under a
    // different fault. Adding an operation to a case shifts the points after it.
    switch (fault) {
        case F::FullDisk:
            return op == O::Write || op == O::Truncate || op == O::ShmMap || op == O::Open ||
                   op == O::FileCreate || op == O::FileWrite || op == O::FileSync || op == O::FileRename ||
                   op == O::FileMkdir;
        case F::IoError:
            return true;
        case F::ReadOnly:
            return op == O::Open || op == O::Write || op == O::Truncate || op == O::Delete ||
                   op == O::FileCreate || op == O::FileRename || op == O::FileUnlink || op == O::FileMkdir ||
                   op == O::FileChmod;
        case F::ShortWrite:
            return op == O::Write || op == O::FileWrite;
        case F::FailedSync:
            return op == O::Sync || op == O::FileSync;
        case F::FailedRename:
            return op == O::FileRename;
        case F::Kill:
            // Only the calls that change the disk: a kill before a read is one after the change before.
            return op == O::Write || op == O::Truncate || op == O::Sync || op == O::Delete ||
                   op == O::FileCreate || op == O::FileWrite || op == O::FileSync || op == O::FileRename ||
                   op == O::FileUnlink;
        case F::PowerCut:
            // The check comes before the sync is recorded, so the power goes while the data of
            // that sync is still unsynced.
            return op == O::Sync || op == O::FileSync;
    }
    return false;
}

// The table is indexed by the enum's value, so it must keep the order of Op, and a new operation
// needs its name at the same position.
const char* opName(FaultyDisk::Op op) {
    static const char* names[] = {"open",       "read",        "write",     "truncate",    "sync",
                                  "size",       "lock",        "delete",    "access",      "shm-map",
                                  "file open",  "file create", "file read", "file write",  "file sync",
                                  "file close", "file lock",   "file stat", "file rename", "file unlink",
                                  "file list",  "file mkdir",  "file chmod"};
    return names[static_cast<int>(op)];
}

// SQLite hands over raw memory and sees only a sqlite3_file, so base must stay the first member
// and vfsOpen must set every field itself.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the system layer's file, allocated right behind this one
    int lastErrno;       // as the system layer keeps it: set by a failed call
    int id;              // the file's id in the watched folder, -1 when not in it
    bool syncFolder;     // as the system layer does for a log or journal it made: its first sync
                         // syncs its folder too
};

// Null when there is no disk object or when no folder is being watched.
PowerCut* watching() {
    return active ? active->powerCut() : nullptr;
}

// Has to be asked before the open that may create the file. It does not follow links, so a
// dangling link counts as present; a null path, as for a temporary file, is not missing.
bool missing(const char* path) {
    struct stat st {};
    return path && ::lstat(path, &st) != 0;
}

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

// Asking can advance the counter, so each disk call must ask exactly once, even if the answer is
// no.
bool fails(FaultyDisk::Op op) {
    return active && active->hits(op);
}

// fails() for a call on an open file, which then remembers the failure as the system layer does.
bool fails(sqlite3_file* f, FaultyDisk::Op op) {
    if (!fails(op)) return false;
    reinterpret_cast<File*>(f)->lastErrno = EIO;
    return true;
}

int ioError(FaultyDisk::Op op) {
    using O = FaultyDisk::Op;
    switch (op) {
        case O::Read:
            return SQLITE_IOERR_READ;
        case O::Write:
            return SQLITE_IOERR_WRITE;
        case O::Truncate:
            return SQLITE_IOERR_TRUNCATE;
        case O::Sync:
            return SQLITE_IOERR_FSYNC;
        case O::Size:
            return SQLITE_IOERR_FSTAT;
        case O::Lock:
            return SQLITE_IOERR_LOCK;
        case O::Delete:
            return SQLITE_IOERR_DELETE;
        case O::Access:
            return SQLITE_IOERR_ACCESS;
        case O::ShmMap:
            return SQLITE_IOERR_SHMMAP;
        case O::Open:
            return SQLITE_CANTOPEN;
        default:  // the store's own calls report errno instead
            return SQLITE_IOERR;
    }
}

// What a failing call returns, as the system's layer reports that fault.
int failure(FaultyDisk::Op op) {
    using F = FaultyDisk::Fault;
    using O = FaultyDisk::Op;
    // Called only after fails() said yes, so active is not null here.
    switch (active->fault()) {
        case F::FullDisk:
            // A full disk shows differently by call: an open gives SQLITE_CANTOPEN, growing the
            // shared memory gives SQLITE_IOERR_SHMSIZE, and a write or truncate gives SQLITE_FULL.
            return op == O::Open ? SQLITE_CANTOPEN : op == O::ShmMap ? SQLITE_IOERR_SHMSIZE : SQLITE_FULL;
        case F::ReadOnly:
            return op == O::Write ? SQLITE_READONLY : op == O::Open ? SQLITE_CANTOPEN : ioError(op);
        case F::ShortWrite:
            return SQLITE_FULL;
        case F::IoError:
        case F::FailedSync:
        case F::FailedRename:
        case F::Kill:
        case F::PowerCut:
            // Kill and PowerCut end the process inside hits(), and FailedRename hits only the
            // store's own renames, so in practice I/O errors and failed syncs arrive here.
            return ioError(op);
    }
    return SQLITE_IOERR;
}

int xClose(sqlite3_file* f) {
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (fails(f, FaultyDisk::Op::Read)) return failure(FaultyDisk::Op::Read);
    return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (fails(f, FaultyDisk::Op::Write)) {
        // Half of the data really reaches the file before the error: of 4096 bytes, 2048 are
        // written and SQLite is told the disk is full. A single byte cannot be split, so nothing
        // is written then.
        if (active->fault() == FaultyDisk::Fault::ShortWrite && amount > 1)
            real(f)->pMethods->xWrite(real(f), data, amount / 2, offset);
        return failure(FaultyDisk::Op::Write);
    }
    const int rc = real(f)->pMethods->xWrite(real(f), data, amount, offset);
    // Reported only after the real write succeeded, so the record does not run ahead of the file.
    if (PowerCut* power = watching(); power && rc == SQLITE_OK)
        power->written(reinterpret_cast<File*>(f)->id, offset, data, static_cast<size_t>(amount));
    return rc;
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (fails(f, FaultyDisk::Op::Truncate)) return failure(FaultyDisk::Op::Truncate);
    const int rc = real(f)->pMethods->xTruncate(real(f), size);
    if (PowerCut* power = watching(); power && rc == SQLITE_OK)
        power->truncated(reinterpret_cast<File*>(f)->id, size);
    return rc;
}
// Makes no real sync. Written data stays in the system's cache, which outlives a killed process,
// so only the PowerCut needs to know what was synced.
int xSync(sqlite3_file* f, int) {
    if (fails(f, FaultyDisk::Op::Sync)) return failure(FaultyDisk::Op::Sync);
    auto* file = reinterpret_cast<File*>(f);
    if (PowerCut* power = watching()) {
        power->synced(file->id);
        // A new journal or log survives a power cut only once its folder entry is synced too. This
        // counts just for a file in the watched folder, and only if SQLite is taken to sync
        // folders.
        if (file->syncFolder && file->id >= 0 && active->sqliteSyncsFolders()) power->folderSynced();
    }
    // Cleared even when nothing is watched, so only the first successful sync can count for the
    // folder. A failed one returns earlier and leaves the flag set.
    file->syncFolder = false;
    return SQLITE_OK;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (fails(f, FaultyDisk::Op::Size)) return failure(FaultyDisk::Op::Size);
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    if (fails(f, FaultyDisk::Op::Lock)) return failure(FaultyDisk::Op::Lock);
    return real(f)->pMethods->xLock(real(f), level);
}
// Unlocking has no operation of its own, so it is neither numbered nor made to fail.
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    // An injected failure never reached the system layer, which would answer with an errno of its
    // own. Zero means nothing was injected on this file, and the question is passed on.
    if (op == SQLITE_FCNTL_LAST_ERRNO && reinterpret_cast<File*>(f)->lastErrno) {
        *static_cast<int*>(arg) = reinterpret_cast<File*>(f)->lastErrno;
        return SQLITE_OK;
    }
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (fails(f, FaultyDisk::Op::ShmMap)) return failure(FaultyDisk::Op::ShmMap);
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

// Memory-mapped reads are left out (version 2 of the methods), so every read comes through xRead.
const sqlite3_io_methods kMethods = {2,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     nullptr,
                                     nullptr};

// The wrapped VFS, stored by the constructor. Calls must hand it its own structure and not the
// wrapper's.
sqlite3_vfs* system(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if the methods are set. Clearing them first means
    // that an early return leaves nothing to close.
    file->base.pMethods = nullptr;
    // The constructor asks for sizeof(File) plus the system layer's size, so the space right
    // behind this struct belongs to the real file.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->lastErrno = 0;
    file->id = -1;
    file->syncFolder = (flags & SQLITE_OPEN_CREATE) &&
                       (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL));
    // Taken before the real open, after which the file would exist in either case.
    const bool made = (flags & SQLITE_OPEN_CREATE) && missing(name);
    std::memset(file->real, 0, static_cast<size_t>(system(vfs)->szOsFile));
    // Read-only opens are not asked about, so they take no number and cannot fail here.
    if ((flags & SQLITE_OPEN_READWRITE) && fails(FaultyDisk::Op::Open)) {
        // A read-only folder still lets an existing file be opened for reading.
        if (active->fault() != FaultyDisk::Fault::ReadOnly) return failure(FaultyDisk::Op::Open);
        // Dropping the create flag as well means a file that does not exist still fails, with the
        // system layer's own error.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = system(vfs)->xOpen(system(vfs), name, file->real, flags, outFlags);
    // Follows the real file's methods and not rc: if the system layer wants a close after a failed
    // open, ours has to pass it on.
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    // A file without a name is a temporary one and keeps the id -1.
    if (PowerCut* power = watching(); power && rc == SQLITE_OK && name) file->id = power->opened(name, made);
    return rc;
}
int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    if (fails(FaultyDisk::Op::Delete)) return failure(FaultyDisk::Op::Delete);
    PowerCut* power = watching();
    // Told while the file is still there, as it cannot be looked at after the removal.
    if (power) power->removing(name);
    // The folder sync below is a sync point of its own, so a power cut can fall between the
    // removal and its sync. It is numbered only while a folder is watched, so a counting run and
    // the armed run after it need the same watch() setup.
    const int rc = system(vfs)->xDelete(system(vfs), name, syncDir);
    // The system layer syncs the folder after the removal when asked to.
    if (power && rc == SQLITE_OK && (syncDir & 1) && active->sqliteSyncsFolders() &&
        !fails(FaultyDisk::Op::Sync))
        power->folderSynced();
    return rc;
}
int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    if (fails(FaultyDisk::Op::Access)) return failure(FaultyDisk::Op::Access);
    return system(vfs)->xAccess(system(vfs), name, flags, out);
}
// This call and those after it, down to vfsCurrentTimeInt64, go straight to the system layer
// without a fault check.
int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return system(vfs)->xFullPathname(system(vfs), name, size, out);
}
int vfsRandomness(sqlite3_vfs* vfs, int size, char* out) {
    return system(vfs)->xRandomness(system(vfs), size, out);
}
int vfsSleep(sqlite3_vfs* vfs, int micro) {
    return system(vfs)->xSleep(system(vfs), micro);
}
int vfsCurrentTime(sqlite3_vfs* vfs, double* out) {
    return system(vfs)->xCurrentTime(system(vfs), out);
}
int vfsGetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return system(vfs)->xGetLastError(system(vfs), size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return system(vfs)->xCurrentTimeInt64(system(vfs), out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
    // The previous file calls are kept so that the destructor can put them back.
    replaced_ = engine::FileCalls::use(this);
    // Must come before the registration below, which makes this VFS the default; a later lookup
    // would find the wrapper itself.
    real_ = sqlite3_vfs_find(nullptr);
    vfs_.iVersion = 2;
    // Room for both structs in the one block SQLite allocates per file; vfsOpen relies on this
    // layout.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "castaway-faulty";
    vfs_.pAppData = real_;
    vfs_.xOpen = vfsOpen;
    vfs_.xDelete = vfsDelete;
    vfs_.xAccess = vfsAccess;
    vfs_.xFullPathname = vfsFullPathname;
    vfs_.xRandomness = vfsRandomness;
    vfs_.xSleep = vfsSleep;
    vfs_.xCurrentTime = vfsCurrentTime;
    vfs_.xGetLastError = vfsGetLastError;
    vfs_.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes it the default, so databases opened without naming a VFS go through it.
    sqlite3_vfs_register(&vfs_, 1);
    active = this;
}

// Connections opened through this VFS must be closed before, because SQLite keeps using vfs_,
// which is a member of this object.
FaultyDisk::~FaultyDisk() {
    active = nullptr;
    engine::FileCalls::use(replaced_);
    sqlite3_vfs_unregister(&vfs_);
    // Registering the system's VFS again only makes it the default once more.
    sqlite3_vfs_register(real_, 1);
}

// The index counts from zero among the calls this fault can hit. With at 2, calls 0 and 1 pass and
// call 2 fails; if lasting, so do all from 3 on. The points of an earlier count() are kept.
void FaultyDisk::arm(Fault fault, int at, bool lasting) {
    fault_ = fault;
    at_ = at;
    lasting_ = lasting;
    armed_ = true;
    counting_ = true;
    counted_ = 0;
    failed_ = 0;
    firstFailed_.clear();
}

// A dry run in which nothing fails. The number counted at the end, say 12, means that 0 to 11 are
// the useful indexes for arm() with the same fault and the same work.
void FaultyDisk::count(Fault fault) {
    fault_ = fault;
    armed_ = false;
    counting_ = true;
    counted_ = 0;
    failed_ = 0;
    points_.clear();
}

void FaultyDisk::disarm() {
    armed_ = false;
    counting_ = false;
    // Otherwise the rest of a shortened write would still fail after the fault is lifted. The
    // counters stay, so results can be read afterwards.
    shortened_ = false;
}

void FaultyDisk::watch(const std::filesystem::path& folder, PowerCut::Loss loss, bool sqliteSyncsFolders) {
    power_ = std::make_unique<PowerCut>(folder);
    loss_ = loss;
    sqliteSyncsFolders_ = sqliteSyncsFolders;
    // The ids belong to the PowerCut just replaced. Descriptors already open are not followed
    // until they are opened again.
    watched_.clear();
}

void FaultyDisk::cutPower() {
    // The loss must be applied to the folder before the signal, since nothing runs after it.
    // SIGKILL lets no destructor or SQLite cleanup tidy the files.
    if (power_) power_->cut(loss_);
    ::raise(SIGKILL);
    ::_exit(9);
}

bool FaultyDisk::hits(Op op) {
    // A call the fault cannot hit leaves the counter alone, which keeps the indexes of the
    // counting run and the armed run in step.
    if (!counting_ || !canHit(fault_, op)) return false;
    const int index = counted_++;
    if (!armed_) {
        // Tallied by phase and operation, so two writes in one phase share an entry with the value
        // 2.
        ++points_[phase_ + " " + opName(op)];
        return false;
    }
    const bool hit = index == at_ || (lasting_ && index > at_);
    // The process dies before the call is made, so the disk holds exactly what the earlier calls
    // did.
    if (hit && fault_ == Fault::Kill) ::raise(SIGKILL);
    if (hit && fault_ == Fault::PowerCut) cutPower();
    // Every hit is counted, but only the first is named, since later ones may merely follow from
    // it.
    if (hit && failed_++ == 0) firstFailed_ = phase_ + " " + opName(op);
    return hit;
}

// Answers as a failing system call does, with errno set and -1 returned, so overrides can return
// it directly.
int FaultyDisk::fail(Op op) {
    switch (fault_) {
        case Fault::FullDisk:
        case Fault::ShortWrite:
            errno = ENOSPC;
            break;
        case Fault::ReadOnly:
            errno = op == Op::FileWrite ? EBADF : EROFS;
            break;
        case Fault::IoError:
        case Fault::FailedSync:
        case Fault::FailedRename:
        case Fault::Kill:
        case Fault::PowerCut:
            errno = EIO;
            break;
    }
    return -1;
}

int FaultyDisk::open(const char* path, int flags, mode_t mode) {
    // Any open that can write or create counts as a create, even if the file exists; only a plain
    // read-only open counts as FileOpen.
    const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT);
    if (hits(writes ? Op::FileCreate : Op::FileOpen)) return fail(writes ? Op::FileCreate : Op::FileOpen);
    const bool made = (flags & O_CREAT) && missing(path);
    const int fd = FileCalls::open(path, flags, mode);
    // Folders get a marker in place of a file id, so that fsync() can tell a folder sync from a
    // file sync.
    if (power_ && fd >= 0) watched_[fd] = power_->isFolder(path) ? kFolder : power_->opened(path, made);
    return fd;
}

ssize_t FaultyDisk::read(int fd, void* data, size_t size) {
    if (hits(Op::FileRead)) return fail(Op::FileRead);
    return FileCalls::read(fd, data, size);
}

ssize_t FaultyDisk::write(int fd, const void* data, size_t size) {
    // Checked ahead of hits(), so this failure takes no number. The flag is not tied to a
    // descriptor: the next write fails, whichever file it goes to.
    if (shortened_) {
        shortened_ = false;
        return fail(Op::FileWrite);  // what is left of a write cut short meets the full disk
    }
    if (hits(Op::FileWrite)) {
        // Of 100 bytes, 50 are written and 50 is returned, as a system call may do; the caller's
        // next write then gets ENOSPC. Below two bytes there is no half to write, so it fails at
        // once.
        if (fault_ != Fault::ShortWrite || size < 2) return fail(Op::FileWrite);
        shortened_ = true;
        return FileCalls::write(fd, data, size / 2);
    }
    // Read before the write moves the position. A descriptor that cannot seek gives -1 and is then
    // not recorded.
    const off_t at = power_ ? ::lseek(fd, 0, SEEK_CUR) : 0;
    const ssize_t n = FileCalls::write(fd, data, size);
    // Records the n bytes really written, which can be fewer than asked for.
    if (const auto file = watched_.find(fd); n > 0 && file != watched_.end() && at >= 0)
        power_->written(file->second, at, data, static_cast<size_t>(n));
    return n;
}

int FaultyDisk::fsync(int fd) {
    if (hits(Op::FileSync)) return fail(Op::FileSync);
    // As in xSync, only the record changes and no real sync is made; a descriptor that is not
    // watched simply succeeds.
    if (const auto file = watched_.find(fd); file != watched_.end()) {
        if (file->second == kFolder)
            power_->folderSynced();
        else
            power_->synced(file->second);
    }
    return 0;
}

int FaultyDisk::close(int fd) {
    // Forgotten first and in every case, because the system can give the same number to the next
    // file opened.
    watched_.erase(fd);
    if (hits(Op::FileClose)) {
        FileCalls::close(fd);  // the system closes it all the same
        return fail(Op::FileClose);
    }
    return FileCalls::close(fd);
}

int FaultyDisk::flock(int fd, int operation) {
    if (hits(Op::FileLock)) return fail(Op::FileLock);
    return FileCalls::flock(fd, operation);
}

int FaultyDisk::lstat(const char* path, struct stat* out) {
    if (hits(Op::FileStat)) return fail(Op::FileStat);
    return FileCalls::lstat(path, out);
}

// Shares its operation with lstat(), so both are numbered in one sequence.
int FaultyDisk::stat(const char* path, struct stat* out) {
    if (hits(Op::FileStat)) return fail(Op::FileStat);
    return FileCalls::stat(path, out);
}

int FaultyDisk::mkdir(const char* path, mode_t mode) {
    if (hits(Op::FileMkdir)) return fail(Op::FileMkdir);
    return FileCalls::mkdir(path, mode);
}

int FaultyDisk::chmod(const char* path, mode_t mode) {
    if (hits(Op::FileChmod)) return fail(Op::FileChmod);
    return FileCalls::chmod(path, mode);
}

int FaultyDisk::fchmod(int fd, mode_t mode) {
    if (hits(Op::FileChmod)) return fail(Op::FileChmod);
    return FileCalls::fchmod(fd, mode);
}

int FaultyDisk::rename(const char* from, const char* to, bool replace) {
    if (hits(Op::FileRename)) return fail(Op::FileRename);
    if (power_ && replace) power_->removing(to);  // a rename that may not replace fails instead
    return FileCalls::rename(from, to, replace);
}

int FaultyDisk::unlink(const char* path) {
    if (hits(Op::FileUnlink)) return fail(Op::FileUnlink);
    // Told before the removal, as in vfsDelete, and so even if the unlink then fails.
    if (power_) power_->removing(path);
    return FileCalls::unlink(path);
}

int FaultyDisk::list(const char* dir, std::vector<std::string>& names) {
    if (hits(Op::FileList)) return fail(Op::FileList);
    return FileCalls::list(dir, names);
}

const char* FaultyDisk::name(Fault fault) {
    switch (fault) {
        case Fault::FullDisk:
            return "full disk";
        case Fault::IoError:
            return "I/O error";
        case Fault::ReadOnly:
            return "read-only";
        case Fault::ShortWrite:
            return "short write";
        case Fault::FailedSync:
            return "failed sync";
        case Fault::FailedRename:
            return "failed rename";
        case Fault::Kill:
            return "kill";
        case Fault::PowerCut:
            return "power cut";
    }
    return "?";
}
