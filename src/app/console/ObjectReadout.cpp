/*
 * Describes an object's visible state as key=value pairs and sends it a click. describeObject asks
 * for each component in a fixed order and appends a pair only for what is there, so the order of
 * keys is stable while their number varies. An item view is handled first and on its own.
 * pressObject turns each of its two ways to fail into an error text for the caller.
 */
#include "app/console/ObjectReadout.h"

#include <cmath>
#include <cstdio>

#include "app/console/ConsoleFormat.h"
#include "items/ItemOnObject.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

std::string colorText(engine::Color c) {
    // Clamping keeps each channel within two hex digits; 0.5 gives 127.5, which rounds to 128 and
    // prints as 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(engine::clamp01(v) * 255.0f)); };
    // Holds '#', eight digits and the terminating zero, 10 bytes in all.
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

}  // namespace

std::string describeObject(engine::GameObject& object) {
    using namespace engine;
    std::string out = std::string("active=") + (object.activeInHierarchy() ? "1" : "0");
    // An item view: the amount it shows and the picture of its item.
    if (auto* shown = object.getComponent<ItemOnObject>()) {
        if (Text* amount = shown->text.get()) out += " text=" + quoteText(amount->text);
        if (shown->item) out += " sprite=" + quoteText(shown->item->itemIcon.path);
        // Ends here, so an item view's line never has fill=, value=, interactable= or color=.
        return out;
    }
    auto* text = object.getComponent<Text>();
    auto* image = object.getComponent<Image>();
    if (text) out += " text=" + quoteText(text->text);
    // The fill amount is shown only for images of the Filled type.
    if (image && image->type == Image::Type::Filled) out += " fill=" + formatFloat(image->fillAmount());
    // One value= at most: a slider goes before a dropdown, and a dropdown before a toggle.
    if (auto* slider = object.getComponent<Slider>())
        out += " value=" + formatFloat(slider->value());
    else if (auto* dropdown = object.getComponent<Dropdown>())
        out += " value=" + std::to_string(dropdown->value());
    else if (auto* toggle = object.getComponent<Toggle>())
        out += std::string(" value=") + (toggle->isOn() ? "1" : "0");
    if (auto* selectable = object.getComponent<Selectable>())
        out += std::string(" interactable=") + (selectable->interactable() ? "1" : "0");
    // An object with both an image and a text reports the image's color, so that color= appears
    // once.
    if (image)
        out += " color=" + colorText(image->color);
    else if (text)
        out += " color=" + colorText(text->color);
    if (image && image->sprite) out += " sprite=" + quoteText(image->spriteName());
    return out;
}

bool pressObject(engine::GameObject& object, std::string& error) {
    // Checked before the click, so an inactive object gets its own message and no click is sent.
    if (!object.activeInHierarchy()) {
        error = "'" + object.name() + "' is inactive";
        return false;
    }
    if (!engine::EventSystem::ensure().click(&object)) {
        error = "'" + object.name() + "' cannot be pressed";
        return false;
    }
    return true;
}
