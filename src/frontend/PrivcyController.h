#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

// The app's first screen: asks once for the privacy terms, then moves on to the main menu behind
// a loading picture.
class PrivcyController : public engine::Behaviour {
public:
    static constexpr engine::TypeName<PrivcyController> kTypeName{"PrivcyController"};

    // Registers the operations the dialog's controls call and the fields the console reaches.
    PrivcyController();

    engine::Ref<engine::GameObject> PrivcyDlg;
    engine::Ref<engine::GameObject> Loading;

    // Picks the loading picture; shows the dialog until the terms are accepted, else goes on to
    // the main menu at once.
    void start() override;

    // Records the accepted terms ("Privcy" = "Yes") and goes on to the main menu.
    void Privcy();
    // Clicks and asks the system to open `Linkk`; stores nothing.
    void OpenLink(const std::string& Linkk);
    // The loading screen: shows it, offers an interstitial, then loads `SceneName` and waits for
    // the switch. Writes nothing.
    engine::Routine LoadingFun(std::string SceneName);

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<PrivcyController>& classOperations();
};
