#pragma once
#include <memory>
#include <string>

// A picture painted onto a model (an outfit), by the name of its art.
struct Texture {
    std::string name;
};

// How a model is painted: its main texture, swapped when the character changes outfit.
struct Material {
    std::string name;
    std::shared_ptr<Texture> mainTexture;
};
