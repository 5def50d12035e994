#pragma once
#include <string>
#include <vector>

#include "platform/data/TextTable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// A line or block of text drawn in its rectangle (UTF-8).
class Text : public Graphic {
public:
    static constexpr TypeName<Text> kTypeName{"Text"};

    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    std::string font;  // the font's name; empty is the default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;
    float lineSpacing = 1;

    // The text-table id `text` was drawn from (texts::show sets them), redrawn in each new language
    // for as long as `text` still holds what the id gave; empty for a text set by code.
    std::string textId;
    std::vector<TextArg> textArgs;
    std::string textFromId;
};

}  // namespace engine
