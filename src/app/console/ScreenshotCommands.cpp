/*
 * Captures the rendered frame for scripts, either as a plain picture or together with a check of
 * the interface. Both commands need a current Renderer and fail without one. The check draws the
 * frame twice, with and without its texts, and passes both pictures and the list of drawn texts to
 * interfaceFaults. A captioned picture is written last, through a temporary canvas that is removed
 * again, so the caption is not part of what was checked.
 */
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/InterfaceCheck.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// `screenshot FILE`: the current frame as PNG, drawn anew so that it shows the state the script
// has reached.
bool screenshotCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer)
        return ctx.fail(
            "screenshot needs the desktop client's window (castaway --script FILE); the headless "
            "console draws no pixels");
    std::string error;
    if (!renderer->writeScreenshot(args[0].text, error)) return ctx.fail(error);
    return true;
}

// Writes the frame to `file` with `caption` on a bar along its bottom edge, on a canvas over all.
bool writeCaptioned(engine::Renderer& renderer, const std::string& file, const std::string& caption,
                    std::string& error) {
    // A throwaway tree: the root holds the canvas, the bar hangs below it and the label below the
    // bar, so removing the root removes all of it.
    engine::GameObject* root = engine::GameObject::create("UiCheckCaption");
    // A very high sorting order puts the caption above the game's own canvases.
    root->addComponent<engine::Canvas>()->sortingOrder = 32760;
    engine::GameObject* bar = engine::GameObject::create("Bar", &root->transform());
    auto& barRect = engine::RectTransform::of(*bar);
    // Anchored to both lower corners with the pivot on the bottom edge, the bar spans the full
    // width. A size delta of {0, 40} therefore means no extra width and a height of 40 units.
    barRect.setAnchors({0, 0}, {1, 0});
    barRect.setPivot({0.5f, 0});
    barRect.setSizeDelta({0, 40});
    barRect.setAnchoredPosition({0, 0});
    bar->addComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.8f};
    engine::GameObject* label = engine::GameObject::create("Caption", &bar->transform());
    auto& labelRect = engine::RectTransform::of(*label);
    labelRect.setAnchors({0, 0}, {1, 1});
    // The label is stretched over the bar, so the negative delta makes it 20 units narrower than
    // the bar instead of giving it a size.
    labelRect.setSizeDelta({-20, 0});
    auto* text = label->addComponent<engine::Text>();
    text->text = caption;
    text->fontSize = 26;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = engine::Color{0.95f, 0.9f, 0.79f, 1};
    engine::Canvas::layoutAll();  // laid out now: the frame's layout pass has run already
    // The result is kept rather than returned, so that the caption is removed after a failed write
    // as well.
    const bool written = renderer.writeScreenshot(file, error);
    // Removed at once, not at the end of the frame, so that no later capture shows the bar.
    engine::GameObject::destroyImmediate(root);
    return written;
}

// `uicheck CAPTION [FILE]`: the interface as drawn now, checked as a player would see it.
bool uicheckCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.empty() || args.size() > 2) return false;
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return ctx.fail("uicheck needs the desktop client's window (castaway --script FILE)");
    engine::FramePixels withTexts, without;
    std::string error;
    if (!renderer->captureFrame(withTexts, true, error)) return ctx.fail(error);
    // Must be read between the two captures: the list then belongs to the picture drawn with
    // texts, and the next capture draws without them.
    const std::vector<engine::DrawnText> texts = renderer->drawnTexts();
    if (!renderer->captureFrame(without, false, error)) return ctx.fail(error);
    const std::vector<std::string> faults = interfaceFaults(withTexts, without, texts);
    ctx.out << "uicheck " << quoteText(args[0].text) << ' ' << withTexts.width << 'x' << withTexts.height
            << " faults=" << faults.size() << '\n';
    // Faults are output, not failure: the command still returns true, and a script has to read the
    // printed count.
    for (const std::string& fault : faults) ctx.out << "fault: " << fault << '\n';
    // Without a FILE argument nothing is written. The fault lines are already out by now, so a
    // failed write does not lose them.
    if (args.size() == 2 && !writeCaptioned(*renderer, args[1].text, args[0].text, error))
        return ctx.fail(error);
    return true;
}

}  // namespace

// Both entries are added whether or not there is a renderer; its absence shows only when a command
// is run.
void addScreenshotCommands(ConsoleCommandTable& table) {
    table["uicheck"] = {"uicheck CAPTION [FILE]", uicheckCommand,
                        "Draws the frame and checks the interface as a player sees it (controls reached at "
                        "their centre and on screen, texts legible, uncut and large enough, no blank "
                        "pictures, no HUD over an open panel); prints uicheck CAPTION WxH faults=N and a "
                        "fault: line each; FILE gets the frame as PNG (desktop client only).",
                        "uicheck \"main menu\" /tmp/menu.png"};
    table["screenshot"] = {"screenshot FILE", screenshotCommand,
                           "Draws the current frame and writes it as PNG (desktop client only).",
                           "screenshot /tmp/menu.png"};
}
