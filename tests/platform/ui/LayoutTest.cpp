/*
 * Lays out rectangles on a 1280x720 canvas and compares their corners, in screen pixels with y
 * upwards, against positions worked out by hand. The first tests cover anchors, pivots,
 * re-parenting and canvas scaling; the GridTest fixture adds a grid of eight slots and checks
 * their cells, and that a changed grid ends up like one built that way. Changes to a rectangle or
 * grid reach the corners at a layout, so most tests change something, call step() and then
 * measure. Corners run from bottom-left through top-left and top-right to bottom-right.
 */
#include <array>
#include <functional>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/GridLayoutGroup.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Anchors are fractions of the parent, sizeDelta is added to the span between them, and
// anchoredPosition moves the pivot from its reference point there. For "centre" the pivot lands at
// (640 + 10, 360 + 20) = (650, 380), and a 100x50 box around it spans 600 to 700 and 355 to 405.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector3 bottomLeft, topRight;  // screen pixels on the 1280x720 canvas
};

TEST_F(UiTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    const AnchorCase cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {600, 355, 0}, {700, 405, 0}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {5, 665, 0}, {105, 715, 0}},
        {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {100, 50}, {-10, 10}, {1170, 10, 0}, {1270, 60, 0}},
        {"stretch both", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {0, 0}, {10, 10, 0}, {1270, 710, 0}},
        {"stretch across", {0, .5f}, {1, .5f}, {.5f, 0}, {-100, 40}, {0, 0}, {50, 360, 0}, {1230, 400, 0}},
        {"spread pivot", {.25f, 0}, {.75f, 1}, {0, 0}, {0, -100}, {0, 10}, {320, 10, 0}, {960, 630, 0}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = box(c.name, nullptr, {});
        auto& rt = rect(g);
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchoredPosition);
        // Runs the layout directly, without a whole frame.
        engine::Canvas::layoutAll();
        auto corners = rt.worldCorners();
        EXPECT_TRUE(near(corners[0], c.bottomLeft));
        EXPECT_TRUE(near(corners[2], c.topRight));
        EXPECT_TRUE(near(corners[1], {c.bottomLeft.x, c.topRight.y, 0}));
        EXPECT_TRUE(near(corners[3], {c.topRight.x, c.bottomLeft.y, 0}));
        EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition);

        // Placed in one call, from wherever it stood, it lands where the setters put the first.
        GameObject* twin = box(std::string(c.name) + " twin", nullptr, {});
        auto& placed = rect(twin);
        // placeWithin() takes no pivot, so it has to be set beforehand.
        placed.setPivot(c.pivot);
        // An arbitrary start, to show that the result does not depend on where the rectangle
        // stood.
        placed.setLocalPosition({33, 44, 0});
        placed.placeWithin(rt.parentRect()->rect(), c.anchorMin, c.anchorMax, c.sizeDelta,
                           c.anchoredPosition);
        // Compared exactly and without another layout: placeWithin() has to finish the job by
        // itself.
        EXPECT_EQ(placed.worldCorners(), rt.worldCorners());
        EXPECT_EQ(placed.anchoredPosition(), c.anchoredPosition);
    }
}

// The corner box hangs by its own top-right from the panel's. The panel is centred on (640, 360),
// so that point is (740, 410) at 200x100 and (840, 510) at 400x300, while the anchored position
// stays zero.
TEST_F(UiTest, ChildFollowsItsParentsSizeAtTheNextLayout) {
    GameObject* panel = box("Panel", nullptr, {200, 100});
    GameObject* corner = box("Corner", panel, {20, 20});
    rect(corner).setAnchors({1, 1}, {1, 1});
    rect(corner).setPivot({1, 1});
    step();
    EXPECT_TRUE(near(rect(corner).worldCorners()[2], {740, 410, 0}));

    rect(panel).setSizeDelta({400, 300});
    step();
    EXPECT_TRUE(near(rect(corner).worldCorners()[2], {840, 510, 0}));
    EXPECT_EQ(rect(corner).anchoredPosition(), Vector2(0, 0));
}

