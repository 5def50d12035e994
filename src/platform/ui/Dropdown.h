#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;

// A list of options with one chosen. A click opens the list: a child object "Dropdown List"
// holding one object per option, named "Item I: TEXT"; clicking one chooses it (that option
// object is then the selected object while onValueChanged runs) and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr TypeName<Dropdown> kTypeName{"Dropdown"};

    struct OptionData {
        std::string text;    // names the option's object in the open list
        std::string textId;  // the text-table id shown for it; empty shows `text`
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;  // shows the chosen option's text (optional)
    // The open list's look: its ground, each option's face and text (at the caption's size), and
    // the mark beside the chosen option.
    Color listColor{0.12f, 0.1f, 0.08f, 0.96f};
    Color itemColor{0.35f, 0.3f, 0.25f, 1};
    Color itemTextColor{0.95f, 0.9f, 0.79f, 1};
    Color markColor{0.85f, 0.78f, 0.6f, 1};
    UiEvent<int> onValueChanged{"onValueChanged"};

    int value() const { return value_; }
    // Chooses option `index`, clamped to the options; onValueChanged runs when it changes.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();
    // The chosen option's text, "" when there are no options.
    std::string captionTextValue() const;
    // Shows option `index`'s text (its table id's, when it has one) in `text`.
    void showOption(int index, Text& text) const;
    // Shows the caption of the chosen option in captionText.
    void refreshShownValue();

    // Opens the option list (rebuilding it) / closes it.
    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    GameObject* listObject() const { return list_.get(); }

    void onPointerClick(PointerEventData& data) override;

private:
    friend class DropdownItem;
    void choose(int index);
    int value_ = 0;
    Ref<GameObject> list_;
};

// One option of an open Dropdown list.
class DropdownItem : public Selectable, public IPointerClickHandler {
public:
    static constexpr TypeName<DropdownItem> kTypeName{"DropdownItem"};

    Ref<Dropdown> dropdown;
    int index = 0;
    void onPointerClick(PointerEventData& data) override;
};

}  // namespace engine
