/*
 * Supplies the daily wheel's pictures from two tables of resource paths and fallback colours.
 * registerMenuPictures registers a loader for the paths that have none, so it should run before
 * wheelPictures loads the prizes.
 */
#include "content/scenes/MenuPictures.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace {

const std::array<std::pair<const char*, engine::Color>, 6> kWheel{{
    {"Spin/Apple", {0.85f, 0.15f, 0.15f, 1}},
    {"Spin/Meat", {0.7f, 0.35f, 0.3f, 1}},
    {"Spin/Coconut", {0.55f, 0.4f, 0.25f, 1}},
    {"Spin/Wood", {0.6f, 0.45f, 0.2f, 1}},
    {"Spin/Stone", {0.55f, 0.55f, 0.55f, 1}},
    {"Spin/Metal", {0.7f, 0.75f, 0.8f, 1}},
}};

// The wheel's disc and its pointer.
const std::array<std::pair<const char*, engine::Color>, 2> kWheelParts{{
    {"Spin/Wheel", {0.91f, 0.835f, 0.639f, 1}},
    {"Spin/Pointer", {0.949f, 0.549f, 0.157f, 1}},
}};

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> wheelPictures() {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (const auto& [path, color] : kWheel) {
        // A missing picture is skipped, not replaced by a null, so the ones after it move down:
        // without "Spin/Meat", the coconut is at index 1 instead of 2.
        if (auto picture = engine::Resources::load<engine::Sprite>(path))
            pictures.push_back(std::move(picture));
        else
            engine::Log::warning(std::string("main menu: the wheel picture ") + path + " is missing");
    }
    return pictures;
}

void registerMenuPictures() {
    std::vector<std::pair<const char*, engine::Color>> all(kWheel.begin(), kWheel.end());
    all.insert(all.end(), kWheelParts.begin(), kWheelParts.end());
    for (const auto& [path, color] : all) {
        // A picture that is already registered wins over the plain square.
        if (engine::Resources::exists(path)) continue;
        // The loader can run after this function has returned, so it holds its own copies of the
        // name and colour.
        const std::string name = path;
        const engine::Color shade = color;
        engine::Resources::registerLoader<engine::Sprite>(
            name, [name, shade] { return engine::Sprite::solid(name, 64, 64, shade); });
    }
}
