#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "support/ScreenBox.h"
#include "world/BloodScreenEffect.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using support::boxOf;
using support::isAtOrBelow;
using support::ScreenBox;

// The game scene after its tutorials, with the house-ad banner up in the top right corner.
class HudLayoutTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        keys::mission.set(5);
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
    }
    void TearDown() override {
        engine::Screen::setSize(1280, 720);
        GamePlayTest::TearDown();
    }
    void enterWithBanner() {
        enter(kWithoutWorld);
        for (int frame = 0; frame < 600 && !bannerShown(); ++frame) engine.frame(kFrame);
        // The mission's story panel covers the interface until it is read.
        for (int shown = 0;
             shown < 5 && gc().dialogs().StoryPannel && gc().dialogs().StoryPannel->activeInHierarchy();
             ++shown) {
            engine::Transform* next = gc().dialogs().StoryPannel->transform().find("Continue");
            ASSERT_NE(next, nullptr);
            click(boxOf(*next->gameObject()).centre());
        }
        ASSERT_FALSE(gc().dialogs().StoryPannel && gc().dialogs().StoryPannel->activeInHierarchy())
            << "the story panel stays";
    }
    static GameObject* bannerPanel() { return GameObject::find("HouseAdBanner/Panel"); }
    static bool bannerShown() {
        GameObject* panel = bannerPanel();
        return panel && panel->activeInHierarchy();
    }
    // The interface object at `path` below the canvas, shown or not.
    GameObject* control(const std::string& path) const {
        engine::Transform* t = gc().hud().Canvess ? gc().hud().Canvess->transform().find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    void click(Vector2 at) {
        engine::EventSystem::current()->pointerDown(engine::PointerButton::Primary, at);
        engine::EventSystem::current()->pointerUp(engine::PointerButton::Primary, at);
        engine.frame(kFrame);
    }
};

// The headless game shows no picture, so it draws none: the interface's pictures and the blood
// overlay's wait until something shows them (the pictures are shared by the whole process, and
// nothing in these tests shows them).
TEST_F(HudLayoutTest, TheHeadlessGameDrawsNoneOfItsPictures) {
    enter();
    for (int frame = 0; frame < 60; ++frame) engine.frame(kFrame);
    std::vector<const engine::Sprite*> pictures;
    for (const engine::Image* image : GameObject::findObjectsOfType<engine::Image>(true))
        if (image->sprite && image->sprite->name.rfind("Hud/", 0) == 0) pictures.push_back(image->sprite.get());
    pictures.push_back(bloodPicture().get());
    pictures.push_back(bloodNormalMap().get());
    ASSERT_GT(pictures.size(), 10u);
    for (const engine::Sprite* picture : pictures) EXPECT_TRUE(picture->waitsToBeDrawn()) << picture->name;
}

