/*
 * Implements console commands that work the touch controls, the clock, video outcomes and sliders,
 * and that print the music, time scale and quality. A handler returns plain false when its words
 * do not have the right form, and goes through ctx.fail with a message when the request itself
 * cannot be met. On success it prints one line that starts with the command's word. Only touch
 * runs frames itself; the others read or set state and return at once. The handlers are reached
 * through the table that addFrontEndCommands fills.
 */
#include <cmath>
#include <string>

#include "app/App.h"
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "app/console/Targets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/device/QualitySettings.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TouchControls.h"
#include "platform/render/RenderQuality.h"
#include "platform/ui/Slider.h"
#include "services/SoundManager.h"

namespace {

// Also bounds the frame count that touch casts to int: 3600 s at 60 frames a second is 216000
// frames.
constexpr float kMaxHoldSeconds = 3600;

// The touch control on the target or, failing that, the first one below it (a joystick region).
engine::TouchControl* touchControlOf(engine::GameObject* object) {
    // The object's own control wins over one below it; null when there is neither, which
    // touchCommand reports.
    if (auto* control = object->getComponent<engine::TouchControl>()) return control;
    return object->getComponentInChildren<engine::TouchControl>();
}

// Finds the control and checks that it can be reached before it looks at the verb, so a bad target
// is reported ahead of a wrong form.
bool touchCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() < 2) return false;
    const TargetLookup found = resolveTarget(args[0].text);
    if (!found.object) return ctx.fail(found.error);
    engine::TouchControl* control = touchControlOf(found.object);
    if (!control) return ctx.fail(quoteText(found.object->name()) + " has no touch control");
    // A copy, because the name is still printed after frames have run, when the control may be
    // gone. It names the control's object, which may lie below the target.
    const std::string name = control->gameObject()->name();
    if (std::string why = unreachableReason(*control->gameObject(), quoteText(name)); !why.empty())
        return ctx.fail(why);

    if (args[1].text == "down" && args.size() == 2) {
        // The frame runs right after the press, so the game has been through one frame with it
        // before the line is printed.
        engine::TouchControls::press(*control);
        ctx.app.runFrames(1);
        ctx.out << "touch " << name << " down\n";
        return true;
    }
    if (args[1].text != "hold" || args.size() != 3) return false;
    const auto seconds = parseFloatWord(args[2].text);
    if (!seconds || *seconds <= 0 || *seconds > kMaxHoldSeconds)
        return ctx.fail("touch hold needs a time above 0 and up to 3600 seconds");
    engine::TouchControls::hold(*control, true);
    const engine::Ref<engine::TouchControl> held(control);  // a scene change may take it away
    const double frames = static_cast<double>(*seconds) * ctx.app.options().fps;
    // Rounds up so that a hold is not cut short: 0.51 s at 60 frames a second is 30.6, so 31
    // frames. Taking off 1e-6 absorbs float noise: 0.1 s comes out as 6.00000009 and would
    // otherwise run 7 frames instead of 6. The max gives even the shortest time one frame.
    ctx.app.runFrames(std::max(1, static_cast<int>(std::ceil(frames - 1e-6))));
    // Goes through `held`, not `control`: after the frames the plain pointer may dangle.
    if (engine::TouchControl* still = held.get()) still->setHeld(false);
    ctx.out << "touch " << name << " held " << formatFloat(*seconds) << '\n';
    return true;
}

// Without words it only prints the clock; with two it sets it first. The date and the time arrive
// as separate words, since blanks split a line, and are joined again for the parser. One quoted
// word holding both is refused.
bool clockCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() == 2) {
        const auto when = engine::LocalDateTime::parse(args[0].text + " " + args[1].text);
        if (!when) return ctx.fail("clock needs a date and time as YYYY-MM-DD HH:MM:SS");
        engine::Clock::set(*when);
    } else if (!args.empty()) {
        return false;
    }
    // Read back from the clock rather than echoed, so the line shows what took effect.
    ctx.out << "clock " << engine::Clock::now().text() << '\n';
    return true;
}

