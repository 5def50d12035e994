/*
 * Passes GameData records through the shared DataStorage file, at start and on the two named
 * operations. Each save replaces the whole file: start writes numbers with an empty Name, SaveName
 * a name with an empty lisl.
 */
#include "persistence/aaaaa.h"

#include <string>

#include "persistence/DataStorage.h"
#include "persistence/GameData.h"
#include "platform/core/Log.h"

const engine::ClassOperations<aaaaa>& aaaaa::classOperations() {
    using Ops = engine::ClassOperations<aaaaa>;
    static const Ops ops{
        Ops::op("SaveName", &aaaaa::SaveName),
        Ops::op("ShowName", &aaaaa::ShowName),
    };
    return ops;
}

aaaaa::aaaaa() {
    bindOperations(classOperations());
}

void aaaaa::start() {
    GameData data;
    data.lisl = {1, 3};
    DataStorage::Instance()->Save(data);
    // Looping over the member keeps the temporary GameData alive until the loop ends.
    for (int32_t number : DataStorage::Instance()->Get<GameData>().lisl)
        engine::Log::info(std::to_string(number));
}

void aaaaa::SaveName() {
    GameData data;
    if (nameInput) data.Name = nameInput->text;
    DataStorage::Instance()->Save(data);
}

void aaaaa::ShowName() {
    // A failed read gives a default record, so the output text becomes empty.
    const GameData data = DataStorage::Instance()->Get<GameData>();
    if (nameOutput) nameOutput->text = data.Name;
}
