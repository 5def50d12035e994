#include "app/console/ConsoleCommand.h"
#include "platform/render/Renderer.h"

namespace {

// `drawn`: how many frames the window has drawn, so that a script can see how its run is paced.
bool drawnCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    const engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer)
        return ctx.fail(
            "drawn needs the desktop client's window (castaway --script FILE); the headless console "
            "draws no frames");
    ctx.out << "drawn " << renderer->framesDrawn() << '\n';
    return true;
}

}  // namespace

void addDrawCommands(ConsoleCommandTable& table) {
    table["drawn"] = {"drawn", drawnCommand,
                      "Prints how many frames the window has drawn: drawn N (desktop client only).", "drawn"};
}
