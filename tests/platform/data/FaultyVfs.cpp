/*
 * Puts a fault-injecting layer between SQLite and the system's default VFS. The constructor
 * registers it as the default, so new connections open their files through vfsOpen(), which pairs
 * each SQLite handle with a real one behind it. The callbacks ask hits() through the global
 * `active`, then either forward the call or return the code failure() picks for the current fault.
 * count() and arm() start the same numbering from 0, one to find out how many calls a fault can
 * hit and the other to fail a chosen one.
 */
#include "platform/data/FaultyVfs.h"

#include <cerrno>
#include <cstring>

namespace {

// Links the C callbacks to the object whose counter they use. It is set at the end of the
// constructor and cleared at the start of the destructor; in between, one instance is assumed.
FaultyVfs* active = nullptr;

// Which calls each fault can hit.
bool canHit(FaultyVfs::Fault fault, FaultyVfs::Op op) {
    using F = FaultyVfs::Fault;
    using O = FaultyVfs::Op;
    // The choice here defines the numbering: the same work has more points under IoError, which
    // hits any call, than under FailedSync, which sees syncs alone.
    switch (fault) {
        case F::FullDisk:
            return op == O::Write || op == O::Truncate || op == O::ShmMap || op == O::Open;
        case F::IoError:
            return true;
        case F::ReadOnly:
            // Syncing is left out, so a read-only disk does not fail it.
            return op == O::Open || op == O::Write || op == O::Truncate || op == O::Delete;
        case F::ShortWrite:
            return op == O::Write;
        case F::FailedSync:
            return op == O::Sync;
    }
    return false;
}

// The array follows the order of Op, whose value is the index; reordering one without the other
// would mislabel the points.
const char* opName(FaultyVfs::Op op) {
    static const char* names[] = {"open", "read", "write",  "truncate", "sync",
                                  "size", "lock", "delete", "access",   "shm-map"};
    return names[static_cast<int>(op)];
}

// SQLite sees only `base`, which must come first for the casts between sqlite3_file and File to
// hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the system layer's file, allocated right behind this one
    int lastErrno;       // as the system layer keeps it: set by a failed call
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

// Each true or false answer may use up an index in hits(), so ask once per call. With no instance
// alive the answer is false.
bool fails(FaultyVfs::Op op) {
    return active && active->hits(op);
}

// fails() for a call on an open file, which then remembers the failure as the system layer does.
bool fails(sqlite3_file* f, FaultyVfs::Op op) {
    if (!fails(op)) return false;
    // The same errno is remembered for all faults, and stays until the handle is opened again.
    reinterpret_cast<File*>(f)->lastErrno = EIO;
    return true;
}

int ioError(FaultyVfs::Op op) {
    using O = FaultyVfs::Op;
    // An open that fails has its own primary code; the others here are SQLITE_IOERR with the
    // operation in the higher bits, so callers that mask with 0xff see a plain I/O error.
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
    }
    return SQLITE_IOERR;
}

// What a failing call returns, as the system's layer reports that fault.
int failure(FaultyVfs::Op op) {
    using F = FaultyVfs::Fault;
    using O = FaultyVfs::Op;
    // Needs a live instance, which the callbacks ensure by calling this only after fails() said
    // yes.
    switch (active->fault()) {
        case F::FullDisk:
            // Only the calls canHit() allows for a full disk arrive here, so the last value serves
            // write and truncate.
            return op == O::Open ? SQLITE_CANTOPEN : op == O::ShmMap ? SQLITE_IOERR_SHMSIZE : SQLITE_FULL;
        case F::ReadOnly:
            return op == O::Write ? SQLITE_READONLY : op == O::Open ? SQLITE_CANTOPEN : ioError(op);
        case F::ShortWrite:
            return SQLITE_FULL;
        case F::IoError:
        case F::FailedSync:
            return ioError(op);
    }
    return SQLITE_IOERR;
}

int xClose(sqlite3_file* f) {
    // The real methods are null if the real open never succeeded; then there is nothing to close.
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    // The real read is skipped, leaving `out` as the caller passed it.
    if (fails(f, FaultyVfs::Op::Read)) return failure(FaultyVfs::Op::Read);
    return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (fails(f, FaultyVfs::Op::Write)) {
        // Half the data goes to the real file before the error: 1024 bytes leave the first 512
        // written. The result of that half is dropped, as the call fails either way. With 1 byte
        // the half would be 0, so it is skipped.
        if (active->fault() == FaultyVfs::Fault::ShortWrite && amount > 1)
            real(f)->pMethods->xWrite(real(f), data, amount / 2, offset);
        return failure(FaultyVfs::Op::Write);
    }
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (fails(f, FaultyVfs::Op::Truncate)) return failure(FaultyVfs::Op::Truncate);
    return real(f)->pMethods->xTruncate(real(f), size);
}
// The real sync is not called, but the request is still counted and can be made to fail.
int xSync(sqlite3_file* f, int) {
    if (fails(f, FaultyVfs::Op::Sync)) return failure(FaultyVfs::Op::Sync);
    return SQLITE_OK;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    if (fails(f, FaultyVfs::Op::Size)) return failure(FaultyVfs::Op::Size);
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    if (fails(f, FaultyVfs::Op::Lock)) return failure(FaultyVfs::Op::Lock);
    return real(f)->pMethods->xLock(real(f), level);
}
// Releasing a lock is not a fault point, so a connection can let go of its locks after an injected
// failure.
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    // Answers from the injected failure when there is one. A file with lastErrno 0 leaves the
    // question to the real layer, as do all other control codes.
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
    if (fails(f, FaultyVfs::Op::ShmMap)) return failure(FaultyVfs::Op::ShmMap);
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
// Shared memory locks pass straight through; of the shared memory calls, xShmMap() alone is
// counted.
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

