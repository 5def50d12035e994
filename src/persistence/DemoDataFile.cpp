/*
 * Writes GameData records through DataStorage and reads them back. start() stores its sample
 * before logging it, while SaveName and ShowName share no member data and meet only in the stored
 * record.
 */
#include "persistence/DemoDataFile.h"

#include <string>

#include "persistence/DataStorage.h"
#include "persistence/GameData.h"
#include "platform/core/Log.h"

const engine::ClassOperations<DemoDataFile>& DemoDataFile::classOperations() {
    using Ops = engine::ClassOperations<DemoDataFile>;
    static const Ops ops{
        Ops::op("SaveName", &DemoDataFile::SaveName),
        Ops::op("ShowName", &DemoDataFile::ShowName),
    };
    return ops;
}

DemoDataFile::DemoDataFile() {
    bindOperations(classOperations());
}

void DemoDataFile::start() {
    GameData data;
    data.lisl = {1, 3};
    DataStorage::Instance()->Save(data);
    for (int32_t number : DataStorage::Instance()->Get<GameData>().lisl)
        engine::Log::info(std::to_string(number));
}

void DemoDataFile::SaveName() {
    // Starts from a fresh record, not the stored one, so it is saved with an empty lisl and the
    // numbers from start() are not carried over.
    GameData data;
    if (nameInput) data.Name = nameInput->text;
    DataStorage::Instance()->Save(data);
}

void DemoDataFile::ShowName() {
    const GameData data = DataStorage::Instance()->Get<GameData>();
    if (nameOutput) nameOutput->text = data.Name;
}
