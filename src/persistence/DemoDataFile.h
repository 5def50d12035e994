#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// Demonstrates the JSON data file: a round trip of a sample record when it starts, and a name
// saved from a field and shown back from the file.
class DemoDataFile : public engine::Behaviour {
public:
    // The console knows it by its former name.
    static constexpr engine::TypeName<DemoDataFile> kTypeName{"aaaaa"};

    // The text the player typed into the name field; set in the scene.
    engine::Ref<engine::Text> nameInput;
    // Where the name read back from the file is shown; set in the scene.
    engine::Ref<engine::Text> nameOutput;

    DemoDataFile();

    // Saves a GameData holding 1 and 3, reads the file back and logs each number read.
    void start() override;
    // Saves a GameData whose Name is the name field's text (empty when the field is not set).
    void SaveName();
    // Shows the Name read back from the file in the output text; does nothing when it is not set.
    void ShowName();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<DemoDataFile>& classOperations();
};
