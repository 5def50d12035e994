/*
 * Applies the settings shared by both scenes and keeps them in the stored preferences. Changes go
 * to the running sound, quality or language system as well as to the store, and the readers repair
 * out-of-range values before anyone uses them. The stored values are the common state: the
 * ambience, for one, is worked out from them and not from the controls.
 */
#include "gameplay/SettingChoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Language.h"
#include "platform/ui/Slider.h"
#include "services/SoundManager.h"

#include "gameplay/StoredRange.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/device/QualitySettings.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"

namespace {
constexpr int kQualityOptions = 5;
}  // namespace

float storedVolume() {
    const float stored = keys::volume.get();
    // Not-a-number fails both comparisons and so reaches the repair below. It needs its own case
    // there because clamp would hand it back unchanged; 1.7 simply becomes 1.
    if (stored >= 0 && stored <= 1) return stored;
    const float kept = std::isnan(stored) ? keys::volume.fallback() : std::clamp(stored, 0.0f, 1.0f);
    engine::Log::warning("stored " + keys::volume.name() + " = " + std::to_string(stored) +
                         " is outside 0..1; it now reads " + std::to_string(kept));
    keys::volume.set(kept);
    return kept;
}

bool thirdPersonStored() {
    return keys::mode.get() == "Second";
}

int qualityLevelForOption(std::string_view optionName) {
    static constexpr std::array<std::string_view, kQualityOptions> kOptions{
        "Item 0: Fast", "Item 1: Simple", "Item 2: Good", "Item 3: Beautiful", "Item 4: Fantastic"};
    for (size_t i = 0; i < kOptions.size(); ++i)
        if (optionName == kOptions[i]) return static_cast<int>(i) + 1;
    // Levels start at 1, which leaves 0 free to mean that the name is no option.
    return 0;
}

int storedQualityLevel() {
    return clampStored(keys::graphic, 1, kQualityOptions);
}

void applyQualityChoice(engine::Dropdown* dropdown) {
    if (!dropdown || !dropdown->gameObject()->activeInHierarchy()) return;
    const engine::EventSystem* events = engine::EventSystem::current();
    // The choice is read from the selected object's name, not from the dropdown's value. A
    // selection that is no quality option counts as no pick.
    const engine::GameObject* picked = events ? events->currentSelectedGameObject() : nullptr;
    if (const int level = picked ? qualityLevelForOption(picked->name()) : 0; level > 0) {
        engine::QualitySettings::setLevel(level);
        keys::graphic.set(level);
        return;
    }
    const int stored = storedQualityLevel();
    engine::QualitySettings::setLevel(stored);
    // Options count from 0 and levels from 1, so level 3 selects option 2. Setting it without
    // notifying keeps this correction from being reported as another choice.
    dropdown->setValueWithoutNotify(stored - 1);
}

void applyAmbience(engine::GameObject* birds, bool decides) {
    if (!birds) return;
    const float volume = storedVolume();
    // The stored flag is inverted: 0 means the music is on.
    if (decides) birds->setActive(keys::sound.get() == 0 && volume > 0);
    if (auto* song = birds->getComponent<engine::AudioSource>()) song->setVolume(volume);
}

void switchMusic(bool on, engine::GameObject* birds) {
    // Must come before applyAmbience, which reads this value back to decide whether the birds are
    // shown.
    keys::sound.set(on ? 0 : 1);
    applyAmbience(birds, true);
    if (SoundManager* sound = SoundManager::Instance()) {
        if (on)
            sound->StartGamePlaySound();
        else
            sound->StopGamePlaySound();
    }
}

std::optional<float> storeVolume(const engine::Slider* slider) {
    if (!slider) return std::nullopt;
    const float volume = slider->value();
    // With no sound manager or source the volume is still stored, so the choice isn't lost.
    if (SoundManager* sound = SoundManager::Instance(); sound && sound->audio_source)
        sound->audio_source->setVolume(volume);
    keys::volume.set(volume);
    return volume;
}

engine::Language startLanguage(std::optional<engine::Language> chosen,
                               std::optional<engine::Language> system) {
    if (chosen) return *chosen;
    // A stored code that names no known language is passed over, and the system's language gets
    // its turn.
    if (const std::optional<engine::Language> stored = engine::languageFromCode(keys::language.get()))
        return *stored;
    return system.value_or(engine::Language::Chinese);
}

bool chooseLanguage(std::string_view code) {
    const std::optional<engine::Language> language = engine::languageFromCode(code);
    // Checked before storing, so an unknown code never replaces a good one.
    if (!language) return false;
    keys::language.set(std::string(code));
    engine::Prefs::flush();
    engine::texts::setLanguage(*language);
    return true;
}
