/*
 * Checks how the widgets turn calls and pointer input into values, and which changes they report.
 * Image, slider, toggle and dropdown are put on boxes of the fixture's canvas; listeners collect
 * the reported values, so the tests also catch a report that is missing or one too many. Some
 * input goes straight to an object through click, the rest through screen positions, which need
 * the layout to be right as well.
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
    // Without a sprite the name is empty rather than an error.
    EXPECT_EQ(image->spriteName(), "");
    image->sprite = engine::Sprite::solid("Icons/Wood", 32, 16, engine::Color{1, 0, 0, 1});
    image->setNativeSize();
    EXPECT_EQ(image->spriteName(), "Icons/Wood");
    EXPECT_EQ(rect(image->gameObject()).rect().size(), engine::Vector2(32, 16));
    EXPECT_EQ(image->sprite->pixel(31, 15), (engine::Color{1, 0, 0, 1}));
    // Valid columns run from 0 to 31; reading just past the edge gives a clear pixel.
    EXPECT_EQ(image->sprite->pixel(32, 0), engine::Color::clear());
}

// A picture drawn in code is drawn once, when its pixels are first asked for, however they are
// asked for; an image sizes itself to it without drawing it.
TEST_F(UiTest, APictureDrawnWhenShownIsDrawnOnceWhenFirstAskedFor) {
    // Two ways to make a picture produce its pixels; each runs on a fresh picture, since the first
    // question uses up the waiting state.
    const std::pair<const char*, bool (*)(const engine::Sprite&)> asks[] = {
        {"hasPixels", [](const engine::Sprite& s) { return s.hasPixels(); }},
        {"pixel", [](const engine::Sprite& s) { return s.pixel(3, 1).a == 1; }},
    };
    for (const auto& [how, ask] : asks) {
        SCOPED_TRACE(how);
        int drawn = 0;
        auto picture = engine::Sprite::drawnWhenShown("Dot", 4, 2, [&drawn](std::vector<uint8_t>& rgba) {
            ++drawn;
            ASSERT_EQ(rgba.size(), 4u * 2 * 4);
            // Row 1, column 3 of a picture 4 wide, four bytes a pixel: (1 * 4 + 3) * 4 + 3 = 31,
            // the alpha byte of the last pixel. Its colour bytes stay 0, hence black.
            rgba[(1 * 4 + 3) * 4 + 3] = 255;  // (3, 1) opaque black, the rest clear
        });
        auto* image = box("Icon", nullptr, {10, 10})->getComponent<engine::Image>();
        image->sprite = picture;
        image->setNativeSize();
        EXPECT_EQ(rect(image->gameObject()).rect().size(), engine::Vector2(4, 2));
        EXPECT_TRUE(picture->waitsToBeDrawn());
        EXPECT_EQ(drawn, 0);

        EXPECT_TRUE(ask(*picture));
        // Asked a second time to show that the pixels are kept and the drawing function is not run
        // again.
        EXPECT_TRUE(ask(*picture));
        EXPECT_EQ(drawn, 1);
        EXPECT_FALSE(picture->waitsToBeDrawn());
        EXPECT_EQ(picture->pixel(3, 1), (engine::Color{0, 0, 0, 1}));
        EXPECT_EQ(picture->pixel(2, 1), engine::Color::clear());
        GameObject::destroyImmediate(image->gameObject());
    }
}

TEST_F(UiTest, SliderClampsRoundsAndReportsChanges) {
    auto* slider = box("Slider", nullptr, {200, 20})->addComponent<engine::Slider>();
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    slider->setValue(0.25f);
    slider->setValue(0.25f);
    slider->setValue(3);
    slider->setValueWithoutNotify(0.4f);
    slider->setWholeNumbers(true);  // 0.4 rounds to 0
    // Three reports from five calls: the repeated 0.25 is no change, 3 is clamped to the maximum
    // 1, and 0.4 is set silently. Switching to whole numbers then moves the value to 0, which is
    // reported.
    EXPECT_THAT(seen, ElementsAre(0.25f, 1.0f, 0.0f));

    slider->setWholeNumbers(false);
    slider->setMaxValue(10);
    events->setImmediate(true);
    step();
    // The slider spans x from 540 to 740, so 570 is 30 / 200 = 0.15 of the way, or 1.5 on the
    // range 0 to 10.
    events->pointerDown(PointerButton::Primary, {640 - 100 + 30, 360});  // 15% along
    EXPECT_NEAR(slider->value(), 1.5f, 1e-4f);
    // The press is still held, so the slider follows the pointer outside its box: 250 / 200 = 1.25
    // is clamped to 1.
    events->pointerMove({640 + 100 + 50, 360});  // dragged past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(UiTest, ToggleFlipsOnClickWhileInteractable) {
    auto* toggle = box("Toggle", nullptr, {20, 20})->addComponent<engine::Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    events->click(toggle->gameObject());
    events->click(toggle->gameObject(), PointerButton::Secondary);
    toggle->setInteractable(false);
    events->click(toggle->gameObject());
    // Not being interactable stops clicks only; setting the value from code still works and is
    // reported.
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
    dropdown->onValueChanged.addListener([&](int v) {
        // Read inside the listener, because the test is about what is selected at the moment of
        // the report, not afterwards.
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
    // The dropdown's lower edge is at 360 - 15 = 345 and each option is 30 high, so the third runs
    // from 285 down to 255; y = 275 is 10 below its top.
    events->pointerClick(PointerButton::Primary, {640, 360 - 15 - 30 * 2 - 10});
    EXPECT_THAT(seen, ElementsAre(std::pair<int, std::string>{2, "Item 2: Good"}));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->getComponent<engine::Text>()->text, "Good");

    dropdown->setValue(9);  // clamped to the last option: no change
    dropdown->setValue(0);
    // One report from the press and one from the change to 0; the clamped 9 equals the current
    // value 2 and adds none.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(dropdown->captionTextValue(), "Fast");
}

}  // namespace
}  // namespace uitest