TEST_F(UiTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
    GameObject* panel = box("Panel", nullptr, {200, 100});
    GameObject* child = box("Child", panel, {20, 20});
    rect(child).setAnchors({0, 0}, {0, 0});  // reference point: the panel's bottom-left (-100, -50)
    child->transform().setLocalPosition({0, 0, 0});
    // The distance from the reference point to the new position: 0 - (-100) = 100 and 0 - (-50) =
    // 50.
    EXPECT_EQ(rect(child).anchoredPosition(), Vector2(100, 50));
    step();
    EXPECT_EQ(child->transform().localPosition(), Vector3(0, 0, 0));

    // Re-parented keeping its world position: the anchored position follows the new parent.
    GameObject* other = box("Other", nullptr, {100, 100}, {300, 0});
    // The new parent's centre is at x = 940, so keeping the world position gives the child the
    // local position (-300, 0). Its reference point is now (-50, -50), which makes the anchored
    // position (-250, 50).
    child->transform().setParent(&other->transform());
    step();
    EXPECT_TRUE(near(child->transform().position(), {640, 360, 0}));
    EXPECT_EQ(rect(child).anchoredPosition(), Vector2(-250, 50));
}

TEST_F(UiTest, ASecondRectTransformIsReportedAndLayoutKeepsTheFirst) {
    GameObject* g = box("Box", nullptr, {100, 50});
    // Has to exist before the second component is added, or the message would be missed.
    engine::LogCapture log;
    // The size goes to the second component; the check below still reads 100x50 from the first.
    g->addComponent<engine::RectTransform>()->setSizeDelta({7, 7});
    EXPECT_TRUE(log.contains("already has a RectTransform"));
    EXPECT_EQ(rect(g).rect().size(), Vector2(100, 50));
}

TEST_F(UiTest, ScaleFactorShrinksCanvasUnitsButNotTheScreen) {
    // Two pixels to a canvas unit: the canvas shrinks to 640x360 units, and the 100x50 box covers
    // 200x100 pixels around (640, 360), so its bottom-left is (540, 310).
    canvas->scaleFactor = 2;
    GameObject* full = box("Full", nullptr, {0, 0});
    rect(full).setAnchors({0, 0}, {1, 1});
    GameObject* small = box("Small", nullptr, {100, 50});
    step();
    EXPECT_EQ(rect(canvasObject).rect().size(), Vector2(640, 360));
    EXPECT_TRUE(near(rect(full).worldCorners()[2], {1280, 720, 0}));
    EXPECT_TRUE(near(rect(small).worldCorners()[0], {540, 310, 0}));

    auto* scaler = canvasObject->addComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 480};
    // At 1 the height alone decides, and the scaler replaces the factor 2 set by hand. The box is
    // then 150x75 pixels, with its bottom-left at (565, 322.5).
    scaler->matchWidthOrHeight = 1;  // 720 / 480
    step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.5f);
    EXPECT_TRUE(near(rect(small).worldCorners()[0], {565, 322.5f, 0}));
}

