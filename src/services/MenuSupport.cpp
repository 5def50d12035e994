#include "services/MenuSupport.h"

#include "platform/data/Resources.h"
#include "services/SoundManager.h"

void playClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ButtonSound();
}

std::vector<std::shared_ptr<engine::Sprite>> loadFolderPictures(const std::string& folder) {
    // A folder holds at most this many numbered pictures; it also bounds a folder served by a
    // prefix loader that answers for every name.
    constexpr int kMostPictures = 64;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int n = 1; n <= kMostPictures; ++n) {
        const std::string path = folder + "/" + std::to_string(n);
        if (!engine::Resources::exists(path)) break;
        std::shared_ptr<engine::Sprite> picture = engine::Resources::load<engine::Sprite>(path);
        if (!picture) break;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}