// Gives the wrapped VFS, which must also be the first argument of each forwarded call, as its
// functions expect their own structure.
sqlite3_vfs* system(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // Null until the real file is open, which tells SQLite after an early return that there is no
    // file to close.
    file->base.pMethods = nullptr;
    // `file + 1` is the first byte past File, inside the szOsFile bytes that SQLite allocated for
    // the handle.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->lastErrno = 0;
    // Makes the real handle's pMethods null, which the check after the real open relies on.
    std::memset(file->real, 0, static_cast<size_t>(system(vfs)->szOsFile));
    // Opens for reading alone are neither counted nor failed, as the flag test comes before
    // fails().
    if ((flags & SQLITE_OPEN_READWRITE) && fails(FaultyVfs::Op::Open)) {
        // A read-only folder still lets an existing file be opened for reading.
        if (active->fault() != FaultyVfs::Fault::ReadOnly) return failure(FaultyVfs::Op::Open);
        // The open goes ahead without write access or creation, so an existing file opens
        // read-only and a missing one fails in the real layer. hits() has already recorded it as a
        // failure.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = system(vfs)->xOpen(system(vfs), name, file->real, flags, outFlags);
    // If the real layer set its methods, the wrapper must set its own even when rc is an error, or
    // SQLite would not close the real handle.
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    // A faulted delete returns before the real one, so the file stays in place.
    if (fails(FaultyVfs::Op::Delete)) return failure(FaultyVfs::Op::Delete);
    return system(vfs)->xDelete(system(vfs), name, syncDir);
}
int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    if (fails(FaultyVfs::Op::Access)) return failure(FaultyVfs::Op::Access);
    return system(vfs)->xAccess(system(vfs), name, flags, out);
}
// Path, random, sleep and time requests are forwarded uncounted, so they do not shift the
// numbering of the file calls.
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

FaultyVfs::FaultyVfs() {
    // Looked up before registering, while the default is still the wrapped layer.
    real_ = sqlite3_vfs_find(nullptr);
    // Version 2 is what makes SQLite look at xCurrentTimeInt64, set below.
    vfs_.iVersion = 2;
    // Room for File and the real handle right behind it; too small a size would let the real layer
    // write past the allocation.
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
    sqlite3_vfs_register(&vfs_, 1);
    active = this;
}

// Close the connections made through this VFS before the object ends, as they keep using vfs_.
FaultyVfs::~FaultyVfs() {
    active = nullptr;
    sqlite3_vfs_unregister(&vfs_);
    // Unregistering the default lets SQLite pick another; this makes sure it is the one found at
    // the start.
    sqlite3_vfs_register(real_, 1);
}

// Restarts the numbering but keeps points_, so the breakdown from the last count() can still be
// read.
void FaultyVfs::arm(Fault fault, int at, bool lasting) {
    fault_ = fault;
    at_ = at;
    lasting_ = lasting;
    armed_ = true;
    counting_ = true;
    counted_ = 0;
    failed_ = 0;
}

void FaultyVfs::count(Fault fault) {
    fault_ = fault;
    armed_ = false;
    counting_ = true;
    counted_ = 0;
    failed_ = 0;
    points_.clear();
}

// The counters keep their values, so they can be read after the calls are passing through again.
void FaultyVfs::disarm() {
    armed_ = false;
    counting_ = false;
}

bool FaultyVfs::hits(Op op) {
    // Ineligible calls return before the increment, so indexes run without gaps over the calls
    // this fault can hit.
    if (!counting_ || !canHit(fault_, op)) return false;
    const int index = counted_++;
    // A counting run ends here: the call is tallied under its phase and operation, and never
    // fails.
    if (!armed_) {
        ++points_[phase_ + " " + opName(op)];
        return false;
    }
    // With at_ = 0 and no lasting fault the first eligible call fails and the next succeeds, which
    // shows whether the caller copes with a passing error.
    const bool hit = index == at_ || (lasting_ && index > at_);
    if (hit) ++failed_;
    return hit;
}

const char* FaultyVfs::name(Fault fault) {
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
    }
    return "?";
}
