#pragma once
#include <string>

// Name of the first scene of the build (the privacy screen).
inline const std::string kPrivacySceneName = "Privacy";

// Registers the scenes of the build: the privacy scene (0), "MainMenu" (1), "GamePlay" (2) and
// "TutorialScene" (3).
void registerSceneList();
