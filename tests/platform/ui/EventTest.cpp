/*
 * Checks how pointer, touch and click input becomes calls on UI objects, and how a button runs
 * what is attached to it. Objects passed to record() write the handlers they receive to trace, so
 * the expected lists fix both the receiver and the order. Events are queued until the next frame
 * unless setImmediate(true) is set, in which case they can be checked straight after the call.
 * Mouse buttons and fingers keep separate press state, which the last tests mix on purpose.
 */
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::PointerButton;
using engine::Vector2;
using ::testing::ElementsAre;

// Counts the calls of its operation "Hit" and keeps their arguments.
class Target : public engine::Component {
public:
    // Registering in the constructor means a button call can find the operations by name once the
    // component is added. Hit stores its argument as text, so a string and a number are compared
    // alike.
    Target() {
        registerOperation("Hit",
                          [this](const engine::OpArg& arg) { args.push_back(engine::opArgText(arg)); });
        registerOperation("Fail", [](const engine::OpArg&) { throw std::runtime_error("broken"); });
    }
    std::vector<std::string> args;
};

TEST_F(UiTest, QueuedPressAndReleaseRunInTheNextFrame) {
    GameObject* button = box("Button", nullptr, {200, 100});
    record(button);
    step();
    events->pointerDown(PointerButton::Primary, {640, 360});
    // The release is 5 units from the press and still on the button, so it counts as a click and
    // not as a drag. The press also brings the enter, though no move was sent.
    events->pointerUp(PointerButton::Primary, {645, 360});
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(events->queuedEventCount(), 2);
    step();
    EXPECT_THAT(trace, ElementsAre("Button.enter", "Button.down", "Button.up", "Button.click"));
    EXPECT_EQ(events->pointerData(PointerButton::Primary).lastPress.get(), button);
}

TEST_F(UiTest, EventsGoToTheNearestAncestorThatHandlesThem) {
    GameObject* slot = box("Slot", nullptr, {200, 100});
    GameObject* view = box("View", slot, {100, 100});
    GameObject* icon = box("Icon", view, {50, 50});
    record(view);
    events->setImmediate(true);
    events->pointerDown(PointerButton::Primary, {640, 360});
    // The object under the pointer and the object that takes the press are kept apart: the icon is
    // hit, but only its parent has a handler.
    EXPECT_EQ(events->pointerData(PointerButton::Primary).pointerEnter.get(), icon);
    EXPECT_EQ(events->pointerData(PointerButton::Primary).pointerPress.get(), view);
    events->pointerUp(PointerButton::Primary, {640, 360});
    EXPECT_THAT(trace, ElementsAre("View.enter", "View.down", "View.up", "View.click"));

    // Released over another object: up goes to the pressed one, no click.
    trace.clear();
    // The release below is 90 units from the press. With the large threshold this stays a plain
    // press and does not turn into a drag.
    events->dragThreshold = 1000;
    events->pointerDown(PointerButton::Secondary, {640, 360});
    // 90 to the left is outside the view, which reaches 50 from its centre, but inside the slot,
    // which reaches 100.
    events->pointerUp(PointerButton::Secondary, {550, 360});
    EXPECT_THAT(trace, ElementsAre("View.down", "View.exit", "View.up"));
    EXPECT_EQ(events->pointerEnter(), slot);
}

TEST_F(UiTest, ClickSelectsTheTargetThenSendsDownUpClick) {
    GameObject* panel = box("Panel", nullptr, {200, 100});
    GameObject* label = box("Label", panel, {50, 20});
    record(panel);
    GameObject* hidden = box("Hidden", nullptr, {10, 10});
    hidden->setActive(false);
    EXPECT_TRUE(events->click(label));
    // The object named in the call is selected, while the handlers run on its ancestor. No enter
    // appears, since no pointer moved.
    EXPECT_EQ(events->currentSelectedGameObject(), label);
    EXPECT_THAT(trace, ElementsAre("Panel.down", "Panel.up", "Panel.click"));
    EXPECT_FALSE(events->click(hidden));
    EXPECT_FALSE(events->click(nullptr));
    // A refused click leaves the selection as it was.
    EXPECT_EQ(events->currentSelectedGameObject(), label);
}

