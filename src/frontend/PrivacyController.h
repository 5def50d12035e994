#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

// The app's first screen: asks once for the privacy terms, then moves on to the main menu behind
// a loading picture.
class PrivacyController : public engine::Behaviour {
public:
    // The console knows it by its former name.
    static constexpr engine::TypeName<PrivacyController> kTypeName{"PrivcyController"};

    // Registers the operations the dialog's controls call and the fields the console reaches.
    PrivacyController();

    engine::Ref<engine::GameObject> termsDialog;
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
    static const engine::ClassOperations<PrivacyController>& classOperations();
};
