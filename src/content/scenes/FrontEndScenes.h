#pragma once

namespace engine {
class Scene;
}

// Builds the privacy screen, the app's first scene: the privacy dialog and the loading picture.
void buildPrivacyScene(engine::Scene& scene);

// Builds the main menu: the menu buttons, the slots panel, the exit, settings and daily-spin
// dialogs and the loading screen.
void buildMainMenuScene(engine::Scene& scene);
