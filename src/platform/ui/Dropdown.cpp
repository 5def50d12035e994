/*
 * Keeps the index of a chosen option in step with a caption, and builds and tears down a pop-up
 * list for choosing another. A click on the dropdown toggles between show and hide, while a click
 * on an entry goes through choose, which sets the value and then closes the list. Caption and
 * entries are both filled by showOption, so they treat table ids alike. The list exists only while
 * open and is built from the options as they stand at that moment.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

// The empty check comes before the clamp, whose upper bound would otherwise be -1, below its lower
// bound. With three options an index of 7 becomes 2. Value and caption are updated before
// listeners run, so a listener reads the new state; choosing the current option again notifies
// nobody.
void Dropdown::setValue(int index) {
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (index == value_) return;
    value_ = index;
    refreshShownValue();
    onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
    if (options.empty()) return;
    value_ = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, "", nullptr});
    // When the list was empty, value_ 0 now names a real option, so the caption has to be filled
    // in.
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options.clear();
    value_ = 0;
    refreshShownValue();
}

std::string Dropdown::captionTextValue() const {
    if (value_ < 0 || value_ >= static_cast<int>(options.size())) return {};
    return options[static_cast<size_t>(value_)].text;
}

// Text and textId are handled together, so a label that showed a table id earlier does not keep it
// when it changes to plain text or to nothing.
void Dropdown::showOption(int index, Text& text) const {
    if (index < 0 || index >= static_cast<int>(options.size())) {
        text.text.clear();
        text.textId.clear();
        return;
    }
    const OptionData& option = options[static_cast<size_t>(index)];
    if (option.textId.empty()) {
        text.text = option.text;
        text.textId.clear();
    } else {
        texts::show(text, tr(option.textId));
    }
}

void Dropdown::refreshShownValue() {
    if (Text* caption = captionText.get()) showOption(value_, *caption);
}

void Dropdown::show() {
    hide();
    float itemHeight = rectTransform().rect().height;
    GameObject* list = GameObject::create("Dropdown List", &transform());
    auto* canvas = list->addComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30000;
    RectTransform& listRect = RectTransform::of(*list);
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs below
    // the dropdown at the same width. Four options at height 30 make it 120 high.
    listRect.setAnchors({0, 0}, {1, 0});
    listRect.setPivot({0.5f, 1});
    listRect.setSizeDelta({0, itemHeight * static_cast<float>(options.size())});
    listRect.setAnchoredPosition({0, 0});
    list->addComponent<Image>()->color = listColor;
    constexpr float kGap = 3, kPadding = 14, kMark = 6;
    const Text* caption = captionText.get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item =
            GameObject::create("Item " + std::to_string(i) + ": " + options[i].text, &list->transform());
        RectTransform& r = RectTransform::of(*item);
        r.setAnchors({0, 1}, {1, 1});
        r.setPivot({0.5f, 1});
        r.setSizeDelta({-2 * kGap, itemHeight - kGap});
        // Each row is itemHeight tall and the face inside it is kGap shorter, centred by the half
        // gap. For option 2 at height 30 the face starts at -61.5 and is 27 high, so it ends at
        // -88.5 within the row from -60 to -90.
        r.setAnchoredPosition({0, -itemHeight * static_cast<float>(i) - kGap / 2});
        auto* background = item->addComponent<Image>();
        background->color = itemColor;
        auto* option = item->addComponent<DropdownItem>();
        option->dropdown = this;
        option->index = static_cast<int>(i);
        option->targetGraphic = background;

        GameObject* label = GameObject::create("Item Label", &item->transform());
        RectTransform& lr = RectTransform::of(*label);
        lr.setAnchors({0, 0}, {1, 1});
        lr.setSizeDelta({-2 * kPadding, 0});
        lr.setAnchoredPosition({kMark / 2, 0});
        auto* text = label->addComponent<Text>();
        showOption(static_cast<int>(i), *text);
        if (caption) text->fontSize = caption->fontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        // Neither label nor checkmark takes raycasts, so a hit lands on the background, on the
        // object that carries the DropdownItem.
        text->raycastTarget = false;
        if (static_cast<int>(i) == value_) {
            GameObject* mark = GameObject::create("Item Checkmark", &item->transform());
            RectTransform& mr = RectTransform::of(*mark);
            mr.setAnchors({0, 0}, {0, 1});
            mr.setPivot({0, 0.5f});
            mr.setSizeDelta({kMark, -8});
            mr.setAnchoredPosition({4, 0});
            auto* check = mark->addComponent<Image>();
            check->color = markColor;
            check->raycastTarget = false;
        }
    }
    list_ = list;
}

void Dropdown::hide() {
    if (GameObject* list = list_.get()) {
        // Deactivating first takes the list out of use without depending on when destroy takes
        // effect.
        list->setActive(false);
        GameObject::destroy(list);
    }
    list_.reset();
}

void Dropdown::choose(int index) {
    // The value is set while the list is still open, so onValueChanged listeners run before the
    // entry's object is torn down. Choosing the current option just closes the list.
    setValue(index);
    hide();
}

// Entries are children of the dropdown but handle clicks themselves, so a click on an enabled
// entry stops there and does not toggle the list a second time.
void Dropdown::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !isActiveAndEnabled() || !isInteractable()) return;
    if (isExpanded())
        hide();
    else
        show();
}

void DropdownItem::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !isActiveAndEnabled() || !isInteractable()) return;
    if (Dropdown* d = dropdown.get()) d->choose(index);
}

}  // namespace engine
