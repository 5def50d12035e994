#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A suffix YYYYMMDD-HHMMSS (local time; "-2", "-3"... when taken) such that no FILE.LABEL-SUFFIX,
// nor any of them + a companion suffix, exists for any of `labels`; empty when none is free.
std::string asideSuffix(const std::filesystem::path& file, const std::vector<std::string>& labels,
                        const std::vector<std::string>& companionSuffixes);

// Renames `file` to FILE.damaged-YYYYMMDD-HHMMSS (local time; "-2", "-3"... when that name is taken)
// and moves each existing FILE+suffix companion along to the new name + suffix. Never overwrites or
// deletes anything. Returns the new name of `file`, or nullopt (logged) when it could not be moved.
std::optional<std::filesystem::path> moveDamagedFileAside(const std::filesystem::path& file,
                                                          const std::vector<std::string>& companionSuffixes);

// Keeps a copy of `file` as FILE.LABEL-YYYYMMDD-HHMMSS, leaving the original in place; a copy
// that could not be finished is left, if at all, only as FILE.copying-YYYYMMDD-HHMMSS. Never
// overwrites anything. Returns the copy's name, or nullopt (logged) when no copy was made.
std::optional<std::filesystem::path> keepCopyAside(const std::filesystem::path& file,
                                                   const std::string& label);

}  // namespace engine
