#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Operation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

struct FrontEndLayout;
struct GamePlayLayout;

// The one kit every scene's interface is built with. Positions are anchored positions in
// canvas units of the canvas's reference resolution.
namespace ui_kit {

// The interface's text colours: cream on the dark panels, dark on the sand buttons.
inline constexpr engine::Color kCreamText{0.949f, 0.902f, 0.788f, 1};
inline constexpr engine::Color kDarkText{0.122f, 0.102f, 0.078f, 1};
// A button's face.
inline constexpr engine::Color kSand{0.851f, 0.78f, 0.6f, 1};
// A button's caption, in pixels on the 1280x720 reference layout.
inline constexpr int kButtonFontSize = 22;

// A UI object under `parent`, `size` big, its centre at `position` from the anchor.
engine::GameObject* rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                         engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
// A UI object under `parent` that covers all of it.
engine::GameObject* stretched(const std::string& name, engine::GameObject* parent);
// A root screen-space canvas scaled from `referenceResolution`, drawn at `sortingOrder`.
engine::GameObject* canvas(const std::string& name, engine::Vector2 referenceResolution,
                           int sortingOrder = 0);
// A coloured rectangle (an Image without a sprite) on `object`.
engine::Image* paint(engine::GameObject* object, engine::Color color);
// A centred text on a new object under `parent`, shrunk to fit its rectangle when it is too long;
// it does not catch the pointer.
engine::Text* label(const std::string& name, engine::GameObject* parent, const engine::Caption& text,
                    int fontSize, engine::Vector2 position, engine::Vector2 size);

// ---- the game scene's widgets, sized by the caller ----
// A root screen-space canvas scaled from the layout's reference resolution, drawn at `sortingOrder`.
engine::GameObject* canvas(const std::string& name, const GamePlayLayout& layout, int sortingOrder);
// A painted button with an optional caption (child "Text"), calling `operation` of `target` with
// `arg` when clicked (nothing bound when target is null).
engine::Button* button(const std::string& name, engine::GameObject* parent, const engine::Caption& caption,
                       engine::Vector2 position, engine::Vector2 size, engine::Component* target = nullptr,
                       const std::string& operation = "", engine::OpArg arg = {});
// Binds one more call of `operation` of `target` to the button.
void bind(engine::Button* button, engine::Component* target, const std::string& operation,
          engine::OpArg arg = {});
// Makes a click on `button` hide `object`.
void hidesOnClick(engine::Button* button, engine::GameObject* object);
// Makes `panel` slide in from the right edge of the screen each time it is shown, to the place it
// has now; it settles within a quarter of a second.
void slidesInFromRight(engine::GameObject* panel);
// A filled image (a gauge or bar) whose fill starts full.
engine::Image* gauge(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                     engine::Vector2 size, engine::Color color, engine::Image::FillMethod method);
// A horizontal slider over min..max with a fill, its value at min.
engine::Slider* slider(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                       engine::Vector2 size, float min, float max, bool wholeNumbers);
// A dropdown with the given options (named by `options`, shown as the table's `optionIds` where
// given) and a caption showing the chosen one.
engine::Dropdown* dropdown(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                           engine::Vector2 size, const std::vector<std::string>& options,
                           const std::vector<std::string>& optionIds = {});
// The quality dropdown's options, which name its option objects ("Item 0: Fast"), and the table ids
// they are shown as, in the same order.
const std::vector<std::string>& qualityOptions();
const std::vector<std::string>& qualityOptionIds();
// A hidden marker object under `parent` (a tutorial hint, a highlight), covering it.
engine::GameObject* marker(const std::string& name, engine::GameObject* parent, engine::Color color);

// ---- the front-end screens' widgets, sized by the front-end layout ----
// A root screen-space canvas scaled from the layout's reference resolution.
engine::GameObject* canvas(const std::string& name, const FrontEndLayout& layout);
// A button with a caption (its child "Text"), not yet bound to anything.
engine::Button* button(const std::string& name, engine::GameObject* parent, const engine::Caption& caption,
                       const FrontEndLayout& layout, engine::Vector2 position);
// A horizontal slider over min..max with a fill, its value at min.
engine::Slider* slider(const std::string& name, engine::GameObject* parent, const FrontEndLayout& layout,
                       engine::Vector2 position, bool wholeNumbers);
// A dropdown with the given options (named by `options`, shown as the table's `optionIds` where
// given) and a caption showing the chosen one.
engine::Dropdown* dropdown(const std::string& name, engine::GameObject* parent, const FrontEndLayout& layout,
                           engine::Vector2 position, const std::vector<std::string>& options,
                           const std::vector<std::string>& optionIds = {});

}  // namespace ui_kit
