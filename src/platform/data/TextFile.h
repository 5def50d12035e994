#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Returns the whole content of `file`; nullopt when it does not exist, or (with a log line) when it
// cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

// True when `file` is known to be missing; false when it exists or cannot be looked at.
bool fileIsMissing(const std::filesystem::path& file);

// Replaces the whole content of `file` with `text`, atomically and durably: a reader sees either the
// old content or the new one, and after a true return the new content survives a crash. On false
// (logged) the old file is left as it was. A new file is private to the user; a replaced file keeps
// its mode.
bool writeTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
