#pragma once
#include <string>

#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

// Keeps one record as JSON text in "data.json" in the persistent data folder. Each Save replaces
// the whole file. Lives on a scene object of its own, so a scene load ends it.
class DataStorage : public engine::Behaviour {
public:
    static constexpr engine::TypeName<DataStorage> kTypeName{"DataStorage"};

    // The running store; absent until first asked for, and again once its object is destroyed.
    static inline engine::ClassWide<engine::Ref<DataStorage>> instance;

    std::string gameDataFileName = "data.json";

    // Returns the store, first creating a scene object "DataStorage" that carries it if there is none.
    static DataStorage* Instance();

    // The persistent data folder, "/", then gameDataFileName.
    std::string path() const;

    // Creates an empty file at path() when none exists; leaves an existing one alone.
    void validateFile();

    // Replaces the file's content with the compact JSON of `obj`; logs when it cannot be written.
    template <class T>
    void Save(const T& obj) {
        validateFile();
        writeWhole(engine::json::write(obj));
    }

    // Returns the record the file holds; a default T, with a log line, when the file is empty,
    // unreadable or not such a record.
    template <class T>
    T Get() {
        validateFile();
        T record{};
        std::string text;
        if (!readWhole(text)) return record;
        std::string error;
        if (!engine::json::read(text, record, &error)) {
            engine::Log::warning("DataStorage: " + path() + " holds no readable record (" + error +
                                 "); returning a new one");
            return T{};
        }
        return record;
    }

private:
    bool writeWhole(const std::string& text);
    bool readWhole(std::string& text);
};