// Plays nothing: it stores the result for the next video, so a script gives it before the step
// that shows one. The three words are matched exactly, in lower case.
bool videoCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    const std::string& outcome = args[0].text;
    if (outcome == "finished")
        engine::VideoAds::setNextOutcome(engine::ShowResult::Finished);
    else if (outcome == "skipped")
        engine::VideoAds::setNextOutcome(engine::ShowResult::Skipped);
    else if (outcome == "failed")
        engine::VideoAds::setNextOutcome(engine::ShowResult::Failed);
    else
        return ctx.fail("video takes finished, skipped or failed");
    ctx.out << "video next " << outcome << '\n';
    return true;
}

// The level comes from QualitySettings and the other values from the renderer's current quality,
// so one line shows both side by side.
bool qualityCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    const engine::RenderQuality q = engine::RenderQuality::current();
    ctx.out << "quality " << engine::QualitySettings::level()
            << " drawDistance=" << formatFloat(q.drawDistance) << " shadows=" << (q.shadows ? 1 : 0)
            << " shadowMap=" << q.shadowMapSize << " renderScale=" << formatFloat(q.renderScale)
            << " terrainDetail=" << formatFloat(q.terrainDetail) << '\n';
    return true;
}

bool slideCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 2) return false;
    const TargetLookup found = resolveTarget(args[0].text);
    if (!found.object) return ctx.fail(found.error);
    // Looks on the target alone, not below it as touch does, so the target must be the slider's
    // own object.
    auto* slider = found.object->getComponent<engine::Slider>();
    if (!slider) return ctx.fail(quoteText(found.object->name()) + " is no slider");
    const auto value = parseFloatWord(args[1].text);
    if (!value) return ctx.fail("slide needs a number");
    slider->setValue(*value);
    // Prints the slider's value after the move, not the one asked for: on a slider from 0 to 1,
    // asking for 5 shows value=1.
    ctx.out << "slide " << found.object->name() << " value=" << formatFloat(slider->value()) << '\n';
    return true;
}

bool musicCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    SoundManager* sound = SoundManager::Instance();
    // A missing manager and a manager without a source both end in the same error.
    engine::AudioSource* source = sound ? sound->audio_source.get() : nullptr;
    if (!source) return ctx.fail("no sound manager is running");
    // A source on an inactive object or switched off counts as stopped, even if it says it is
    // playing.
    const bool playing = source->isPlaying() && source->isActiveAndEnabled();
    ctx.out << "music " << (playing ? "playing " : "stopped ");
    // The clip's name appears only after `playing`, so a reader of this line must not expect a
    // fixed number of words.
    if (playing && source->clip()) ctx.out << quoteText(source->clip()->name) << ' ';
    ctx.out << "volume=" << formatFloat(source->volume()) << '\n';
    return true;
}

bool timescaleCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (!args.empty()) return false;
    ctx.out << "timescale " << formatFloat(engine::Time::timeScale()) << '\n';
    return true;
}

}  // namespace

// Each entry lists the usage, the handler, the help text and an example, in that order. The usage
// and help repeat what the handlers accept, so change both together.
void addFrontEndCommands(ConsoleCommandTable& table) {
    table["touch"] = {"touch TARGET hold SECONDS | touch TARGET down", touchCommand,
                      "Holds the target's touch control (joystick, track pad, button) while frames run, or "
                      "presses a button down in the next frame.",
                      "touch *Joystick hold 0.5"};
    table["clock"] = {"clock [YYYY-MM-DD HH:MM:SS]", clockCommand,
                      "Sets the local date and time the game reads (it runs on with the frames); prints it.",
                      "clock 2026-12-24 13:20:00"};
    table["video"] = {"video finished|skipped|failed", videoCommand,
                      "Sets the outcome the video-ad SDK reports for the next video it shows.",
                      "video skipped"};
    table["slide"] = {
        "slide TARGET VALUE", slideCommand,
        "Moves the target slider to VALUE (kept in its range) as a drag would; its change runs.",
        "slide $MainMenuController.SoundHandler 1"};
    table["music"] = {"music", musicCommand,
                      "Prints whether the shared audio source plays the music, which, and its volume.",
                      "music"};
    table["timescale"] = {"timescale", timescaleCommand, "Prints the game time scale (0 while paused).",
                          "timescale"};
    table["quality"] = {"quality", qualityCommand,
                        "Prints the quality level and what the renderer draws at it.", "quality"};
}
