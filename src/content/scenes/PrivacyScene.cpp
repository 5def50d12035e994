/*
 * Builds the privacy screen: a painted canvas, a dialog with two links and an accept button, and a
 * loading cover. The dialog and the cover are both left hidden and handed to a PrivacyController,
 * which the buttons call.
 */
#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/FrontEndUi.h"
#include "content/scenes/UiKit.h"
#include "frontend/PrivacyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Language.h"

using engine::Color;
using engine::GameObject;
namespace ui = ui_kit;

void buildPrivacyScene(engine::Scene&) {
    const FrontEndLayout layout = loadFrontEndLayout();
    ensureSoundManager();
    addSceneServices();

    GameObject* canvas = ui::canvas("Canvas", layout);
    ui::paint(ui::stretched("Background", canvas), Color{0.05f, 0.32f, 0.4f, 1});

    const float w = layout.dialogWidth, h = layout.dialogHeight;
    // The centre of the lowest button row, measured from the dialog's centre. With a height of 400
    // and buttons 60 high it is -140, which leaves 30 units between the button and the dialog's
    // lower edge.
    const float rowY = -h / 2 + layout.buttonHeight;
    GameObject* dialog = ui::rect("PrivacyDialog", canvas, {0, 0}, {w, h});
    ui::paint(dialog, Color{0.122f, 0.102f, 0.078f, 0.92f});
    ui::label("Title", dialog, engine::tr("privacy.title"), layout.titleFontSize,
              {0, h / 2 - layout.titleFontSize}, {w, layout.titleFontSize * 1.5f});
    engine::Text* body = ui::label("Body", dialog, engine::tr("privacy.body"), layout.bodyFontSize, {0, 30},
                                   {w - 2 * layout.buttonSpacing, h / 2});
    body->alignment = engine::TextAnchor::UpperLeft;

    // Half a button plus half the spacing, so the two links stand one full spacing apart: a width
    // of 200 and a spacing of 20 give centres at -110 and 110, with inner edges at -10 and 10.
    const float linkX = layout.buttonWidth / 2 + layout.buttonSpacing / 2;
    engine::Button* privacyLink =
        ui::button("PrivacyPolicyLink", dialog, engine::tr("privacy.policyLink"), layout,
                   {-linkX, rowY + layout.buttonHeight + layout.buttonSpacing});
    engine::Button* termsLink = ui::button("TermsLink", dialog, engine::tr("privacy.termsLink"), layout,
                                           {linkX, rowY + layout.buttonHeight + layout.buttonSpacing});
    engine::Button* accept =
        ui::button("AcceptButton", dialog, engine::tr("privacy.accept"), layout, {0, rowY});
    dialog->setActive(false);

    GameObject* loading = ui::stretched("Loading", canvas);
    ui::paint(loading, Color::white());
    loading->setActive(false);

    auto* controller = GameObject::create("PrivcyController")->addComponent<PrivacyController>();
    controller->termsDialog = dialog;
    controller->Loading = loading;
    // Operations are bound by their name as text, which the compiler does not check, so these
    // strings must change together with the controller's operation names.
    privacyLink->onClick.addCall(controller, "OpenLink", layout.privacyLink);
    termsLink->onClick.addCall(controller, "OpenLink", layout.termsLink);
    accept->onClick.addCall(controller, "Privcy");
}
