#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What the disk holds of one folder should the power go now, as a strict file system promises it:
// a file's bytes only as of its last sync (the writes since then may be lost, torn or land out of
// order) and the folder's names only as of its last sync (a file made, renamed or removed since may
// be back as it was). The disk calls tell it what they do; cut() then leaves the folder as the disk
// would hold it after the power came back.
class PowerCut {
public:
    // What becomes of the writes made to a file since its last sync.
    enum class Loss {
        Dropped,    // none reached the disk
        Torn,       // all reached it but the last, of which only the sectors before its middle did
        Reordered,  // the disk wrote the later half of them, and the power went before the rest
    };
    static constexpr Loss kLosses[] = {Loss::Dropped, Loss::Torn, Loss::Reordered};
    static const char* name(Loss loss);

    // Starts with everything in `folder` on the disk.
    explicit PowerCut(std::filesystem::path folder);

    // The file `path` was opened, and made when `made`; returns the id that its writes and syncs go
    // by, or -1 for a path outside the folder.
    int opened(const std::string& path, bool made);
    // Whether `path` is the watched folder itself.
    bool isFolder(const std::string& path) const;
    void written(int id, off_t at, const void* data, size_t size);
    void truncated(int id, off_t size);
    // What was written to file `id` is on the disk.
    void synced(int id);
    // The folder's names as they are now are on the disk.
    void folderSynced();
    // Said before `path` is removed, or replaced by a rename onto it: a later file there is another.
    void removing(const std::string& path);

    // Replaces what is in the folder by what the disk would hold after a power cut now.
    void cut(Loss loss);

private:
    struct Change {
        off_t at = 0;
        std::string bytes;
        bool truncate = false;  // a truncation to `at` rather than a write
    };
    struct File {
        std::string onDisk;           // the bytes as of the last sync
        std::vector<Change> pending;  // the changes since
    };

    // The id of the file now at `path` (a new one when `made` or first seen), -1 when none is.
    int idOf(const std::string& path, bool made);
    std::string afterCut(const File& file, Loss loss) const;

    std::filesystem::path folder_;
    std::vector<File> files_;
    std::map<ino_t, int> ids_;           // the file ids of the inodes now in the folder
    std::map<std::string, int> synced_;  // the folder's names as of its last sync, with their files
};