TEST(CanvasScalerTest, AWideScreenCanFollowTheHeightAloneSoThatTheReferenceHeightFits) {
    engine::CanvasScaler scaler;
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Halfway, the blend is the geometric mean of the two ratios: for 2560x1080 they are 2 and
    // 1.5, giving the square root of 3, about 1.732. For 800x600 they are 0.625 and 0.833, giving
    // about 0.722.
    scaler.matchWidthOrHeight = 0.5f;
    const struct {
        engine::Vector2 screen;
        bool heightOnWide;
        float scale;
    } cases[] = {
        {{2560, 1080}, false, 1.7320508f},  // a blend: 1080 / 1.73 is only 624 canvas lines
        {{2560, 1080}, true, 1.5f},         // 720 canvas lines, as designed
        {{1280, 720}, true, 1},
        {{800, 600}, true, 0.7216878f},  // narrower than the reference: the blend stays
    };
    for (const auto& c : cases) {
        scaler.heightOnWideScreens = c.heightOnWide;
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

// A 3-column grid as the inventory builds it: cells 50, spacing 5, padding left/right 10, top 35.
class GridTest : public UiTest {
protected:
    struct Grid {
        GameObject* container;
        engine::GridLayoutGroup* grid;
        std::vector<GameObject*> slots;
    };
    Grid makeGrid(const std::string& name) {
        Grid g{GameObject::create(name, &canvasObject->transform()), nullptr, {}};
        g.grid = g.container->addComponent<engine::GridLayoutGroup>();
        g.grid->cellSize = {50, 50};
        g.grid->spacing = {5, 5};
        // In the order left, right, top, bottom.
        g.grid->padding = {10, 10, 35, 10};
        // Exactly wide enough for three columns: 150 of cells, 10 of spacing and 20 of padding
        // make 180. Tests that leave the column count to the width rely on this.
        rect(g.container).setSizeDelta({3 * 50 + 2 * 5 + 20, 300});
        for (int i = 0; i < 8; ++i) {
            GameObject* slot = GameObject::create(std::to_string(i + 1), &g.container->transform());
            rect(slot);
            g.slots.push_back(slot);
        }
        return g;
    }
    GridTest() {
        Grid g = makeGrid("Slots");
        container = g.container;
        grid = g.grid;
        slots = g.slots;
    }
    // The cell (column, row) a slot was placed in, from its top-left corner.
    std::pair<int, int> cellOf(GameObject* slot) {
        // Corner 1 is the top-left. Rows count downwards while screen y goes up, hence the swapped
        // subtraction for y. Cells repeat every 50 + 5 = 55, so offsets of 110 and 55 mean column
        // 2, row 1. This holds at a canvas scale of 1, as corners are in pixels.
        Vector3 origin = rect(container).worldCorners()[1];
        Vector3 corner = rect(slot).worldCorners()[1];
        float x = corner.x - origin.x - grid->padding.left, y = origin.y - corner.y - grid->padding.top;
        EXPECT_EQ(rect(slot).size(), Vector2(50, 50));
        // A slot between two cells fails here; the division below would just round it down to a
        // cell.
        EXPECT_FLOAT_EQ(std::fmod(x, 55.0f), 0) << slot->name();
        EXPECT_FLOAT_EQ(std::fmod(y, 55.0f), 0) << slot->name();
        return {static_cast<int>(x / 55), static_cast<int>(y / 55)};
    }
    GameObject* container;
    engine::GridLayoutGroup* grid;
    std::vector<GameObject*> slots;
};

TEST_F(GridTest, LaysOutActiveChildrenInOrderWithSpacingAndPadding) {
    // Neither the inactive slot nor the ignored one leaves a gap: the later slots move up, and the
    // six that remain fill two rows of three.
    slots[2]->setActive(false);
    slots[5]->addComponent<engine::LayoutElement>()->ignoreLayout = true;
    // The grid must not touch a slot it ignores, so this position has to survive the layout.
    rect(slots[5]).setAnchoredPosition({-500, 0});
    step();
    const std::pair<int, int> expected[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    const int laidOut[] = {0, 1, 3, 4, 6, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cellOf(slots[laidOut[i]]), expected[i]) << "slot " << laidOut[i];
    EXPECT_EQ(rect(slots[5]).anchoredPosition(), Vector2(-500, 0));
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_EQ(grid->rows(), 2);
}

TEST_F(GridTest, StartCornerAndConstraintChangeTheOrder) {
    struct Case {
        engine::GridLayoutGroup::Corner corner;
        engine::GridLayoutGroup::Constraint constraint;
        // Zero for Flexible, where the container's width gives three columns. From the upper
        // right, the eighth slot is then the second in the third row, cell (1, 2). With two fixed
        // rows, eight slots need four columns, so it ends at (3, 1).
        int count;
        std::pair<int, int> first, last;  // cells of slot 1 and slot 8
    } cases[] = {
        {engine::GridLayoutGroup::Corner::UpperLeft,
         engine::GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {0, 0},
         {1, 3}},
        {engine::GridLayoutGroup::Corner::UpperRight,
         engine::GridLayoutGroup::Constraint::Flexible,
         0,
         {2, 0},
         {1, 2}},
        {engine::GridLayoutGroup::Corner::UpperLeft,
         engine::GridLayoutGroup::Constraint::FixedRowCount,
         2,
         {0, 0},
         {3, 1}},
    };
    // The same grid is used again, so each case sets all three fields and nothing carries over
    // from the one before.
    for (const Case& c : cases) {
        grid->startCorner = c.corner;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        step();
        EXPECT_EQ(cellOf(slots.front()), c.first);
        EXPECT_EQ(cellOf(slots.back()), c.last);
    }
}

// Whatever changes once a layout has settled, the next frame places the slots as in a grid built
// with the change.
TEST_F(GridTest, ChangesAfterALayoutAreLaidOutAsInAGridBuiltWithThem) {
    // The change is applied twice: to a grid already laid out and to a new one before its first
    // layout. Both must end up alike.
    struct Case {
        const char* what;
        std::function<void(Grid&)> change;
    };
    const Case cases[] = {
        {"the cell size", [](Grid& g) { g.grid->cellSize = {40, 60}; }},
        {"the column count",
         [](Grid& g) {
             g.grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
             g.grid->constraintCount = 2;
         }},
        {"a slot switched off", [](Grid& g) { g.slots[1]->setActive(false); }},
        {"a slot left out of the layout",
         [](Grid& g) { g.slots[2]->getComponent<engine::LayoutElement>()->ignoreLayout = true; }},
        {"a slot put first", [](Grid& g) { g.slots[5]->transform().setAsFirstSibling(); }},
        {"a slot destroyed",
         [](Grid& g) {
             GameObject::destroyImmediate(g.slots[0]);
             // Drops the pointer to the destroyed slot, since placed() goes through the whole
             // list.
             g.slots.erase(g.slots.begin());
         }},
        {"a slot added",
         [](Grid& g) {
             g.slots.push_back(GameObject::create("9", &g.container->transform()));
             rect(g.slots.back());
         }},
        {"the container resized", [](Grid& g) { rect(g.container).setSizeDelta({120, 300}); }},
        {"a slot moved by hand", [](Grid& g) { g.slots[4]->transform().setLocalPosition({3, 4, 0}); }},
        {"the screen resized", [](Grid&) { engine::Screen::setSize(800, 600); }},
        {"the canvas scaled", [this](Grid&) { canvas->scaleFactor = 2; }},
    };
    // Leaves the canvas to the grids made in the loop. The fixture's container, grid and slots
    // must not be used after this, nor cellOf(), which reads them.
    GameObject::destroyImmediate(container);
    // Where the grid's laid-out slots are, in order.
    auto placed = [](const Grid& g) {
        std::vector<std::array<Vector3, 4>> corners;
        for (GameObject* slot : g.slots) {
            auto* element = slot->getComponent<engine::LayoutElement>();
            // Slots outside the layout are skipped, so the two lists compare only what the grid
            // itself places.
            if (slot->activeInHierarchy() && !(element && element->ignoreLayout))
                corners.push_back(rect(slot).worldCorners());
        }
        return corners;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid settled = makeGrid("Settled");
        // Added before the change, because the "left out of the layout" case reads this component
        // without checking for null. The built grid gets one too, so that both start alike.
        settled.slots[2]->addComponent<engine::LayoutElement>();
        step(3);
        c.change(settled);
        // A single frame, unlike the three before the change: the grid has to notice it at the
        // very next layout.
        step();
        const auto afterTheChange = placed(settled);
        GameObject::destroyImmediate(settled.container);

        Grid built = makeGrid("Built");
        built.slots[2]->addComponent<engine::LayoutElement>();
        c.change(built);
        step();
        const auto asBuilt = placed(built);
        // Stops the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(afterTheChange.size(), asBuilt.size());
        for (size_t i = 0; i < asBuilt.size(); ++i)
            for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(near(afterTheChange[i][k], asBuilt[i][k])) << "slot " << i;
        GameObject::destroyImmediate(built.container);
        // Two of the cases change the screen or the canvas instead of the grid; both are put back
        // so the next case starts from 1280x720 at scale 1.
        engine::Screen::setSize(1280, 720);
        canvas->scaleFactor = 1;
    }
}

TEST_F(GridTest, SizeFitterGrowsTheContainerWithItsRows) {
    auto* fitter = container->addComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    step();
    // Eight slots in three columns need three rows: 35 + 150 + 10 + 10 = 205, down from the 300
    // set at first.
    EXPECT_FLOAT_EQ(rect(container).rect().height, 35 + 3 * 50 + 2 * 5 + 10);
    // Two slots have to go, as seven would still need a third row. Six fill two: 35 + 100 + 5 + 10
    // = 150.
    slots[7]->setActive(false);
    slots[6]->setActive(false);
    step();
    EXPECT_FLOAT_EQ(rect(container).rect().height, 35 + 2 * 50 + 5 + 10);
}

}  // namespace
}  // namespace uitest
