/*
 * Does the file work beneath Save and Get: builds the path, creates a missing file, and reads or
 * writes the text whole. Both templates call validateFile() first, so a first Get normally meets
 * an empty file instead of a missing one.
 */
#include "persistence/DataStorage.h"

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/data/DataFolder.h"
#include "platform/data/TextFile.h"

DataStorage* DataStorage::Instance() {
    if (!instance) {
        auto* holder = engine::GameObject::create("DataStorage");
        instance = holder->addComponent<DataStorage>();
    }
    return instance.get();
}

std::string DataStorage::path() const {
    return engine::DataFolder::path().string() + "/" + gameDataFileName;
}

void DataStorage::validateFile() {
    const std::filesystem::path file = path();
    // Only a file that is really missing is created: an unreadable one must not be emptied.
    if (!engine::fileIsMissing(file)) return;
    if (!engine::writeTextFile(file, "")) engine::Log::error("DataStorage: cannot create " + file.string());
}

bool DataStorage::writeWhole(const std::string& text) {
    if (engine::writeTextFile(path(), text)) return true;
    engine::Log::error("DataStorage: cannot write " + path());
    return false;
}

// On false, `text` is left untouched and Get() returns a default record.
bool DataStorage::readWhole(std::string& text) {
    auto content = engine::readTextFile(path());
    if (!content) {
        engine::Log::warning("DataStorage: cannot read " + path() + "; returning a new record");
        return false;
    }
    // A file just created by validateFile() ends here, so this ordinary first run is logged as
    // information, not as a warning.
    if (content->empty()) {
        engine::Log::info("DataStorage: " + path() + " is empty; returning a new record");
        return false;
    }
    text = std::move(*content);
    return true;
}
