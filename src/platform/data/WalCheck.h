#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Looks at an SQLite write-ahead log the way SQLite replays it, without changing it. Returns why the
// log is damaged (a header SQLite cannot use, or committed transactions behind a frame that fails
// its checksum, which SQLite would drop without a word), or nullopt when the log is absent, empty or
// holds only what a crash leaves (an unfinished last transaction, frames of an older generation).
// `readError` gets the errno of a log that is there but could not be read (nullopt then), else 0.
// Given the header of the log's database file (its first 100 bytes; empty when there is none), a
// log of another database is damage too, with `foreign` set: pages of another size, or a last
// committed first page that carries another database identity (the application id in the header,
// when the file has one) than the file's.
std::optional<std::string> walDamage(const std::filesystem::path& wal, const std::string& fileHeader,
                                     int& readError, bool& foreign);

}  // namespace engine