TEST_F(UiTest, ButtonRunsItsCallsOnlyWhenItCanBePressed) {
    GameObject* host = GameObject::create("Host");
    auto* target = host->addComponent<Target>();
    GameObject* group = box("Group", nullptr, {400, 400});
    GameObject* object = box("Button", group, {200, 100});
    auto* button = object->addComponent<engine::Button>();
    button->onClick.addCall(target, "Hit", std::string("Open"));
    int listened = 0;
    button->onClick.addListener([&] { ++listened; });
    step();

    events->setImmediate(true);
    events->pointerClick(PointerButton::Primary, {640, 360});
    EXPECT_THAT(target->args, ElementsAre("Open"));
    EXPECT_EQ(events->currentSelectedGameObject(), object);
    events->pointerClick(PointerButton::Secondary, {640, 360});
    // The secondary button does not press, so the count stays at 1.
    EXPECT_EQ(listened, 1);

    // From here to the failed press() nothing may run, whether the button itself or a group above
    // it is switched off. The totals at the end would show any call that slipped through.
    button->setInteractable(false);
    events->pointerClick(PointerButton::Primary, {640, 360});
    events->click(object);
    button->setInteractable(true);
    auto* cg = group->addComponent<engine::CanvasGroup>();
    cg->interactable = false;
    events->pointerClick(PointerButton::Primary, {640, 360});
    EXPECT_FALSE(button->press());
    cg->interactable = true;
    EXPECT_TRUE(button->press());
    EXPECT_THAT(target->args, ElementsAre("Open", "Open"));
    EXPECT_EQ(listened, 2);
}

TEST_F(UiTest, BrokenCallsAreLoggedAndTheRestStillRun) {
    GameObject* host = GameObject::create("Host");
    auto* target = host->addComponent<Target>();
    auto* button = box("Button", nullptr, {200, 100})->addComponent<engine::Button>();
    // Failing entries come before good ones, both among the calls and among the listeners, so
    // stopping at the first failure would lose the Hit with 7 or the last listener.
    button->onClick.addCall(target, "Fail");
    button->onClick.addCall(target, "Missing");
    GameObject* gone = GameObject::create("Gone");
    button->onClick.addCall(gone->addComponent<Target>(), "Hit");
    // The target is destroyed after the call was attached, so the button has to notice at press
    // time that it no longer exists.
    GameObject::destroyImmediate(gone);
    button->onClick.addCall(target, "Hit", 7);
    button->onClick.addListener([] { throw std::runtime_error("listener"); });
    int after = 0;
    button->onClick.addListener([&] { ++after; });

    engine::LogCapture log;
    // The result says that the button could be pressed, not that each call succeeded.
    EXPECT_TRUE(button->press());
    EXPECT_THAT(target->args, ElementsAre("7"));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains("broken"));
    EXPECT_TRUE(log.contains("no operation 'Missing'"));
    EXPECT_TRUE(log.contains("gone"));
    EXPECT_TRUE(log.contains("listener"));
}

class DragTest : public UiTest {
protected:
    // Offsets count from the point (640, 360), so the view is centred at (440, 360) and reaches 40
    // to each side, and To is centred at (840, 360). From has no recorder, so it never appears in
    // trace.
    DragTest() {
        from = box("From", nullptr, {100, 100}, {-200, 0});
        view = box("View", from, {80, 80});
        to = box("To", nullptr, {100, 100}, {200, 0});
        record(view);
        record(to);
        events->setImmediate(true);
    }
    GameObject* from;
    GameObject* view;
    GameObject* to;
};

TEST_F(DragTest, DragBeginsPastTheThresholdAndEndsWithADropOnTheTarget) {
    Recorder* dragged = view->getComponent<Recorder>();
    auto* group = view->addComponent<engine::CanvasGroup>();
    // During the drag the view lets the pointer through, so that it cannot hide the object below
    // it from the drop.
    dragged->onBegin = [&](engine::PointerEventData&) { group->blocksRaycasts = false; };

    events->pointerDown(PointerButton::Primary, {440, 360});
    events->pointerMove({445, 360});  // within the threshold
    EXPECT_THAT(trace, ElementsAre("View.enter", "View.down"));
    // 20 units from the press is past the threshold, and this one move gives both beginDrag and
    // the first drag. The exit comes with the following move.
    events->pointerMove({460, 360});
    events->pointerMove({840, 360});
    EXPECT_TRUE(events->pointerData(PointerButton::Primary).dragging);
    // The release is 10 units further than the last move, which gives one more drag before the up.
    // There is no click, because the pointer is no longer over the view.
    events->pointerUp(PointerButton::Primary, {850, 360});
    EXPECT_THAT(trace,
                ElementsAre("View.enter", "View.down", "View.beginDrag", "View.drag", "View.exit", "To.enter",
                            "View.drag", "View.drag", "View.up", "To.drop", "View.endDrag"));
    EXPECT_EQ(dragged->endEnter, to);
    EXPECT_FALSE(events->pointerData(PointerButton::Primary).dragging);
}

