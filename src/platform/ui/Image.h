#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

// A sprite (or a plain colour rectangle when there is none) drawn in its rectangle. A filled
// image shows fillAmount of itself, from fillOrigin along fillMethod.
class Image : public Graphic {
public:
    static constexpr TypeName<Image> kTypeName{"Image"};

    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Sets the fill, clamped to 0..1.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
    // The sprite's name, "" when there is none.
    std::string spriteName() const { return sprite ? sprite->name : std::string(); }
    // Sizes the rectangle to the sprite's pixel size; leaves it alone without a sprite.
    void setNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
