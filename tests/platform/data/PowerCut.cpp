/*
 * Models in memory what a folder would hold after a power cut. A path leads through its inode to
 * an id, and the id to a File with its synced bytes and the changes since. Syncing a file and
 * syncing the folder are separate: synced() settles bytes, folderSynced() settles names, and cut()
 * joins the two. Changes must be told in the order they happen, and removing() while the old file
 * is still there.
 */
#include "platform/data/PowerCut.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr off_t kSector = 512;

// A trailing slash leaves an empty file name, so "a/b/" becomes "a/b" and both spellings compare
// equal.
fs::path normal(const fs::path& path) {
    fs::path p = path.lexically_normal();
    return p.has_filename() ? p : p.parent_path();
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The index SQLite keeps of a log lives in shared memory and is made again from the log.
bool isLogIndex(const std::string& name) {
    return name.ends_with("-shm");
}

// A write past the end fills the gap with zeros, as a file does.
void apply(std::string& bytes, off_t at, const std::string& data) {
    const size_t start = static_cast<size_t>(at);
    if (bytes.size() < start + data.size()) bytes.resize(start + data.size(), '\0');
    bytes.replace(start, data.size(), data);
}

}  // namespace

const char* PowerCut::name(Loss loss) {
    switch (loss) {
        case Loss::Dropped:
            return "unsynced writes dropped";
        case Loss::Torn:
            return "the last unsynced write torn";
        case Loss::Reordered:
            return "unsynced writes reordered";
    }
    return "?";
}

PowerCut::PowerCut(fs::path folder) : folder_(normal(folder)) {
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (isLogIndex(name) || !entry.is_regular_file()) continue;
        const int id = idOf(entry.path().string(), false);
        files_[static_cast<size_t>(id)].onDisk = readAll(entry.path());
        synced_[name] = id;
    }
}

bool PowerCut::isFolder(const std::string& path) const {
    return normal(path) == folder_;
}

int PowerCut::idOf(const std::string& path, bool made) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const auto known = ids_.find(st.st_ino);
    // Keyed by inode, a file keeps its id through a rename. A file just made gets a fresh record
    // even for a known inode, since the system may reuse the number of a deleted one.
    if (known != ids_.end() && !made) return known->second;
    files_.emplace_back();
    const int id = static_cast<int>(files_.size() - 1);
    ids_[st.st_ino] = id;
    return id;
}

int PowerCut::opened(const std::string& path, bool made) {
    if (normal(fs::path(path).parent_path()) != folder_) return -1;
    return idOf(path, made);
}

void PowerCut::written(int id, off_t at, const void* data, size_t size) {
    if (id < 0 || size == 0) return;
    files_[static_cast<size_t>(id)].pending.push_back(
        {at, std::string(static_cast<const char*>(data), size)});
}

void PowerCut::truncated(int id, off_t size) {
    if (id >= 0) files_[static_cast<size_t>(id)].pending.push_back({size, {}, true});
}

void PowerCut::synced(int id) {
    if (id < 0) return;
    File& file = files_[static_cast<size_t>(id)];
    for (const Change& change : file.pending) {
        if (change.truncate)
            file.onDisk.resize(static_cast<size_t>(change.at), '\0');
        else
            apply(file.onDisk, change.at, change.bytes);
    }
    file.pending.clear();
}

void PowerCut::folderSynced() {
    // Built anew, so that names removed or renamed away since the last sync drop out.
    synced_.clear();
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (isLogIndex(name)) continue;
        const int id = idOf(entry.path().string(), false);
        if (id >= 0) synced_[name] = id;
    }
}

void PowerCut::removing(const std::string& path) {
    if (normal(fs::path(path).parent_path()) != folder_) return;
    struct stat st {};
    // Only the inode's link goes; the File stays, because synced_ may still name it and a removal
    // not yet synced must bring it back.
    if (::lstat(path.c_str(), &st) == 0) ids_.erase(st.st_ino);
}

std::string PowerCut::afterCut(const File& file, Loss loss) const {
    std::string bytes = file.onDisk;
    const size_t n = file.pending.size();
    for (size_t i = 0; i < n; ++i) {
        const Change& change = file.pending[i];
        // Of 2 pending changes Reordered skips the first; a single one (1 / 2 = 0) lands whole.
        if (loss == Loss::Dropped || (loss == Loss::Reordered && i < n / 2)) continue;
        if (change.truncate) {
            bytes.resize(static_cast<size_t>(change.at), '\0');
            continue;
        }
        if (loss == Loss::Torn && i + 1 == n) {
            // Only whole sectors reach the disk: those before the middle of the write.
            const off_t end = change.at + static_cast<off_t>(change.bytes.size());
            const off_t middle = change.at + static_cast<off_t>(change.bytes.size() / 2);
            // Rounds down to a sector boundary: 4096 bytes at 0 keep 2048, while 300 bytes at 100
            // have their middle at 250, cut at 0 and keep nothing.
            const off_t cut = std::min(end, middle / kSector * kSector);
            if (cut > change.at)
                apply(bytes, change.at, change.bytes.substr(0, static_cast<size_t>(cut - change.at)));
            continue;
        }
        apply(bytes, change.at, change.bytes);
    }
    return bytes;
}

void PowerCut::cut(Loss loss) {
    std::map<std::string, std::string> held;
    // A name synced before its file's data comes back empty under Dropped.
    for (const auto& [name, id] : synced_) held[name] = afterCut(files_[static_cast<size_t>(id)], loss);
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : held) std::ofstream(folder_ / name, std::ios::binary) << bytes;
    // Ids given out earlier are invalid from here on.
    files_.clear();
    ids_.clear();
    synced_.clear();
}