TEST_F(DragTest, ReleasingADragOverThePressedObjectStillClicksAndDropsOnIt) {
    events->pointerDown(PointerButton::Primary, {440, 360});
    // Here the view still blocks the pointer and reaches to x = 480, so at 470 it is both the
    // pressed object and the drop target. The release adds no drag, as the position has not
    // changed.
    events->pointerMove({470, 360});
    events->pointerUp(PointerButton::Primary, {470, 360});
    EXPECT_THAT(trace, ElementsAre("View.enter", "View.down", "View.beginDrag", "View.drag", "View.up",
                                   "View.click", "View.drop", "View.endDrag"));
}

TEST_F(DragTest, DoublePressCountsClicks) {
    events->pointerClick(PointerButton::Primary, {440, 360});
    events->pointerClick(PointerButton::Primary, {440, 360});
    EXPECT_EQ(events->pointerData(PointerButton::Primary).clickCount, 2);
    // No time passes between the first two clicks, so they count as a pair. Thirty steps are long
    // enough for the next click to start again at 1.
    step(30);
    events->pointerClick(PointerButton::Primary, {440, 360});
    EXPECT_EQ(events->pointerData(PointerButton::Primary).clickCount, 1);
}

TEST_F(DragTest, EachFingerPressesDragsAndLiftsOnItsOwn) {
    GameObject* button = box("Button", nullptr, {100, 100}, {0, 200});
    record(button);
    // Finger 7 drags the view; finger 3 taps the button in the middle of the drag.
    events->touchDown(7, {440, 360});
    events->touchMove(7, {470, 360});
    events->touchDown(3, {640, 560});
    // At 500 the finger is past the view's edge at 480 and over neither target, so the view gets
    // an exit but goes on receiving drags.
    events->touchMove(7, {500, 360});
    events->touchUp(3, {640, 560});
    events->touchMove(7, {840, 360});
    EXPECT_EQ(events->touchCount(), 1);
    // A lifted finger no longer points at anything, so To gets an exit after the drop, just as the
    // button did when finger 3 went up.
    events->touchUp(7, {840, 360});
    EXPECT_THAT(trace, ElementsAre("View.enter", "View.down", "View.beginDrag", "View.drag", "Button.enter",
                                   "Button.down", "View.exit", "View.drag", "Button.up", "Button.click",
                                   "Button.exit", "To.enter", "View.drag", "View.up", "To.drop",
                                   "View.endDrag", "To.exit"));
    EXPECT_EQ(events->touchCount(), 0);
    EXPECT_EQ(events->pointerEnter(), nullptr) << "the fingers leave the mouse's pointer alone";
    EXPECT_FALSE(events->pointerData(PointerButton::Primary).pressed);
}

TEST_F(DragTest, AFingerHoldsItsPressWhileTheMouseClicksAndMovesOrAnUnknownFingerLifts) {
    GameObject* button = box("Button", nullptr, {100, 100}, {0, 200});
    record(button);
    events->touchDown(1, {640, 560});
    EXPECT_TRUE(events->isPressing(button));
    // The mouse presses and releases another object while finger 1 is down. If both shared one
    // press state, this would end the finger's hold on the button.
    events->pointerClick(PointerButton::Primary, {440, 360});
    events->pointerMove({840, 360});
    events->touchUp(9, {640, 560});    // never went down: ignored
    events->touchMove(9, {440, 360});  // the same
    EXPECT_TRUE(events->isPressing(button));
    events->touchUp(1, {640, 560});
    EXPECT_FALSE(events->isPressing(button));
    EXPECT_THAT(trace,
                ElementsAre("Button.enter", "Button.down", "View.enter", "View.down", "View.up", "View.click",
                            "View.exit", "To.enter", "Button.up", "Button.click", "Button.exit"));
}

}  // namespace
}  // namespace uitest
