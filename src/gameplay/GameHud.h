#pragma once
#include <memory>
#include <vector>

#include "gameplay/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

// The in-game HUD over the world: its canvas, the pick-up controls, the pop-ups of what was
// gathered or picked up, the tool gauges and the tool bar, the side bar, the tutorial's arrows and
// buttons, the portraits and the minimap. The scene sets the widgets. Provided as a part of the
// scene, so the tutorial steps and the item views ask it for the arrows they move.
class GameHud {
public:
    engine::Ref<engine::GameObject> Canvess;
    engine::Ref<engine::GameObject> PickUpButton, Pickup_Button;
    engine::Ref<engine::Image> AutoImage;  // the pick-up mode: white manual, green automatic
    engine::Ref<engine::GameObject> Wood_Animated, Cocnut_Animated, Meat_Animated, Stone_Animated,
        Wood_Pickup_Animated, Fiber_Pickup_Animated, Stone_Pickup_Animated, Apple_Pickup_Animated,
        Cocnut_Pickup_Animated, Metal_Pickup_Animated;
    engine::Ref<engine::Image> Axe_Fill, PickAxe_Fill, Knife_Fill, Bow_Fill;
    std::vector<engine::Ref<engine::GameObject>> ToolBar_Button;  // 4 tool bar slots with an image
    std::vector<std::shared_ptr<engine::Sprite>> ToolBar_Sprite;  // axe, pickaxe, knife, bow
    engine::Ref<Animator> OpenBar, ToolBarPannal;
    bool OpenBarFlag = false, ToolBarFlag = false;
    engine::Ref<engine::GameObject> MiniMapArrowTutorial, JumpArrowTutorial, InvArrowTutorial,
        ConArrowTutorial;
    engine::Ref<engine::GameObject> SkipTutorialButton;
    std::vector<engine::Ref<engine::GameObject>> tutorialButtons;  // 0..3 stage 1, 4 and up stage 2
    engine::Ref<engine::Image> CharacterImage, CharacterImage1;
    // Portraits: 0 default, 1 second model, 3 first outfit, 4 second outfit.
    std::vector<std::shared_ptr<engine::Sprite>> _CharacterImages;
    // Declared for the scene and used by no operation.
    engine::Ref<engine::GameObject> NavigationSystemObj, NavigationCanvasObj, MiniMap;

    // Hides the tutorial's skip button.
    void hideSkipButton() const;
    // The tutorial's arrow towards the backpack button shows.
    void pointToBackpack() const;
    // The tutorial's arrow moves from the backpack button to the consume area.
    void pointToConsume() const;
    // Hides both tutorial arrows of the backpack.
    void hideBackpackArrows() const;
};
