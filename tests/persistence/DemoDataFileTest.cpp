/*
 * Runs the demo component inside an engine and compares the exact JSON text it leaves in
 * data.json. Each test has its own temporary data folder, set before the body and reset
 * afterwards. The first frame makes the component write its sample list; saving and showing a name
 * are then called directly or by operation name.
 */
#include "persistence/DemoDataFile.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/TextFile.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

class DemoDataFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::DataFolder::set(folder.path()); }
    void TearDown() override { engine::DataFolder::reset(); }

    // An unreadable file gives a marker text, so a save that never happened shows up as a plain
    // mismatch.
    std::string fileText() { return engine::readTextFile(folder / "data.json").value_or("<missing>"); }

    support::TempDir folder{"castaway-demo"};
    engine::Engine engine;
};

TEST_F(DemoDataFileTest, StartSavesAndPrintsTheSampleList) {
    engine::GameObject::create("Demo")->addComponent<DemoDataFile>();
    engine::LogCapture log;
    engine.frame(1.0f / 60);
    EXPECT_EQ(fileText(), R"({"Name":"","lisl":[1,3]})");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.lines()[0].find('1') != std::string::npos);
    EXPECT_TRUE(log.lines()[1].find('3') != std::string::npos);
}

TEST_F(DemoDataFileTest, NameGoesThroughTheFileToTheOutputText) {
    auto* demo = engine::GameObject::create("Demo")->addComponent<DemoDataFile>();
    auto* input = engine::GameObject::create("NameInput")->addComponent<engine::Text>();
    auto* output = engine::GameObject::create("NameOutput")->addComponent<engine::Text>();
    demo->nameInput = input;
    demo->nameOutput = output;
    // The sample list is written in this frame, so running it after SaveName would overwrite the
    // saved name.
    engine.frame(1.0f / 60);

    input->text = "小明";
    ASSERT_TRUE(demo->callOperation("SaveName"));
    EXPECT_EQ(fileText(), R"({"Name":"小明","lisl":[]})");
    // With the input changed, the output can match only if ShowName takes the name from the file.
    input->text = "changed after saving";
    ASSERT_TRUE(demo->callOperation("ShowName"));
    EXPECT_EQ(output->text, "小明");
}

TEST_F(DemoDataFileTest, UnsetWidgetsAreHarmless) {
    auto* demo = engine::GameObject::create("Demo")->addComponent<DemoDataFile>();
    engine.frame(1.0f / 60);
    demo->SaveName();
    EXPECT_EQ(fileText(), R"({"Name":"","lisl":[]})");
    demo->ShowName();
}

}  // namespace
