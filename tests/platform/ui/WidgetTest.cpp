/*
 * Drives images, sliders, toggles and dropdowns through setters and pointer events, and checks
 * both their values and what their listeners are told. Listeners collect each report in a vector,
 * so a missing or extra one shows up as well as a wrong value. Tests that press at screen
 * positions switch the event system to immediate mode, so results can be read without another
 * frame.
 */
#include "UiFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::PointerButton;
using ::testing::ElementsAre;

TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
    auto* image = box("Bar", nullptr, {100, 10})->getComponent<engine::Image>();
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.4f, 0.4f}, {1, 1}, {1.7f, 1}};
    for (auto [in, out] : cases) {
        image->setFillAmount(in);
        EXPECT_FLOAT_EQ(image->fillAmount(), out) << in;
    }
    EXPECT_EQ(image->spriteName(), "");
    image->sprite = engine::Sprite::solid("Icons/Wood", 32, 16, engine::Color{1, 0, 0, 1});
    image->setNativeSize();
    EXPECT_EQ(image->spriteName(), "Icons/Wood");
    EXPECT_EQ(rect(image->gameObject()).rect().size(), engine::Vector2(32, 16));
    EXPECT_EQ(image->sprite->pixel(31, 15), (engine::Color{1, 0, 0, 1}));
    // Column 32 is one past the last, and reading there gives the clear colour.
    EXPECT_EQ(image->sprite->pixel(32, 0), engine::Color::clear());
}

TEST_F(UiTest, SliderClampsRoundsAndReportsChanges) {
    auto* slider = box("Slider", nullptr, {200, 20})->addComponent<engine::Slider>();
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    slider->setValue(0.25f);
    // Setting the same value again reports nothing. The 3 that follows is clamped to the maximum
    // of 1 and reported as 1, and the silent 0.4 never reaches the listener.
    slider->setValue(0.25f);
    slider->setValue(3);
    slider->setValueWithoutNotify(0.4f);
    slider->setWholeNumbers(true);  // 0.4 rounds to 0
    EXPECT_THAT(seen, ElementsAre(0.25f, 1.0f, 0.0f));

    slider->setWholeNumbers(false);
    slider->setMaxValue(10);
    events->setImmediate(true);
    // The slider needs its place on screen before a press can hit it. It runs from x = 540 to 740,
    // so 30 pixels in is 0.15 of the range up to 10, which is 1.5.
    step();
    events->pointerDown(PointerButton::Primary, {640 - 100 + 30, 360});  // 15% along
    EXPECT_NEAR(slider->value(), 1.5f, 1e-4f);
    events->pointerMove({640 + 100 + 50, 360});  // dragged past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(UiTest, ToggleFlipsOnClickWhileInteractable) {
    auto* toggle = box("Toggle", nullptr, {20, 20})->addComponent<engine::Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    // Only the primary click flips the toggle: the secondary one and the click while not
    // interactable add nothing. Setting it from code still works in that state and is reported,
    // which gives the final false.
    events->click(toggle->gameObject());
    events->click(toggle->gameObject(), PointerButton::Secondary);
    toggle->setInteractable(false);
    events->click(toggle->gameObject());
    toggle->setIsOn(false);
    EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(UiTest, DropdownOptionIsSelectedWhileItsChoiceIsReported) {
    GameObject* object = box("dropdwn", nullptr, {160, 30});
    auto* dropdown = object->addComponent<engine::Dropdown>();
    GameObject* label = box("Label", object, {160, 30});
    dropdown->captionText = label->addComponent<engine::Text>();
    dropdown->addOptions({"Fast", "Simple", "Good"});
    std::vector<std::pair<int, std::string>> seen;
    // The selection is read inside the callback, since the point is what is selected at the moment
    // of the report.
    dropdown->onValueChanged.addListener([&](int v) {
        GameObject* selected = events->currentSelectedGameObject();
        seen.emplace_back(v, selected ? selected->name() : "");
    });
    EXPECT_EQ(label->getComponent<engine::Text>()->text, "Fast");

    events->click(object);
    ASSERT_TRUE(dropdown->isExpanded());
    GameObject* list = dropdown->listObject();
    ASSERT_EQ(list->transform().childCount(), 3);
    EXPECT_EQ(list->transform().getChild(1)->gameObject()->name(), "Item 1: Simple");

    // A real press on the third option, which lies below the dropdown.
    events->setImmediate(true);
    // The dropdown's lower edge is at 345. Two options of 30 put the third one's top at 285, and
    // 10 further down is inside it.
    events->pointerClick(PointerButton::Primary, {640, 360 - 15 - 30 * 2 - 10});
    EXPECT_THAT(seen, ElementsAre(std::pair<int, std::string>{2, "Item 2: Good"}));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->getComponent<engine::Text>()->text, "Good");

    // The last index is 2, already the current value, so 9 reports nothing. Only the return to 0
    // adds a second entry.
    dropdown->setValue(9);  // clamped to the last option: no change
    dropdown->setValue(0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(dropdown->captionTextValue(), "Fast");
}

}  // namespace
}  // namespace uitest
