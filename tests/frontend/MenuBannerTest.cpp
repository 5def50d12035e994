/*
 * Checks that the ad banner leaves the main menu usable on several screen sizes. For each size the
 * menu is entered afresh and run until the banner is up, then the screen boxes of the daily reward
 * button, the title plate and the banner are compared. Last, the button is probed at five points
 * and pressed through the event system, which must open the wheel dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "frontend/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/ScreenBox.h"

namespace {

using engine::GameObject;
using engine::Vector2;

using support::boxOf;
using support::isAtOrBelow;
using support::ScreenBox;

class MenuBannerTest : public FrontEndFixture {
protected:
    // The screen size is global, so it goes back to 1280x720 for the tests that follow.
    void TearDown() override {
        engine::Screen::setSize(1280, 720);
        FrontEndFixture::TearDown();
    }
    // The menu on a screen of that size, once the ad banner shows over it.
    void showMenuOn(int width, int height) {
        // The size is set first, so the menu is built for that screen.
        engine::Screen::setSize(width, height);
        enter("MainMenu");
        menu = GameObject::findObjectOfType<MainMenuController>(true);
        // Gives up after 600 frames, so a banner that never comes fails the caller's assertion
        // instead of hanging the test.
        for (int frame = 0; frame < 600 && !bannerShown(); ++frame) engine.frame(kFrame);
        engine.frame(kFrame);  // one layout pass with the banner up
    }
    static GameObject* bannerPanel() { return GameObject::find("HouseAdBanner/Panel"); }
    // The panel may not exist yet, which counts as not shown. A hidden parent hides it too, hence
    // the check up the hierarchy.
    static bool bannerShown() {
        GameObject* panel = bannerPanel();
        return panel && panel->activeInHierarchy();
    }

    MainMenuController* menu = nullptr;
};

// Phones in landscape, from small to wide, and the desktop window.
TEST_F(MenuBannerTest,
       TheDailyRewardButtonAndTheTitleAreClearOfTheBannerAndTheButtonTakesAPressWhereItIsSeen) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen :
         {Screen{1280, 720}, Screen{800, 480}, Screen{2400, 1080}, Screen{1024, 768}, Screen{640, 360}}) {
        // Names the screen in each failure, as all sizes share the same checks.
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        showMenuOn(screen.width, screen.height);
        ASSERT_TRUE(bannerShown()) << "the banner never came";
        GameObject* button = GameObject::find("Canvas/CloseThings/SpinButton");
        ASSERT_NE(button, nullptr);
        const ScreenBox box = boxOf(*button);
        const ScreenBox banner = boxOf(*bannerPanel());
        EXPECT_FALSE(box.overlaps(banner));
        GameObject* title = GameObject::find("Canvas/CloseThings/MenuPlate");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(boxOf(*title).overlaps(banner))
            << "the title's plate (up to " << boxOf(*title).max.x << "," << boxOf(*title).max.y
            << ") is clear of the banner (from " << banner.min.x << "," << banner.min.y << ")";
        EXPECT_LE(boxOf(*title).max.y, screen.height);
        EXPECT_GE(box.min.x, 0);
        EXPECT_GE(box.min.y, 0);
        EXPECT_LE(box.max.x, screen.width);
        EXPECT_LE(box.max.y, screen.height);

        // Every part of the button a finger may land on answers the press.
        const Vector2 inset{4, 4};
        // The probes are the centre and the four corners, each corner moved 4 inwards: a box from
        // 100 to 200 is tried at 104 and 196. This finds anything lying over an edge.
        const Vector2 centre{(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2};
        for (const Vector2 at :
             {centre, box.min + inset, box.max - inset, Vector2{box.min.x + inset.x, box.max.y - inset.y},
              Vector2{box.max.x - inset.x, box.min.y + inset.y}}) {
            // A hit on a child of the button, such as its label, counts as the button.
            GameObject* under = engine::EventSystem::objectAt(at);
            EXPECT_TRUE(isAtOrBelow(under, button)) << "at " << at.x << "," << at.y << " the press goes to "
                                                    << (under ? under->name() : "nothing");
        }
        ASSERT_NE(engine::EventSystem::current(), nullptr);
        // Pressed by position rather than by object, so whatever lies on top would take the press,
        // as it would on a device.
        engine::EventSystem::current()->pointerDown(engine::PointerButton::Primary, centre);
        engine::EventSystem::current()->pointerUp(engine::PointerButton::Primary, centre);
        engine.frame(kFrame);
        EXPECT_TRUE(menu->SpinDlg->activeSelf()) << "the press did not open the wheel";
    }
}

}  // namespace
