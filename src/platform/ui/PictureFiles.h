#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Makes every PNG file under `folder` a Sprite resource named by its path below the folder
// without the extension ("Icons/Wood" for folder/Icons/Wood.png). These loaders replace earlier
// ones of the same path; files are read on first load. Returns how many pictures it found; a
// missing folder finds none and logs a line.
int registerPictureFiles(const std::filesystem::path& folder);

// Reads a PNG (or any picture stb_image knows) into a sprite named `name`; nullptr with a log
// line when the file cannot be read.
std::shared_ptr<struct Sprite> loadPictureFile(const std::filesystem::path& file, const std::string& name);

}  // namespace engine