// Phones in landscape, from small to wide, a tablet and the desktop window: whatever a player sees
// or presses in the corners stays on the screen and out from under the banner, and every part of a
// button a finger may land on reaches that button.
TEST_F(HudLayoutTest, ControlsStayClearOfTheBannerAndTakePressesWhereTheyAreSeen) {
    struct Screen {
        int width, height;
    };
    struct Control {
        const char* name;
        bool pressable;
    };
    const std::vector<Control> controls{
        {"MiniMap", false},
        {"Button-MapClose", true},
        {"Button-FullMap", true},
        {"Button-CraftingDlg", true},
        {"Button-InevDlg", true},
        {"BiggerBackpack", true},
        {"AutoButton", true},
        {"Button-Jump", true},
        {"Button-Fire", true},
        {"PauseButton", true},
        {"Button-MissionAndTask", true},
        {"SkipTutorial", true},
        {"Portrait", false},
        {"Button-Jump/Button-Run", true},
        {"SideBar", false},
        {"Joystick-Walk-Region", false},
    };
    enterWithBanner();
    ASSERT_TRUE(bannerShown()) << "the banner never came";
    // The skip button shows in the first missions' tutorials only; it must be clear all the same.
    ASSERT_NE(gc().hud().SkipTutorialButton.get(), nullptr);
    gc().hud().SkipTutorialButton->setActive(true);
    for (const Screen screen : {Screen{1280, 720}, Screen{800, 480}, Screen{2400, 1080}, Screen{1024, 768}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine::Screen::setSize(screen.width, screen.height);
        engine.frame(kFrame);
        engine.frame(kFrame);
        const ScreenBox banner = boxOf(*bannerPanel());
        for (const Control& c : controls) {
            SCOPED_TRACE(c.name);
            GameObject* object = control(c.name);
            ASSERT_NE(object, nullptr);
            const ScreenBox box = boxOf(*object);
            EXPECT_FALSE(box.overlaps(banner));
            const float rounding = 0.5f;  // a control may sit flush with the edge
            EXPECT_GE(box.min.x, -rounding);
            EXPECT_GE(box.min.y, -rounding);
            EXPECT_LE(box.max.x, screen.width + rounding);
            EXPECT_LE(box.max.y, screen.height + rounding);
            if (!c.pressable || !object->activeInHierarchy()) continue;
            const Vector2 inset{4, 4};
            for (const Vector2 at : {box.centre(), box.min + inset, box.max - inset,
                                     Vector2{box.min.x + inset.x, box.max.y - inset.y},
                                     Vector2{box.max.x - inset.x, box.min.y + inset.y}}) {
                GameObject* under = engine::EventSystem::objectAt(at);
                EXPECT_TRUE(isAtOrBelow(under, object))
                    << "at " << at.x << "," << at.y << " the press goes to "
                    << (under ? under->name() : "nothing");
            }
        }
    }
}

// The full map opens from its button and closes from the close button by the minimap, both
// pressed where they are seen on a small phone.
TEST_F(HudLayoutTest, TheMapButtonsOpenAndCloseTheFullMapThroughPresses) {
    engine::Screen::setSize(800, 480);
    enterWithBanner();
    ASSERT_TRUE(bannerShown());
    GameObject* open = control("Button-FullMap");
    GameObject* close = control("Button-MapClose");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->activeInHierarchy()) << "the close button is part of the interface after the tutorial";
    auto* minimap = control("MiniMap")->getComponent<engine::Minimap>();
    ASSERT_NE(minimap, nullptr);
    ASSERT_FALSE(minimap->fullMapShown());
    click(boxOf(*open).centre());
    EXPECT_TRUE(minimap->fullMapShown());
    click(boxOf(*close).centre());
    EXPECT_FALSE(minimap->fullMapShown());
}

// The side bar's gauges follow the player's vitals: health, and fullness for hunger and thirst.
TEST_F(HudLayoutTest, TheSideBarGaugesFollowThePlayersVitals) {
    enter(kWithoutWorld);
    auto* vitals = GameObject::findWithTag("Player")->getComponent<engine::Vitals>();
    ASSERT_NE(vitals, nullptr);
    struct Case {
        const char* button;
        engine::Vital vital;
        void (*change)(engine::Vitals&);
    };
    for (const Case& c : {
             Case{"VideoHealth", engine::Vital::Health, [](engine::Vitals& v) { v.damage(30); }},
             Case{"VideoHunger", engine::Vital::Hunger, [](engine::Vitals& v) { v.raiseHunger(45); }},
             Case{"VideoThirst", engine::Vital::Thirst, [](engine::Vitals& v) { v.raiseThirst(20); }},
         }) {
        SCOPED_TRACE(c.button);
        GameObject* gauge = control(std::string("SideBar/") + c.button + "/GaugeTrack/Gauge");
        ASSERT_NE(gauge, nullptr);
        auto* fill = gauge->getComponent<engine::Image>();
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->fillAmount(), vitals->readout(c.vital) / engine::Vitals::kMax);
        const float before = fill->fillAmount();
        c.change(*vitals);
        engine.frame(kFrame);
        engine.frame(kFrame);
        EXPECT_LT(fill->fillAmount(), before);
        EXPECT_FLOAT_EQ(fill->fillAmount(), vitals->readout(c.vital) / engine::Vitals::kMax);
    }
}

}  // namespace
