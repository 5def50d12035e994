#include "app/console/ConsoleCommand.h"
#include "platform/render/Renderer.h"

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

}  // namespace

void addScreenshotCommands(ConsoleCommandTable& table) {
    table["screenshot"] = {"screenshot FILE", screenshotCommand,
                           "Draws the current frame and writes it as PNG (desktop client only).",
                           "screenshot /tmp/menu.png"};
}
