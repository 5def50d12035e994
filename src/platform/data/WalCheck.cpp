/*
 * Judges an SQLite write-ahead log from its bytes alone, read whole into memory. The header is
 * checked first, then its page size against the database file's, then the frames in order, with
 * one running checksum that starts at the header and links each frame to those before it. Along
 * the way the identity on the last committed copy of page 1 is remembered, to be compared with the
 * file's once the valid frames end. The log's fields are big-endian; the magic number picks the
 * byte order for the checksum words alone.
 */
#include "platform/data/WalCheck.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/data/FileOps.h"

namespace engine {
namespace {

constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;
constexpr uint32_t kWalVersion = 3007000;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;

uint32_t bigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

uint32_t littleEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 4; i-- > 0;) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// SQLite's running checksum over [at, at + size) (size a multiple of 8), continuing from `sum`.
struct Checksum {
    uint32_t s0 = 0, s1 = 0;
    bool operator==(const Checksum&) const = default;
};

// The second sum takes in the first one just updated, so the order of the two additions matters;
// both wrap at 32 bits. From zero, the words 1, 2 give (1, 3), and 3, 4 after them give (7, 14).
Checksum addChecksum(Checksum sum, const std::string& bytes, size_t at, size_t size, bool big) {
    for (size_t i = at; i + 8 <= at + size; i += 8) {
        const uint32_t x0 = big ? bigEndian(bytes, i) : littleEndian(bytes, i);
        const uint32_t x1 = big ? bigEndian(bytes, i + 4) : littleEndian(bytes, i + 4);
        sum.s0 += x0 + sum.s1;
        sum.s1 += x1 + sum.s0;
    }
    return sum;
}

// A database file's header: its page size (1 stands for 65536) and the application id, which the
// preference store sets to an identity of its own for each file it makes.
constexpr size_t kFileHeaderSize = 100;
// The length is given because the magic includes its closing zero byte, which a plain literal
// conversion would drop.
constexpr std::string_view kFileMagic{"SQLite format 3\0", 16};
constexpr size_t kIdentityAt = 68;

uint32_t filePageSize(const std::string& header) {
    const uint32_t size =
        static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    return size == 1 ? 65536 : size;
}

bool validPageSize(uint32_t size) {
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992. The lower bound keeps out 0, which would pass the bit test.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::optional<std::string> walDamage(const std::filesystem::path& wal, const std::string& fileHeader,
                                     int& readError, bool& foreign) {
    readError = 0;
    foreign = false;
    const fileops::Kind kind = fileops::kindOf(wal);
    if (kind == fileops::Kind::Unknown) readError = errno;
    if (kind != fileops::Kind::File) return std::nullopt;  // SQLite makes only plain files
    std::string bytes;
    if (!fileops::readStart(wal, std::numeric_limits<size_t>::max(), bytes)) {
        // errno is taken at once, before another call can change it.
        readError = errno;
        return std::nullopt;
    }
    if (bytes.empty()) return std::nullopt;
    if (bytes.size() < kHeaderSize) return "its header is cut short";
    const uint32_t magic = bigEndian(bytes, 0);
    if (magic != kMagicLittleEndian && magic != kMagicBigEndian) return "its header is not a log header";
    const bool big = magic == kMagicBigEndian;
    const uint32_t pageSize = bigEndian(bytes, 8);
    if (bigEndian(bytes, 4) != kWalVersion || !validPageSize(pageSize))
        return "its header is not a log header";
    // This sum is also the seed for the first frame's checksum, so it must stay unchanged until
    // the loop.
    Checksum sum = addChecksum({}, bytes, 0, 24, big);
    if (sum != Checksum{bigEndian(bytes, 24), bigEndian(bytes, 28)}) return "its header fails its checksum";

    // Without a full, recognised file header both comparisons with the file are left out, and
    // damage is judged from the log alone.
    const bool fileKnown = fileHeader.size() >= kFileHeaderSize && fileHeader.starts_with(kFileMagic);
    if (fileKnown && pageSize != filePageSize(fileHeader)) {
        foreign = true;
        return "its pages are of " + std::to_string(pageSize) + " bytes, its file's of " +
               std::to_string(filePageSize(fileHeader));
    }
    const uint32_t fileIdentity = fileKnown ? bigEndian(fileHeader, kIdentityAt) : 0;

    const uint32_t salt1 = bigEndian(bytes, 16), salt2 = bigEndian(bytes, 20);
    // With pages of 4096 bytes a frame takes 4120, so frames start at 32, 4152 and so on. The loop
    // leaves out a last frame that is cut short.
    const size_t frameSize = kFrameHeaderSize + pageSize;
    bool broken = false;
    // A valid copy of page 1 sets the first value, and a commit frame carries it over to the
    // second. A page 1 from a transaction without its commit therefore does not count.
    std::optional<uint32_t> firstPageIdentity, committedIdentity;
    const auto foreignIdentity = [&]() -> std::optional<std::string> {
        // An identity of 0 in the file means it has none to compare; a log without a committed
        // page 1 gives no verdict either.
        if (fileIdentity == 0 || !committedIdentity || *committedIdentity == fileIdentity)
            return std::nullopt;
        foreign = true;
        return "its first page carries the identity " + std::to_string(*committedIdentity) + ", its file " +
               std::to_string(fileIdentity);
    };
    for (size_t frame = kHeaderSize; frame + frameSize <= bytes.size(); frame += frameSize) {
        const bool ours = bigEndian(bytes, frame + 8) == salt1 && bigEndian(bytes, frame + 12) == salt2;
        if (!broken) {
            if (!ours) return foreignIdentity();  // the rest belongs to an older generation of the log
            // The checksum covers the first 8 bytes of the frame header and the page, not the
            // salts or the stored checksum between them.
            sum = addChecksum(sum, bytes, frame, 8, big);
            sum = addChecksum(sum, bytes, frame + kFrameHeaderSize, pageSize, big);
            if (sum == Checksum{bigEndian(bytes, frame + 16), bigEndian(bytes, frame + 20)}) {
                if (bigEndian(bytes, frame) == 1)
                    firstPageIdentity = bigEndian(bytes, frame + kFrameHeaderSize + kIdentityAt);
                if (bigEndian(bytes, frame + 4) != 0) committedIdentity = firstPageIdentity;
                continue;
            }
            // One bad frame is not yet damage, since a crash can leave it. From here the running
            // sum is of no more use, so later frames are judged by their salts and commit field.
            broken = true;
            continue;
        }
        // A crash leaves at most the unfinished last transaction behind the break; a committed one
        // there was written after the break and SQLite will never replay it.
        if (ours && bigEndian(bytes, frame + 4) != 0)
            return "committed transactions follow a frame that fails its checksum";
    }
    // Reached when the frames run out, also after a break; the identity then comes from the
    // commits before the break.
    return foreignIdentity();
}

}  // namespace engine
