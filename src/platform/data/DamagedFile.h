#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Renames `file` to FILE.damaged-YYYYMMDD-HHMMSS (local time; "-2", "-3"... when that name is taken)
// and moves each existing FILE+suffix companion along to the new name + suffix. Never overwrites or
// deletes anything. Returns the new name of `file`, or nullopt (logged) when it could not be moved.
std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::vector<std::string>& companionSuffixes);

}  // namespace engine
