/*
 * Builds small interface trees on one canvas, runs a frame and looks at which faults
 * interfaceFaults reports about the HUD. Three things decide a case: the order of siblings, as a
 * later one draws over an earlier one; whether the rectangles overlap; and which objects really
 * draw, since a panel may be a bare container whose children do the painting. The cases share the
 * canvas, so it is emptied after each.
 */
#include "app/console/InterfaceCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

using engine::GameObject;

// A 1280x720 screen with one overlay canvas, on which a panel and the hotbar are laid out.
class InterfaceCheckTest : public ::testing::Test {
protected:
    InterfaceCheckTest() {
        engine::Screen::setSize(1280, 720);
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
    }

    // A `size` rectangle at `position` from its parent's centre, painted (not a blank white picture)
    // when `painted`.
    GameObject* rect(const std::string& name, GameObject* parent, engine::Vector2 size,
                     engine::Vector2 position, bool painted = true) {
        GameObject* g = GameObject::create(name, &parent->transform());
        // Without an Image the object still has its rectangle and can hold children, but paints
        // nothing itself; the backpack and craft panels of the cases are made this way.
        if (painted) g->addComponent<engine::Image>()->color = engine::Color{0.35f, 0.3f, 0.25f, 1};
        auto& rt = engine::RectTransform::of(*g);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(position);
        return g;
    }

    // The lines of the check that name the HUD drawn over a panel.
    std::vector<std::string> hudFaults() {
        // The cases only create objects and set their rectangles, so a frame is run before the
        // check looks at them.
        engine.runFrames(1, 60);
        std::vector<std::string> found;
        // Other kinds of fault that these bare shapes may raise are dropped, so a case is judged
        // by the HUD rule alone.
        for (const std::string& fault : interfaceFaults({}, {}, {}))
            if (fault.find("(HUD)") != std::string::npos) found.push_back(fault);
        return found;
    }

    // Members are built before the constructor's body runs, so the engine exists by the time the
    // screen is sized and the canvas created.
    engine::Engine engine;
    GameObject* canvas;
};

TEST_F(InterfaceCheckTest, TheHudDrawnOverAnOpenPanelIsAFaultWhereverThePanelDrawsItsParts) {
    // Each case lays out a panel and the hotbar (a bar of slots) and says whether the hotbar
    // draws over the panel.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool fault;
    };
    // Positions count from the parent's centre, with y up. In the first case the backpack spans
    // -150 to 150 in height and the hotbar, 70 high at -150, spans -185 to -115, so they share 35
    // units. The second case keeps that overlap and swaps only the order of creation, which is the
    // order of drawing.
    const std::vector<Case> cases{
        {"a backpack that draws only its frame and slots, with the hotbar after it over its slots",
         [this] {
             GameObject* backpack = rect("Backpack Small", canvas, {400, 300}, {0, 0}, false);
             rect("Slot", rect("Frame", backpack, {400, 300}, {0, 0}), {60, 60}, {0, -120});
             rect("Slot", rect("Panel - Hotbar", canvas, {360, 70}, {0, -150}), {60, 60}, {0, 0});
         },
         true},
        {"the same backpack drawn after the hotbar",
         [this] {
             rect("Panel - Hotbar", canvas, {360, 70}, {0, -150});
             GameObject* backpack = rect("Backpack Small", canvas, {400, 300}, {0, 0}, false);
             rect("Frame", backpack, {400, 300}, {0, 0});
         },
         false},
        {"the hotbar after the backpack but clear of it",
         [this] {
             // Moved up by 50, the backpack ends at -100, while the hotbar reaches no higher than
             // -265: drawn later, but with nothing beneath it to cover.
             GameObject* backpack = rect("Backpack Small", canvas, {400, 300}, {0, 50}, false);
             rect("Frame", backpack, {400, 300}, {0, 0});
             rect("Panel - Hotbar", canvas, {360, 70}, {0, -300});
         },
         false},
        {"a panel with a face of its own, and a HUD button over it",
         [this] {
             rect("TaskPanel", canvas, {600, 400}, {0, 0});
             rect("Button-InevDlg", canvas, {80, 80}, {250, 150});
         },
         true},
        {"a panel whose own parts lie over the hotbar",
         [this] {
             rect("Panel - Hotbar", canvas, {360, 70}, {0, -150});
             GameObject* craft = rect("CraftPanel", canvas, {800, 500}, {0, 0}, false);
             // This part spans -180 to -120 and so lies across the hotbar, but the panel comes
             // later and is the one on top.
             rect("Craft", craft, {200, 60}, {0, -150});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const std::vector<std::string> found = hudFaults();
        if (c.fault) {
            // One fault for the pair, although the hotbar and its slot may both cover several
            // parts of the panel.
            ASSERT_EQ(found.size(), 1u);
            EXPECT_NE(found[0].find("draws over the open"), std::string::npos) << found[0];
        } else {
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty vector.
            EXPECT_TRUE(found.empty()) << found.front();
        }
        // Goes from the last child to the first so that a removal does not shift the indexes still
        // to come. A leftover panel would take part in the next case.
        for (int i = canvas->transform().childCount() - 1; i >= 0; --i)
            GameObject::destroyImmediate(canvas->transform().getChild(i)->gameObject());
    }
}

}  // namespace
