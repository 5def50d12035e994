#pragma once
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"

// The game scene's fixed children that the controller walks, named once. The scene builders make
// them in this order; code and tests find them through these accessors, never by child number.
namespace scene_layout {

using panel_layout::childAt;

// The set-up of mission `mission`: the missions object holds one per mission, in order.
inline engine::GameObject* missionSetup(const engine::GameObject* missions, int mission) {
    return childAt(missions, mission);
}
// A mission set-up's start point, its first child.
inline engine::GameObject* startPoint(const engine::GameObject* setup) {
    return childAt(setup, 0);
}
// Mission 3's coconut-cut sound: the first child of the set-up's "Sounds", its second child.
inline engine::GameObject* coconutCutSound(const engine::GameObject* missions) {
    return childAt(childAt(missionSetup(missions, 3), 1), 0);
}

// The highlight of a task tab or a craft button: its first child.
inline engine::GameObject* highlight(const engine::GameObject* button) {
    return childAt(button, 0);
}
// The task panel's tabs, "Mission" first and "DailyTask" second.
enum class TaskTab : int { Mission = 0, DailyTask = 1 };
inline engine::GameObject* taskTab(const engine::GameObject* tabs, TaskTab which) {
    return childAt(tabs, static_cast<int>(which));
}
// The highlight of a task list entry: its second child, after the text.
inline engine::GameObject* entryHighlight(const engine::GameObject* entry) {
    return childAt(entry, 1);
}

// The task-done dialog's banner: the first child of its frame, the dialog's first child.
inline engine::GameObject* taskDoneBanner(const engine::GameObject* dialog) {
    return childAt(childAt(dialog, 0), 0);
}
// The craft dialog's panel, its first child.
inline engine::GameObject* craftPanel(const engine::GameObject* craftDialog) {
    return childAt(craftDialog, 0);
}
// The side bar's arrow: the first child of the bar, the side bar object's second child.
inline engine::GameObject* sideBarArrow(const engine::GameObject* sideBar) {
    return childAt(childAt(sideBar, 1), 0);
}

// A tutorial control's hint marker: its first child. The fire control's hint follows its icons.
inline engine::GameObject* tutorialHint(const engine::GameObject* control) {
    return childAt(control, 0);
}
// The walking region's joystick: its second child, after the hint.
inline engine::GameObject* walkStick(const engine::GameObject* region) {
    return childAt(region, 1);
}
// The fire control's children: the icon of each weapon kind in hand, then its tutorial hint.
enum class FireChild : int {
    HandsIcon = 0,
    KnifeIcon = 1,
    BowIcon = 2,
    AxeIcon = 3,
    PickAxeIcon = 4,
    Hint = 5
};
inline constexpr int kFireIcons = static_cast<int>(FireChild::Hint);  // the icons come first
inline engine::GameObject* fireChild(const engine::GameObject* fire, FireChild which) {
    return childAt(fire, static_cast<int>(which));
}
inline engine::GameObject* fireHint(const engine::GameObject* fire) {
    return fireChild(fire, FireChild::Hint);
}

}  // namespace scene_layout
